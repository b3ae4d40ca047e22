/*
 * Collects song ids for an export, from the current rundown or the whole library, and writes the
 * songs they name to one PDF or to a folder with a file per song. The id lists and the label only
 * read the document, the library and the two models. exportSongs() looks the ids up again in the
 * library, then branches on the format, and posts its outcome to the operator before returning.
 */
#include "show/songlistsandexport.h"

#include "content/showcontext.h"
#include "content/songexport.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/keyedlistmodel.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

// The operator's messages are the controller's texts and are translated under its name.

SongListsAndExport::SongListsAndExport(ShowContext &context, const KeyedListModel &scalette,
                                       const KeyedListModel &songs)
    : m_context(context), m_scalette(scalette), m_songs(songs)
{ }

// Ids come in rundown order, each once: blocks with songs A, B, A give A, B. Blocks whose song is
// no longer in the library are left out, and without a current rundown the list is empty.
QStringList SongListsAndExport::scalettaSongIds() const
{
    QStringList ids;
    const Scaletta *rundown = m_context.document().scaletta(m_context.currentScaletta());
    if (!rundown)
        return ids;
    for (const EventElement &block : rundown->elementi) {
        if (block.tipo == BlockKinds::song && !block.canzone.isEmpty()
            && !ids.contains(block.canzone) && m_context.library().song(block.canzone))
            ids << block.canzone;
    }
    return ids;
}

QStringList SongListsAndExport::allSongIds() const
{
    QStringList ids;
    for (int i = 0; i < m_songs.count(); ++i)
        ids << m_songs.get(i).value(Keys::key).toString();
    return ids;
}

// Event "Convegno", day "Sabato" and name "Sera" give "Convegno · Sabato Sera"; without a day,
// "Convegno · Sera". An index outside the model gives an empty row, so nothing follows the dot.
QString SongListsAndExport::scalettaLabel() const
{
    const int index = m_context.currentScaletta();
    const QVariantMap row
        = index >= 0 && index < m_scalette.count() ? m_scalette.get(index) : QVariantMap();
    const QString day = row.value(QStringLiteral("giorno")).toString();
    const QString name = row.value(QStringLiteral("nome")).toString();
    return m_context.document().event().nome + QStringLiteral(" · ")
           + (day.isEmpty() ? name : day + QLatin1Char(' ') + name);
}

QString SongListsAndExport::exportSongs(const QStringList &songIds, const QString &format,
                                        const QString &target, const QString &header)
{
    QList<SongData> songs;
    // Ids the library doesn't know are skipped without a message, so the PDF's count is of songs
    // found, not of ids passed.
    for (const QString &id : songIds) {
        if (const SongData *song = m_context.library().song(id))
            songs << *song;
    }
    if (songs.isEmpty() || target.isEmpty()) {
        m_context.postFailure(
            QCoreApplication::translate("ShowController", "Nessuna canzone da esportare"));
        return {};
    }

    QString text;
    if (format == QLatin1String("pdf")) {
        QString file = target;
        // "Canti" becomes "Canti.pdf", while "Canti.PDF" stays as it is. The message names the
        // file with the suffix added.
        if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
        QString error;
        if (SongExport::toPdf(songs, file, header, &error)) {
            text = QCoreApplication::translate("ShowController", "PDF pronto: %1 (%n canzoni)",
                                               nullptr, int(songs.size()))
                       .arg(QFileInfo(file).fileName());
            m_context.post(text);
        } else {
            text = QCoreApplication::translate("ShowController", "PDF non creato: %1").arg(error);
            m_context.postFailure(text);
        }
        return text;
    }

    QDir().mkpath(target);
    // Any format other than "pdf" and "openlyrics" is written as plain text.
    const bool openLyrics = format == QLatin1String("openlyrics");
    int written = 0;
    for (const SongData &song : std::as_const(songs)) {
        // Each file is committed before the next name is chosen, so equal titles get distinct
        // names and no file already in the folder is overwritten.
        QSaveFile file(SongExport::fileName(
            song.titolo, openLyrics ? QStringLiteral("xml") : QStringLiteral("txt"), target));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.write(openLyrics ? SongExport::toOpenLyrics(song) : SongExport::toText(song).toUtf8());
        // QSaveFile puts the file under its final name only on commit, which fails if a write did.
        // Counting here keeps failed songs out of the total, and one failure doesn't stop the
        // rest.
        if (file.commit())
            ++written;
    }
    const QString kind = openLyrics ? QStringLiteral("OpenLyrics")
                                    : QCoreApplication::translate("ShowController", "testo");
    // translate() fills %n and arg() fills %1. cleanPath() drops a trailing slash, without which
    // fileName() would be empty: "/x/Canti/" shows as "Canti".
    text = QCoreApplication::translate("ShowController", "Esportate %n canzoni in %1", nullptr,
                                       written)
               .arg(kind)
           + QStringLiteral(" · ") + QFileInfo(QDir::cleanPath(target)).fileName();
    m_context.post(text);
    return text;
}
