#pragma once

#include "common/samples.h"
#include "common/showrig.h"
#include "common/testsupport.h"
#include "model/documents.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <memory>

namespace TestSupport {

// A controller on a library made for the edit tests, never seeded:
// event "convegno" (named "Convegno"), day "Giorno 1" with rundowns 0 "Mattina" (free block L1,
// song block C1) and 1 "Pomeriggio" (song block C2), day "Giorno 2" with rundown 2 "Domenica"
// (free blocks D1, D2); song "inno" ("Inno") shown by C1 and C2; slide template "base".
struct EditRig
{
    ScratchDir dir;
    ShowRig rig;
    std::unique_ptr<ShowController> show;

    EditRig()
    {
        using namespace Stored;
        QJsonObject song1{{QStringLiteral("uid"), QStringLiteral("C1")},
                          {QStringLiteral("tipo"), BlockKinds::song},
                          {QStringLiteral("canzone"), QStringLiteral("inno")}};
        QJsonObject song2 = song1;
        song2.insert(QStringLiteral("uid"), QStringLiteral("C2"));
        QJsonObject stored = Stored::event(
            QStringLiteral("convegno"),
            {day(QStringLiteral("Giorno 1"),
                 {rundown(QStringLiteral("r0"), QStringLiteral("Mattina"),
                          {Stored::freeBlock(QStringLiteral("L1"), QStringLiteral("Benvenuti")),
                           song1}),
                  rundown(QStringLiteral("r1"), QStringLiteral("Pomeriggio"), {song2})}),
             day(QStringLiteral("Giorno 2"),
                 {rundown(QStringLiteral("r2"), QStringLiteral("Domenica"),
                          {Stored::freeBlock(QStringLiteral("D1"), QStringLiteral("Uno")),
                           Stored::freeBlock(QStringLiteral("D2"), QStringLiteral("Due"))})})});
        stored.insert(QStringLiteral("nome"), QStringLiteral("Convegno"));
        // Written as the library writes them, so a file put back by undo compares equal.
        writeAll(eventFile(), indented(eventToJson(eventFromJson(stored))));
        writeAll(songFile(QStringLiteral("inno")), indented(songToJson(songFromJson(parseJson(R"({
            "formato": "quorvella.canzone/1", "id": "inno", "titolo": "Inno", "template": "vesk",
            "gruppi": [{"nome": "Strofa 1", "sigla": "S1", "slide": [
                           {"id": "s1a", "testo": "Prima"}, {"id": "s1b", "testo": "Seconda"}]},
                       {"nome": "Ritornello", "sigla": "R", "slide": [
                           {"id": "ra", "testo": "Alleluia"}]}],
            "arrangiamenti": [{"nome": "Predefinito", "ordine": ["S1", "R"]}]})")))));
        writeAll(dir.filePath(QStringLiteral("template/base.json")),
                 R"({"formato": "quorvella.template/1", "nome": "Base"})");
    }

    // The controller; made on first use, so a test can change the files first.
    ShowController &controller()
    {
        if (!show)
            show = rig.make(dir.path());
        return *show;
    }
    ShowContext &context() { return ShowRig::context(controller()); }
    ShowDocument &document() { return ShowRig::document(controller()); }

    // The event's file, once the writes under way have landed in it.
    QString eventFile() const
    {
        if (show && !QTest::qWaitFor([this] { return !show->library().files().hasHandoffs(); }))
            return {};
        return dir.filePath(QStringLiteral("eventi/convegno.json"));
    }
    QString songFile(const QString &id) const
    {
        return dir.filePath(QStringLiteral("canzoni/") + id + QStringLiteral(".json"));
    }
    // A file where the trash folder belongs: every move to the trash fails.
    bool blockTrash() const { return writeAll(dir.filePath(QStringLiteral("cestino")), "x"); }

    // The uids of a rundown's blocks.
    QStringList uids(int index) { return blockUids(document(), index); }
    static QStringList blockUids(const ShowDocument &document, int index)
    {
        QStringList list;
        if (const Scaletta *rundown = document.scaletta(index)) {
            for (const EventElement &block : rundown->elementi)
                list << block.uid;
        }
        return list;
    }
};

// The texts that the director window's toast shows as a warning (case ignored).
inline bool isWarning(const QString &text)
{
    static const QRegularExpression warning(
        QStringLiteral(
            "^(non |nessun|negli appunti non)|non (trovat|leggibil|riuscit)|errore|manca"),
        QRegularExpression::CaseInsensitiveOption);
    return warning.match(text).hasMatch();
}

} // namespace TestSupport
