#include "show/mediaimport.h"

#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "content/songimport.h"
#include "media/backgroundservice.h"
#include "media/mediafiles.h"
#include "media/presentations.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/fold.h"
#include "model/songtext.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/blockediting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString joined(const QStringList &parts)
{
    return parts.join(QStringLiteral(" · "));
}

} // namespace

MediaImport::MediaImport(ShowContext &context, BackgroundService &backgrounds,
                         BlockEditing &blocks)
    : m_context(context), m_backgrounds(backgrounds), m_blocks(blocks)
{ }

QString MediaImport::importFilesAt(const QStringList &paths, int index)
{
    const QString report
        = importSongFiles(paths, m_context.currentScaletta(), index < 0 ? afterCurrent() : index);
    m_context.post(report);
    return report;
}

QString MediaImport::importBackgrounds(const QStringList &paths, const QString &category)
{
    Library &library = m_context.library();
    int added = 0;
    QStringList refused;
    for (const QString &path : paths) {
        const QString key = MediaFiles::isMedia(path) ? library.importBackground(path) : QString();
        if (key.isEmpty()) {
            refused << QFileInfo(path).fileName();
            continue;
        }
        if (!category.isEmpty()) {
            QVariantMap meta = library.backgroundMeta().value(key).toMap();
            meta.insert(QStringLiteral("categorie"), QStringList{category});
            library.setBackgroundMeta(key, meta);
        }
        ++added;
    }
    if (added > 0)
        m_backgrounds.scan(m_backgrounds.folder(), m_backgrounds.preferH264());
    QString report
        = added == 1 ? tr("Aggiunto 1 sfondo") : tr("Aggiunti %n sfondi", nullptr, added);
    if (!refused.isEmpty())
        report += tr(" · non aggiunti: %1").arg(refused.join(QStringLiteral(", ")));
    m_context.post(report);
    return report;
}

QString MediaImport::dropFiles(const QStringList &paths, int index)
{
    QStringList media;
    QStringList others;
    for (const QString &path : paths)
        (MediaFiles::isMedia(path) ? media : others) << path;
    QStringList parts;
    if (!others.isEmpty())
        parts << importFilesAt(others, index);
    if (!media.isEmpty())
        parts << importBackgrounds(media, QString());
    const QString report = joined(parts);
    m_context.post(report);
    return report;
}

QString MediaImport::dropOnBlock(const QString &uid, const QStringList &paths, bool *mediaAdded)
{
    *mediaAdded = false;
    QStringList presentations;
    QStringList media;
    QStringList others;
    for (const QString &path : paths) {
        QStringList &kind = Presentations::isPresentation(path) ? presentations
                            : MediaFiles::isMedia(path)         ? media
                                                                : others;
        kind << path;
    }

    const BuiltItem *item = uid.isEmpty() ? nullptr : m_context.builtItem(uid);
    QString target = item && item->tipo == BlockKinds::free ? uid : QString();
    QStringList parts;
    if (!others.isEmpty())
        parts << importFilesAt(others, -1);
    if (!media.isEmpty()) {
        if (target.isEmpty())
            target = m_blocks.addFreeBlock(tr("Media"));
        const QList<FreeSlide> slides = m_blocks.mediaSlides(media);
        m_context.document().insertFreeSlides(BlockEditing::scalettaOf(m_context, target), target,
                                              -1, slides);
        parts << tr("Aggiunte %n slide", nullptr, int(slides.size()));
        *mediaAdded = true;
    }
    // Pages of presentations are not drawn by this build: none is started.
    if (!presentations.isEmpty())
        parts << tr("Nessuna presentazione (PDF, PowerPoint, Keynote)");
    const QString report = joined(parts);
    if (!report.isEmpty())
        m_context.post(report);
    return report;
}

QString MediaImport::importOne(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("non leggibile");
        return {};
    }
    const QByteArray bytes = file.readAll();
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    Song song;
    QString source;
    QString readerError;
    if (suffix == QStringLiteral("xml")) {
        song = SongImport::parseOpenLyrics(bytes, &readerError);
        source = QStringLiteral("OpenLyrics: ") + info.fileName();
    } else if (suffix == QStringLiteral("txt")) {
        song = SongImport::parse(QString::fromUtf8(bytes));
        source = QStringLiteral("testo: ") + info.fileName();
    } else {
        *error = tr("formato non riconosciuto");
        return {};
    }
    if (song.title.isEmpty())
        song.title = info.completeBaseName();
    const QString id = importSong(song, source, error);
    if (id.isEmpty() && error->isEmpty())
        *error = readerError;
    return id;
}

QString MediaImport::importSong(Song song, const QString &source, QString *error)
{
    if (song.groups.isEmpty()) {
        *error = tr("senza testo");
        return {};
    }
    // Compared as it is stored: on one line, quotes straightened.
    const QString title = fold(SongText::oneLine(song.title));
    const QList<const SongData *> songs = m_context.library().songs();
    for (const SongData *stored : songs) {
        if (stored->fonte == source && fold(stored->titolo) == title) {
            *error = tr("già in libreria");
            return {};
        }
    }
    SongData data = SongData::fromImport(song, source);
    data.templ = TemplateIds::songs;
    return m_context.document().createSong(data);
}

QString MediaImport::importSongFiles(const QStringList &paths, int scaletta, int position)
{
    int songs = 0;
    QStringList failures;
    const QString known = tr("già in libreria");
    for (const QString &path : paths) {
        QString error;
        QString id = importOne(path, &error);
        const QString fileName = QFileInfo(path).fileName();
        // Dropped again: the song stored from this file goes into the rundown once more.
        if (id.isEmpty() && error == known) {
            const QList<const SongData *> stored = m_context.library().songs();
            for (const SongData *song : stored) {
                if (song->fonte.endsWith(fileName))
                    id = song->id;
            }
        }
        if (id.isEmpty()) {
            failures << QStringLiteral("%1 (%2)").arg(fileName, error);
            continue;
        }
        ++songs;
        EventElement element;
        element.tipo = BlockKinds::song;
        element.canzone = id;
        if (!m_context.document().insertElement(scaletta, position, element).isEmpty())
            ++position;
    }
    QString report = tr("Aggiunte alla scaletta %n canzoni", nullptr, songs);
    if (!failures.isEmpty())
        report += tr(" · non importate: %1").arg(failures.join(QStringLiteral(", ")));
    return report;
}

int MediaImport::afterCurrent() const
{
    const Scaletta *rundown = m_context.document().scaletta(m_context.currentScaletta());
    return rundown ? rundown->indexOf(m_context.currentUid()) + 1 : 0;
}
