/*
 * Prepares input for benchmarks in two independent steps: plain-text songs written to disk, and an
 * existing event topped up with song blocks. Both steps signal failure by their return value and
 * put the reason in the caller's error string, which stays untouched on success. Neither undoes
 * partial work, so files written before a failure remain in the folder.
 */
#include "songfiles.h"

#include "benchsupport.h"

#include "model/blockkinds.h"
#include "model/library.h"
#include "model/records.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

namespace Bench {

QVariantList writeSongFiles(const QString &folder, int count, quint32 seed, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make %1").arg(folder);
        return {};
    }
    QVariantList urls;
    const QStringList texts = songTexts(count, seed);
    for (int i = 0; i < count; ++i) {
        // The generated titles repeat; a number makes each file a song of its own.
        QString text = texts.at(i);
        // Only the first line is replaced; its newline and the text below stay. For i = 0,
        // "Titolo: X" becomes "Titolo: Nuovo canto 1 – X".
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        const QString title = text.left(end).mid(QStringLiteral("Titolo: ").size());
        text.replace(0, end, QStringLiteral("Titolo: Nuovo canto %1 – %2").arg(i + 1).arg(title));
        const QString path = QStringLiteral("%1/Nuovo canto %2.txt").arg(folder).arg(i + 1);
        QFile file(path);
        const QByteArray bytes = text.toUtf8();
        // The length is compared in UTF-8 bytes, not characters: the dash in the new title alone
        // takes three.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return {};
        }
        urls << QUrl::fromLocalFile(path);
    }
    return urls;
}

int fillFirstRundown(const QString &root, const QString &eventId, int blocks, QString *error)
{
    Library library(root);
    if (!library.open(root)) {
        *error = QStringLiteral("library not opened in %1").arg(root);
        return -1;
    }
    EventData event = library.loadEvent(eventId);
    const QList<const SongData *> songs = library.songs();
    if (event.giorni.isEmpty() || event.giorni.first().scalette.isEmpty() || songs.isEmpty()) {
        *error = QStringLiteral("no rundown or no songs in %1").arg(root);
        return -1;
    }
    // A reference into event, so the blocks appended here are what saveEvent receives.
    QList<EventElement> &elements = event.giorni.first().scalette.first().elementi;
    // The fixed seed repeats the same picks for the same song list.
    QRandomGenerator random(47u);
    // Blocks already there count: with 3 present and 10 asked for, 7 are added; with 10 or more,
    // none.
    while (elements.size() < blocks) {
        EventElement block;
        block.uid = newId();
        block.tipo = BlockKinds::song;
        block.canzone = songs.at(random.bounded(int(songs.size())))->id;
        elements << block;
    }
    if (!library.saveEvent(event, false)) {
        *error = QStringLiteral("event not written in %1").arg(root);
        return -1;
    }
    return int(elements.size());
}

} // namespace Bench
