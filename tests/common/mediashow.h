#pragma once

#include "common/editrig.h"
#include "common/samples.h"
#include "common/testsupport.h"
#include "media/mediafiles.h"
#include "model/blockkinds.h"
#include "model/showdocument.h"
#include "show/showcontroller.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace TestSupport {

// Files and folders alike; QFile cannot open a folder to date it.
inline bool setAge(const QString &path, int minutesAgo)
{
    const qint64 seconds = QDateTime::currentSecsSinceEpoch() - 60 * minutesAgo;
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Every message with its failure mark, read while it is handled, as the director window does.
struct Notices : QObject
{
    explicit Notices(ShowController &show)
    {
        connect(&show, &ShowController::message, this, [this, &show](const QString &text) {
            texts << text;
            failures << show.messageFailed();
        });
    }
    QStringList texts;
    QList<bool> failures;
};

// A library of two events written by the test, and a controller on it. Event "primo" ("Primo",
// the newest, so the one that opens): rundown "Mattina" with the free block "A" ("Avvisi", one
// slide for each media path given) and the song block "C"; rundown "Sera", empty. Event
// "secondo" ("Secondo"): one free block "B" with its own media. The folder "fuori" beside the
// library stands for a disk outside it. "{root}" and "{fuori}" in a path become those folders.
struct MediaShow
{
    ScratchDir dir;
    ShowRig rig;
    std::unique_ptr<ShowController> show;

    QString root() const { return dir.path() + QStringLiteral("/libreria"); }
    QString fuori() const { return dir.path() + QStringLiteral("/fuori"); }
    QString path(QString text) const
    {
        return text.replace(QStringLiteral("{root}"), root())
            .replace(QStringLiteral("{fuori}"), fuori());
    }
    QString file(const QString &relative) const { return root() + QLatin1Char('/') + relative; }
    // An event's file, once the writes under way have landed in it.
    QString eventFile(const QString &id) const
    {
        if (show && !QTest::qWaitFor([this] { return !show->library().files().hasHandoffs(); }))
            return {};
        return file(QStringLiteral("eventi/") + id + QStringLiteral(".json"));
    }

    static QJsonArray slides(const QStringList &media)
    {
        QJsonArray list;
        for (const QString &path : media) {
            list.append(Stored::slide(
                QStringLiteral("s%1").arg(list.size() + 1),
                MediaFiles::isVideo(path) ? SlideKinds::video : SlideKinds::picture, path));
        }
        return list;
    }

    bool writeEvent(const QString &id, const QString &name, const QJsonArray &blocks, int minutesAgo)
    {
        QJsonObject event = Stored::event(
            id,
            {Stored::day(QStringLiteral("Sabato"),
                         {Stored::rundown(QStringLiteral("r0"), QStringLiteral("Mattina"), blocks),
                          Stored::rundown(QStringLiteral("r1"), QStringLiteral("Sera"), {})})});
        event.insert(QStringLiteral("nome"), name);
        return writeAll(eventFile(id), indented(event)) && setAge(eventFile(id), minutesAgo);
    }

    // Writes the library; the controller is made by open().
    bool write(const QStringList &first, const QStringList &second = {})
    {
        QJsonObject song{{QStringLiteral("uid"), QStringLiteral("C")},
                         {QStringLiteral("tipo"), BlockKinds::song},
                         {QStringLiteral("canzone"), QStringLiteral("inno")}};
        return writeAll(file(QStringLiteral("canzoni/inno.json")), R"({
                   "formato": "quorvella.canzone/1", "titolo": "Inno",
                   "gruppi": [{"nome": "Strofa 1", "sigla": "S1",
                               "slide": [{"id": "s1a", "testo": "Prima"}]}],
                   "arrangiamenti": [{"nome": "Predefinito", "ordine": ["S1"]}]})")
               && writeEvent(
                   QStringLiteral("primo"), QStringLiteral("Primo"),
                   {Stored::freeBlock(QStringLiteral("A"), QStringLiteral("Avvisi"), slides(first)),
                    song},
                   1)
               && writeEvent(QStringLiteral("secondo"), QStringLiteral("Secondo"),
                             {Stored::freeBlock(QStringLiteral("B"), QStringLiteral("Altro"),
                                                slides(second))},
                             2);
    }

    bool link(const QStringList &paths) const
    {
        return writeAll(
            file(QStringLiteral("media-collegati.json")),
            indented({{QStringLiteral("formato"), QStringLiteral("quorvella.media-collegati/1")},
                      {QStringLiteral("file"), QJsonArray::fromStringList(paths)}}));
    }

    ShowController &open()
    {
        show = rig.make(root());
        show->library().setClock([] { return fixedNow; });
        return *show;
    }

    ShowDocument &document() { return ShowRig::document(*show); }
    QStringList uids() { return EditRig::blockUids(document(), 0); }
    QStringList mediaOf(const QString &uid)
    {
        QStringList media;
        const Scaletta *rundown = document().scaletta(0);
        for (const FreeSlide &slide : rundown->elementi.at(rundown->indexOf(uid)).slide)
            media << slide.media;
        return media;
    }
    QStringList trash() const
    {
        QStringList entries = QDir(file(QStringLiteral("cestino")))
                                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }
};

} // namespace TestSupport
