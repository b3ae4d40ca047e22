#pragma once

#include "common/showrig.h"
#include "common/testsupport.h"
#include "model/documents.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QJsonObject>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>

namespace TestSupport {

// A library for the editing tests and a controller on it. Event "festa", day "Sabato":
//   rundown 0 "Mattina": free block "L" (l1 text with its own formatted text, l2 picture, l3 video
//     with its own cut, l4 composition), song block "C" of "inno" in the order S1 R S2 R, and a
//     pasted passage "P" whose verses split into several slides;
//   rundown 1 "Sera": free block "X" (one text slide x1);
//   rundown 2 "Vuota": no blocks.
// Song "inno": S1 (s1a, s1b), R (r1, r2), S2 (s2a), first arrangement S1 R S2. Templates "vesk",
// "bibbia" (a small text box) and "mista" (placeholders, a shape and a picture).
struct EditingShow
{
    ScratchDir dir;
    ShowRig rig;
    std::unique_ptr<ShowController> show;

    bool open()
    {
        const QString root = dir.path();
        const bool written = writeAll(root + QStringLiteral("/template/vesk.json"), R"({
                "formato": "quorvella.template/1", "nome": "Canzoni",
                "elementi": [{"tipo": "testo", "contenuto": "{testo}"}]})")
                             && writeAll(root + QStringLiteral("/template/bibbia.json"), R"({
                "formato": "quorvella.template/1", "nome": "Bibbia",
                "elementi": [{"tipo": "testo", "contenuto": "{testo}", "w": 700, "h": 160,
                              "max": 60, "min": 56},
                             {"tipo": "testo", "contenuto": "{riferimento}"}]})")
                             && writeAll(root + QStringLiteral("/template/mista.json"), R"({
                "formato": "quorvella.template/1", "nome": "Mista",
                "elementi": [{"tipo": "testo", "nome": "Principale", "contenuto": "{testo}"},
                             {"tipo": "testo", "contenuto": "Salmo {riferimento}"},
                             {"tipo": "testo", "contenuto": "{ora}"},
                             {"tipo": "testo", "contenuto": "{titolo} {ora}!"},
                             {"tipo": "rettangolo", "x": 0, "y": 980, "w": 1920, "h": 100},
                             {"tipo": "immagine", "src": "sfondo.png", "x": 10, "y": 10}]})")
                             && writeAll(root + QStringLiteral("/canzoni/inno.json"), R"({
                "formato": "quorvella.canzone/1", "titolo": "Inno", "template": "vesk",
                "gruppi": [
                  {"nome": "Strofa 1", "sigla": "S1", "slide": [
                    {"id": "s1a", "testo": "Prima"},
                    {"id": "s1b", "testo": "Seconda", "stile": {"ricco": "<i>Seconda</i>"}}]},
                  {"nome": "Ritornello", "sigla": "R", "slide": [
                    {"id": "r1", "testo": "Coro",
                     "stile": {"ricco": "<b>Coro</b>", "riccoTesto": "Coro", "colore": "#ff0000"}},
                    {"id": "r2", "testo": "Coro due"}]},
                  {"nome": "Strofa 2", "sigla": "S2", "slide": [{"id": "s2a", "testo": "Terza"}]}],
                "arrangiamenti": [{"nome": "Predefinito", "ordine": ["S1", "R", "S2"]}]})")
                             && writeAll(root + QStringLiteral("/eventi/festa.json"), R"({
                "formato": "quorvella.evento/1", "id": "festa", "nome": "Festa",
                "giorni": [{"nome": "Sabato", "scalette": [
                  {"id": "r0", "nome": "Mattina", "elementi": [
                    {"uid": "L", "tipo": "libero", "titolo": "Annunci", "slide": [
                      {"id": "l1", "tipo": "testo", "testo": "Uno",
                       "stile": {"ricco": "<b>Uno</b>", "colore": "#ffffff"}},
                      {"id": "l2", "tipo": "immagine", "media": "media/foto.png"},
                      {"id": "l3", "tipo": "video", "media": "media/clip.mp4",
                       "stile": {"loop": true, "inizio": 2}},
                      {"id": "l4", "tipo": "composizione",
                       "stile": {"elementi": [{"tipo": "ingresso", "ingresso": 1}]}}]},
                    {"uid": "C", "tipo": "canzone", "canzone": "inno",
                     "ordine": ["S1", "R", "S2", "R"]},
                    {"uid": "P", "tipo": "passo", "titolo": "Giovanni 3,16-18",
                     "template": "bibbia", "versetti": [
                      {"n": 16, "t": "Poiché Dio ha tanto amato il mondo, che ha dato il suo unigenito Figlio, affinché chiunque crede in lui non perisca, ma abbia vita eterna."},
                      {"n": 17, "t": "Infatti Dio non ha mandato suo Figlio nel mondo per giudicare il mondo, ma perché il mondo sia salvato per mezzo di lui."},
                      {"n": 18, "t": "Chi crede in lui non è giudicato; chi non crede è già giudicato, perché non ha creduto nel nome del unigenito Figlio di Dio."}]}]},
                  {"id": "r1", "nome": "Sera", "elementi": [
                    {"uid": "X", "tipo": "libero", "titolo": "Altrove",
                     "slide": [{"id": "x1", "tipo": "testo", "testo": "Fuori"}]}]},
                  {"id": "r2", "nome": "Vuota", "elementi": []}]}]})")
                             && writeAll(root + QStringLiteral("/media/foto.png"), "png")
                             && writeAll(root + QStringLiteral("/media/clip.mp4"), "mp4");
        if (!written)
            return false;
        show = rig.make(root);
        return show->eventId() == QStringLiteral("festa");
    }

    ShowContext &context() { return ShowRig::context(*show); }
    ShowDocument &document() { return ShowRig::document(*show); }
    Library &library() { return context().library(); }

    // The event's file, once the writes under way have landed in it.
    QString eventPath()
    {
        if (!QTest::qWaitFor([this] { return !library().files().hasHandoffs(); }))
            return {};
        return library().eventFile(QStringLiteral("festa"));
    }
    QString songPath(const QString &id)
    {
        return library().root() + QStringLiteral("/canzoni/") + id + QStringLiteral(".json");
    }

    // The open event and a song as the program holds them, to compare with their files.
    QJsonObject event() { return eventToJson(document().event()); }
    QJsonObject song(const QString &id)
    {
        const SongData *stored = library().song(id);
        return stored ? songToJson(*stored) : QJsonObject();
    }

    // The document an edit changes, as the program holds it and its file: the event for an empty
    // song id, else that song.
    QJsonObject held(const QString &songId) { return songId.isEmpty() ? event() : song(songId); }
    QString pathOf(const QString &songId)
    {
        return songId.isEmpty() ? eventPath() : songPath(songId);
    }

    // Runs an edit and checks that it is one undo step with the text, that the file holds what
    // the program holds, and that undo and redo move both back and forth.
    void checkOneWrittenStep(const std::function<void()> &edit, const QString &undoText,
                             const QString &songId = QString())
    {
        const QJsonObject before = held(songId);
        edit();
        const QJsonObject after = held(songId);
        QVERIFY(after != before);
        QCOMPARE(document().undoStack().count(), 1);
        QCOMPARE(document().undoStack().undoText(), undoText);
        QCOMPARE(readJsonObject(pathOf(songId)), after);

        document().undo();
        QCOMPARE(held(songId), before);
        QCOMPARE(readJsonObject(pathOf(songId)), before);
        document().redo();
        QCOMPARE(held(songId), after);
        QCOMPARE(readJsonObject(pathOf(songId)), after);
    }

    // A block of any rundown, by uid; an empty block when there is none.
    EventElement block(const QString &uid)
    {
        for (int i = 0; i < document().scalettaCount(); ++i) {
            const Scaletta *rundown = document().scaletta(i);
            const int at = rundown->indexOf(uid);
            if (at >= 0)
                return rundown->elementi.at(at);
        }
        return {};
    }
};

} // namespace TestSupport
