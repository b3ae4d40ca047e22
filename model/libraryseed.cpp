#include "model/formats.h"
#include "model/library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString kSeed = QStringLiteral(":/quorvella/seme/");

// The interface languages; the code ends up in resource and demo folder paths, so nothing
// else is taken.
const QStringList seedLanguages{QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("es"),
                                QStringLiteral("pt"), QStringLiteral("de"), QStringLiteral("fr")};

QString s_seedLang = QStringLiteral("it");
QString s_seedDemoDir;

QByteArray readResource(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

QJsonObject readJsonResource(const QString &path, bool *ok)
{
    const QByteArray bytes = readResource(path, ok);
    return *ok ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
}

QVariantMap noticeNames(const QVariantMap &names)
{
    return names.value(QStringLiteral("avvisi")).toMap();
}

QString nameOr(const QVariantMap &map, const QString &key, const QString &fallback)
{
    return map.contains(key) ? map.value(key).toString() : fallback;
}

// The demo media folder under "media", made when missing; its library-relative path.
QString demoMediaFolder(const QString &root, const QVariantMap &names)
{
    const QString folder
        = nameOr(noticeNames(names), QStringLiteral("cartella"), QStringLiteral("Esempi"));
    QDir().mkpath(QStringLiteral("%1/media/%2").arg(root, folder));
    return folder;
}

// Copies a demo file unless the target is there already; true when the target exists after.
bool placeDemoFile(const QString &source, const QString &target)
{
    if (!QFileInfo::exists(target) && !QFile::copy(source, target))
        return false;
    // Copies keep the source's mode, which may be read-only.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

void copyLoops(const QString &sourceDir, const QString &targetDir)
{
    if (!QFileInfo(sourceDir).isDir())
        return;
    QDir().mkpath(targetDir);
    const QStringList filters{QStringLiteral("*.mp4"), QStringLiteral("*.mov"),
                              QStringLiteral("*.m4v"), QStringLiteral("*.png"),
                              QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")};
    const QStringList files = QDir(sourceDir).entryList(filters, QDir::Files);
    for (const QString &name : files)
        QFile::copy(sourceDir + QLatin1Char('/') + name, targetDir + QLatin1Char('/') + name);
}

} // namespace

void Library::setSeedLanguage(const QString &language)
{
    s_seedLang = seedLanguages.contains(language) ? language : QStringLiteral("it");
}

void Library::setSeedDemoDir(const QString &folder)
{
    s_seedDemoDir = folder;
}

QVariantMap Library::seedNames()
{
    if (s_seedLang == QStringLiteral("it"))
        return {};
    bool ok = false;
    const QJsonObject all = readJsonResource(kSeed + QStringLiteral("nomi.json"), &ok);
    return all.value(s_seedLang).toObject().toVariantMap();
}

void Library::seed()
{
    const QVariantMap names = seedNames();

    QString base = kSeed;
    if (s_seedLang != QStringLiteral("it")) {
        const QString localized = kSeed + QStringLiteral("lingue/") + s_seedLang + QLatin1Char('/');
        if (QFileInfo(localized).isDir())
            base = localized;
    }

    const QStringList slideTemplates{QStringLiteral("vesk"), QStringLiteral("bibbia")};
    for (const QString &id : slideTemplates) {
        bool ok = false;
        const QJsonObject object
            = readJsonResource(kSeed + QStringLiteral("template-%1.json").arg(id), &ok);
        if (ok)
            saveTemplate(id, localizedTemplate(object.toVariantMap(), names));
    }

    const QString source
        = names.value(QStringLiteral("fonte"), QStringLiteral("canzone di esempio di Brevano"))
              .toString();
    if (parseSongText) {
        const QFileInfoList files = QDir(base + QStringLiteral("canzoni"))
                                        .entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
        for (const QFileInfo &file : files) {
            bool ok = false;
            const QByteArray bytes = readResource(file.filePath(), &ok);
            if (!ok)
                continue;
            SongData song = SongData::fromImport(parseSongText(QString::fromUtf8(bytes)), source);
            song.templ = QStringLiteral("vesk");
            song.id = file.completeBaseName();
            saveSong(song, false);
        }
    }

    bool ok = false;
    const QJsonObject meta = readJsonResource(base + QStringLiteral("sfondi.json"), &ok);
    if (ok) {
        const QVariantMap entries = meta.value(QStringLiteral("sfondi")).toObject().toVariantMap();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            backgroundMeta.insert(it.key(), it.value());
            writeBackgroundMeta();
        }
    }

    const QJsonObject demo = readJsonResource(base + QStringLiteral("evento-demo.json"), &ok);
    if (ok) {
        EventData event = eventFromJson(demo);
        event.id = QStringLiteral("demo");
        seedNotices(event, names);
        saveEvent(event, false);
    }

    seedPlaylist(names);
}

void Library::seedNotices(EventData &event, const QVariantMap &names)
{
    if (s_seedDemoDir.isEmpty())
        return;
    const QString language = QFileInfo(s_seedDemoDir + QLatin1Char('/') + s_seedLang).isDir()
                                 ? s_seedLang
                                 : QStringLiteral("it");
    const QString pictures = s_seedDemoDir + QLatin1Char('/') + language + QLatin1Char('/');
    if (!QFileInfo::exists(pictures + QStringLiteral("avviso-1.jpg")) || event.giorni.isEmpty()
        || event.giorni.first().scalette.isEmpty())
        return;

    const QVariantMap notices = noticeNames(names);
    const QString folder = demoMediaFolder(root, names);

    EventElement block;
    block.uid = QStringLiteral("demo-avvisi");
    block.tipo = QStringLiteral("libero");
    block.titolo = nameOr(notices, QStringLiteral("blocco"), QStringLiteral("Avvisi"));

    auto addSlide = [&](const QString &sourceFile, const QString &targetName, const QString &kind) {
        const QString mediaPath = QStringLiteral("media/%1/%2").arg(folder, targetName);
        if (!placeDemoFile(sourceFile, root + QLatin1Char('/') + mediaPath))
            return;
        block.slide.append(FreeSlide{newId(), kind, QString(), mediaPath, QVariantMap()});
    };

    const QStringList pictureNames
        = notices.contains(QStringLiteral("immagini"))
              ? notices.value(QStringLiteral("immagini")).toStringList()
              : QStringList{QStringLiteral("Benvenuti"), QStringLiteral("Cena comunitaria"),
                            QStringLiteral("Battesimi")};
    for (int n = 1; n <= 3; ++n) {
        const QString name = n <= pictureNames.size() ? pictureNames.at(n - 1) : QString::number(n);
        addSlide(pictures + QStringLiteral("avviso-%1.jpg").arg(n), name + QStringLiteral(".jpg"),
                 QStringLiteral("immagine"));
    }
    addSlide(s_seedDemoDir + QStringLiteral("/countdown.mp4"),
             nameOr(notices, QStringLiteral("video"), QStringLiteral("Conto alla rovescia"))
                 + QStringLiteral(".mp4"),
             QStringLiteral("video"));

    if (!block.slide.isEmpty())
        event.giorni.first().scalette.first().elementi.append(block);
}

void Library::seedPlaylist(const QVariantMap &names)
{
    const QString track = s_seedDemoDir + QStringLiteral("/countdown-to-c.m4a");
    const QString playlistPath = root + QStringLiteral("/playlist.json");
    if (s_seedDemoDir.isEmpty() || !QFileInfo::exists(track) || QFileInfo::exists(playlistPath))
        return;

    const QString folder = demoMediaFolder(root, names);
    const QString target = QDir::cleanPath(
        QFileInfo(QStringLiteral("%1/media/%2/Countdown to C.m4a").arg(root, folder))
            .absoluteFilePath());
    if (!placeDemoFile(track, target))
        return;

    const QJsonObject entry{{QStringLiteral("id"), newId()},
                            {QStringLiteral("file"), target},
                            {QStringLiteral("titolo"), QStringLiteral("Countdown to C")},
                            {QStringLiteral("durata"), 92960}};
    const QJsonObject playlist{
        {QStringLiteral("id"), newId()},
        {QStringLiteral("nome"), nameOr(noticeNames(names), QStringLiteral("playlist"),
                                        QStringLiteral("Musica di esempio"))},
        {QStringLiteral("ripeti"), QStringLiteral("no")},
        {QStringLiteral("brani"), QJsonArray{entry}}};
    const QJsonObject document{{QStringLiteral("formato"), Formats::playlist},
                               {QStringLiteral("playlist"), QJsonArray{playlist}}};

    // A failed write is not retried: the audio service starts without the sample then.
    QSaveFile file(playlistPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size())
        return;
    file.commit();
}

void Library::seedBackgrounds(const QString &demoBackgroundsDir)
{
    if (demoBackgroundsDir.isEmpty() || !QFileInfo(demoBackgroundsDir).isDir())
        return;
    const QString target = backgroundsDir();
    if (!QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return;
    copyLoops(demoBackgroundsDir, target);
    copyLoops(demoBackgroundsDir + QStringLiteral("/H.264"), target + QStringLiteral("/H.264"));
}
