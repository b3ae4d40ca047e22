/*
 * Checks how song and event records turn into JSON and back. Two fixtures, fullSong and fullEvent,
 * supply well-filled records, and the tests either pass them through the ToJson and FromJson
 * functions or feed the readers hand-written JSON with missing, mistyped or unknown parts. The
 * writers are held to exact key sets, the readers to filling gaps with defaults instead of
 * rejecting the input. The tests share no mutable state and may run in any order. A changed
 * fixture value must also be changed in the literal JSON that the tests expect.
 */
#include "common/testsupport.h"
#include "model/documents.h"
#include "model/formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using TestSupport::parseJson;

namespace {

// QJsonObject::keys returns the names sorted, so expected lists are written alphabetically,
// whatever order the writer inserted them in. A value that is not an object gives an empty list,
// so a wrong shape shows up as a failed comparison.
QStringList keys(const QJsonValue &value)
{
    return value.toObject().keys();
}

// Covers the cases the song tests tell apart: text outside ASCII, a line break inside a slide,
// slides with and without style, a group without slides and an arrangement without entries.
SongData fullSong()
{
    SongData song;
    song.id = QStringLiteral("canto");
    song.titolo = QStringLiteral("Canto «nuovo»");
    song.autori = QStringLiteral("A, B");
    song.copyright = QStringLiteral("© 2020");
    song.ccli = QStringLiteral("123");
    song.templ = QStringLiteral("tpl");
    song.fonte = QStringLiteral("file.txt");
    // The first slide has an empty style and the second a filled one, which lets
    // songWritesEveryField see the stile key left out and written. The 60 is an int here but may
    // come back from JSON as another number type, so the round trip relies on comparison by value.
    song.gruppi << SongGroupData{QStringLiteral("Strofa 1"),
                                 QStringLiteral("S1"),
                                 {SongSlide{QStringLiteral("s1a"), QStringLiteral("uno\ndue"), {}},
                                  SongSlide{QStringLiteral("s1b"),
                                            QStringLiteral("tre"),
                                            {{QStringLiteral("font"), QStringLiteral("Inter")},
                                             {QStringLiteral("max"), 60}}}}}
                << SongGroupData{QStringLiteral("Vuoto"), QStringLiteral("V"), {}};
    // S1 stands twice on purpose: an order is a list with repeats, and a reader that dropped
    // duplicates would fail the round trip.
    song.arrangiamenti << qMakePair(QStringLiteral("Predefinito"),
                                    QStringList{QStringLiteral("S1"), QStringLiteral("S1")})
                       << qMakePair(QStringLiteral("Vuoto"), QStringList{});
    return song;
}

// Builds four elements that fill different fields and leave the rest empty, so that
// blockWritesOnlySetKeys can see unset fields disappear from the JSON. Their positions in the
// first rundown matter, as that test picks them by index 0 to 3.
EventData fullEvent()
{
    EventElement song;
    song.uid = QStringLiteral("u1");
    song.tipo = QStringLiteral("canzone");
    song.canzone = QStringLiteral("canto");
    song.arrangiamento = QStringLiteral("Corta");
    song.ordine = QStringList{QStringLiteral("S1"), QStringLiteral("R")};
    song.templ = QStringLiteral("tpl");

    EventElement bible;
    bible.uid = QStringLiteral("u2");
    bible.tipo = QStringLiteral("bibbia");
    bible.riferimento = QStringLiteral("Giovanni 3:16");
    bible.versione = QStringLiteral("web");
    // The int keys become the JSON names "0", "12" and "-1". Zero and a negative number must
    // survive the conversion, and the false under ombra must be written as a set value, not
    // dropped as an empty one.
    bible.stili.insert(0, {{QStringLiteral("testo"), QStringLiteral("x")}});
    bible.stili.insert(12, {{QStringLiteral("maiuscolo"), true}});
    bible.stili.insert(-1, {{QStringLiteral("ombra"), false}});

    EventElement passage;
    passage.uid = QStringLiteral("u3");
    passage.tipo = QStringLiteral("passo");
    passage.titolo = QStringLiteral("Salmo");
    passage.versione = QStringLiteral("NIV");
    passage.versetti << Verse{1, QStringLiteral("Beato")} << Verse{2, QStringLiteral("ma")};

    EventElement free;
    free.uid = QStringLiteral("u4");
    free.tipo = QStringLiteral("libero");
    // The text slide has no media and the picture slide no text, so each one shows a different key
    // being left out. The nested list inside a map checks that style values of any depth are
    // carried along.
    free.slide << FreeSlide{QStringLiteral("f1"),
                            QStringLiteral("testo"),
                            QStringLiteral("Ciao"),
                            QString(),
                            {}}
               << FreeSlide{QStringLiteral("f2"),
                            QStringLiteral("immagine"),
                            QString(),
                            QStringLiteral("media/foto.jpg"),
                            {{QStringLiteral("elementi"),
                              QVariantList{QVariantMap{
                                  {QStringLiteral("tipo"), QStringLiteral("testo")}}}}}};

    EventData event;
    event.id = QStringLiteral("domenica");
    event.nome = QStringLiteral("Domenica");
    event.logo = QStringLiteral("media/logo.png");
    event.versioneBibbia = QStringLiteral("NIV");
    // The second rundown has no name and no elements, and the second day is empty altogether. Both
    // must still be written with their keys.
    event.giorni << EventDay{QStringLiteral("Giorno 1"),
                             {Scaletta{QStringLiteral("r1"),
                                       QStringLiteral("Mattina"),
                                       {song, bible, passage, free}},
                              Scaletta{QStringLiteral("r2"), QString(), {}}}}
                 << EventDay{QString(), {}};
    return event;
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatTagsSplit();
    void songRoundTrip();
    void songWritesEveryField();
    void songSlideWithoutIdGetsFreshOne();
    void songReadsWrongTypesAsEmpty();
    void eventRoundTrip();
    void eventWritesEveryField();
    void blockWritesOnlySetKeys();
    void stiliKeysReadAsNumbers();
    void missingIdsAreMadeAnew();
    void verseNumberMustBeNumber();
    void unknownKeysAreDropped();
};

// These tags are stored in the files themselves, so the literals are spelled out here: changing a
// constant would make files with the old tag count as another kind.
void TestDocuments::formatTagsSplit()
{
    QCOMPARE(Formats::song, QStringLiteral("quorvella.canzone/1"));
    QCOMPARE(Formats::event, QStringLiteral("quorvella.evento/1"));
    QCOMPARE(Formats::templ, QStringLiteral("quorvella.template/1"));
    QCOMPARE(Formats::backgrounds, QStringLiteral("quorvella.sfondi/1"));
    QCOMPARE(Formats::linked, QStringLiteral("quorvella.media-collegati/1"));
    QCOMPARE(Formats::playlist, QStringLiteral("quorvella.playlist/1"));
    QCOMPARE(Formats::timer, QStringLiteral("quorvella.timer/1"));
    QCOMPARE(Formats::kind(Formats::linked), QStringLiteral("quorvella.media-collegati"));
    QCOMPARE(Formats::version(Formats::linked), 1);
    // The version is read as a whole number, so "12" gives 12 and not 1. Text that is no number,
    // or a tag without a slash, gives -1, which cannot be mistaken for a real version such as 0 or
    // 1.
    QCOMPARE(Formats::version(QStringLiteral("quorvella.canzone/12")), 12);
    QCOMPARE(Formats::version(QStringLiteral("quorvella.canzone/x")), -1);
    QCOMPARE(Formats::version(QStringLiteral("quorvella.canzone")), -1);
    // The kind ends at the first slash, so "a/b/2" gives "a" and not "a/b".
    QCOMPARE(Formats::kind(QStringLiteral("a/b/2")), QStringLiteral("a"));
}

// The two comparisons catch different losses. Comparing records finds a field that the writer or
// the reader skips; comparing objects after a trip through text finds a value that printing and
// parsing would alter.
void TestDocuments::songRoundTrip()
{
    const SongData song = fullSong();
    const QJsonObject object = songToJson(song);
    QCOMPARE(songFromJson(object), song);
    // Equal records give equal objects, also after passing through text.
    const QJsonObject reparsed = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
    QCOMPARE(songToJson(songFromJson(reparsed)), object);
}

void TestDocuments::songWritesEveryField()
{
    const QJsonObject empty = songToJson(SongData());
    // A default record still writes its ten keys, so a missing key never means an empty song
    // field. The parentheses keep the commas of the list from being taken as separators between
    // macro arguments.
    QCOMPARE(empty.keys(), (QStringList{"arrangiamenti", "autori", "ccli", "copyright", "fonte",
                                        "formato", "gruppi", "id", "template", "titolo"}));
    QCOMPARE(empty.value(QStringLiteral("formato")).toString(), Formats::song);
    // The list of keys alone would not tell an empty array from a null or an empty string.
    QVERIFY(empty.value(QStringLiteral("gruppi")).isArray());

    const QJsonObject object = songToJson(fullSong());
    const QJsonArray groups = object.value(QStringLiteral("gruppi")).toArray();
    QCOMPARE(keys(groups.at(1)), (QStringList{"nome", "sigla", "slide"}));
    const QJsonArray slides = groups.at(0).toObject().value(QStringLiteral("slide")).toArray();
    // On a slide stile is the optional key: it is absent when the style is empty, while id and
    // testo are written.
    QCOMPARE(keys(slides.at(0)), (QStringList{"id", "testo"}));
    QCOMPARE(slides.at(1).toObject().value(QStringLiteral("stile")).toObject(),
             parseJson(R"({"font": "Inter", "max": 60})"));
    QCOMPARE(object.value(QStringLiteral("arrangiamenti")).toArray().at(1).toObject(),
             parseJson(R"({"nome": "Vuoto", "ordine": []})"));
}

// The four entries have no id, a numeric id, an empty id and no object at all. They all become
// slides with a generated id of ten characters, so the bare 3 yields a blank slide and the count
// stays at 4.
void TestDocuments::songSlideWithoutIdGetsFreshOne()
{
    const QJsonObject object = parseJson(R"({"gruppi": [{"nome": "S", "sigla": "S1",
        "slide": [{"testo": "a"}, {"id": 5, "testo": "b"}, {"id": "", "testo": "c"}, 3]}]})");
    const SongData first = songFromJson(object);
    const SongData second = songFromJson(object);
    const QList<SongSlide> &slides = first.gruppi.first().slide;
    QCOMPARE(slides.size(), 4);
    for (const SongSlide &s : slides)
        QCOMPARE(s.id.size(), 10);
    QCOMPARE(slides.at(3).testo, QString());
    // Reading the same object twice gives different ids, so an id is not derived from the slide's
    // content or position. Until the song is saved, a second read cannot be matched to the first
    // by id.
    QVERIFY(slides.at(0).id != second.gruppi.first().slide.at(0).id);
}

// A wrong type is read as if the value were empty and does not stop the rest: the number in titolo
// and the list in autori give empty strings, and an object where gruppi should be an array gives
// no groups.
void TestDocuments::songReadsWrongTypesAsEmpty()
{
    const SongData song = songFromJson(parseJson(R"({"id": "x", "titolo": 5,
        "autori": ["a"], "gruppi": {"nome": "S"},
        "arrangiamenti": [{"nome": "A", "ordine": ["S1", 2, "R"]}, "bad", {"ordine": "S1"}]})"));
    QCOMPARE(song.id, QStringLiteral("x"));
    QVERIFY(song.titolo.isEmpty());
    QVERIFY(song.autori.isEmpty());
    QVERIFY(song.gruppi.isEmpty());
    QCOMPARE(song.arrangiamenti.size(), 3);
    // The 2 turns into an empty string but keeps its place, so R stays at index 2 instead of
    // moving up.
    QCOMPARE(song.arrangiamenti.at(0).second,
             (QStringList{QStringLiteral("S1"), QString(), QStringLiteral("R")}));
    QCOMPARE(song.arrangiamenti.at(1), qMakePair(QString(), QStringList()));
    // A bare string is not taken as a list of one entry; the order comes out empty.
    QCOMPARE(song.arrangiamenti.at(2).second, QStringList());

    // Entries of gruppi follow the same rule as arrangements: the 7 is kept as a default group,
    // and a string in place of the slide array gives a group without slides.
    const SongData groups = songFromJson(parseJson(R"({"gruppi": [7, {"slide": "x"}]})"));
    QCOMPARE(groups.gruppi.size(), 2);
    QCOMPARE(groups.gruppi.at(0), SongGroupData());
    QVERIFY(groups.gruppi.at(1).slide.isEmpty());
}

// The styles sit in a hash without a fixed order, but a JSON object keeps its names sorted, so
// comparing the written objects is stable from run to run.
void TestDocuments::eventRoundTrip()
{
    const EventData event = fullEvent();
    const QJsonObject object = eventToJson(event);
    QCOMPARE(eventFromJson(object), event);
    const QJsonObject reparsed = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
    QCOMPARE(eventToJson(eventFromJson(reparsed)), object);
}

void TestDocuments::eventWritesEveryField()
{
    const QJsonObject object = eventToJson(fullEvent());
    QCOMPARE(object.keys(),
             (QStringList{"formato", "giorni", "id", "logo", "nome", "versioneBibbia"}));
    QCOMPARE(object.value(QStringLiteral("formato")).toString(), Formats::event);
    const QJsonArray days = object.value(QStringLiteral("giorni")).toArray();
    QCOMPARE(days.at(1).toObject(), parseJson(R"({"nome": "", "scalette": []})"));
    const QJsonArray rundowns = days.at(0).toObject().value(QStringLiteral("scalette")).toArray();
    QCOMPARE(rundowns.at(1).toObject(), parseJson(R"({"id": "r2", "nome": "", "elementi": []})"));
    // A default event writes the same six keys as a full one, as songs do.
    QCOMPARE(eventToJson(EventData()).keys(), object.keys());
}

// Elements follow another rule than the event, days and rundowns above them: their unset fields
// are left out instead of being written empty.
void TestDocuments::blockWritesOnlySetKeys()
{
    const QJsonArray blocks = eventToJson(fullEvent())
                                  .value(QStringLiteral("giorni"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("scalette"))
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("elementi"))
                                  .toArray();
    QCOMPARE(keys(blocks.at(0)),
             (QStringList{"arrangiamento", "canzone", "ordine", "template", "tipo", "uid"}));
    // Comparing the whole object also catches surplus keys, such as an empty ordine or titolo,
    // which a check of single values would miss.
    QCOMPARE(blocks.at(1).toObject(), parseJson(R"({"uid": "u2", "tipo": "bibbia",
        "riferimento": "Giovanni 3:16", "versione": "web",
        "stili": {"0": {"testo": "x"}, "12": {"maiuscolo": true}, "-1": {"ombra": false}}})"));
    QCOMPARE(blocks.at(2).toObject(), parseJson(R"({"uid": "u3", "tipo": "passo", "titolo": "Salmo",
        "versione": "NIV", "versetti": [{"n": 1, "t": "Beato"}, {"n": 2, "t": "ma"}]})"));
    QCOMPARE(keys(blocks.at(3)), (QStringList{"slide", "tipo", "uid"}));
    const QJsonArray slides = blocks.at(3).toObject().value(QStringLiteral("slide")).toArray();
    QCOMPARE(slides.at(0).toObject(),
             parseJson(R"({"id": "f1", "tipo": "testo", "testo": "Ciao"})"));
    // The empty testo is gone, while media and the filled style are written.
    QCOMPARE(keys(slides.at(1)), (QStringList{"id", "media", "stile", "tipo"}));
}

void TestDocuments::stiliKeysReadAsNumbers()
{
    const EventData event = eventFromJson(parseJson(R"({"giorni": [{"scalette": [{"id": "r",
        "elementi": [{"uid": "u", "stili": {"2": {"a": 1}, "x": {"b": 2}, "-3": [1],
        "99999999999": {"c": 3}}}]}]}]})"));
    const QHash<int, QVariantMap> stili = event.giorni.at(0).scalette.at(0).elementi.at(0).stili;
    // Four names go in and three entries come out, because two of them end up on the same number.
    QCOMPARE(stili.size(), 3);
    QCOMPARE(stili.value(2), (QVariantMap{{QStringLiteral("a"), 1.0}}));
    QVERIFY(stili.contains(-3));
    // The value under "-3" is an array, not an object. The entry is kept with an empty map, so the
    // key is still found.
    QVERIFY(stili.value(-3).isEmpty());
    // "99999999999" and "x" both read as 0; "x" comes later in key order and wins.
    QCOMPARE(stili.value(0), (QVariantMap{{QStringLiteral("b"), 2.0}}));
}

// Rundowns, elements and free slides get a generated id of ten characters when theirs is missing.
// The bare 4 and "x" are no objects, yet they become blank records with ids of their own, so the
// counts stay at 2.
void TestDocuments::missingIdsAreMadeAnew()
{
    const QJsonObject object = parseJson(R"({"giorni": [{"nome": "G", "scalette": [{"nome": "R",
        "elementi": [{"tipo": "libero", "slide": [{"tipo": "testo"}, "x"]}, 4]}]}], "id": ""})");
    const EventData first = eventFromJson(object);
    const EventData second = eventFromJson(object);
    // The event itself is the exception: its empty id is left empty, and a caller that needs one
    // has to set it.
    QVERIFY(first.id.isEmpty());
    const Scaletta &rundown = first.giorni.at(0).scalette.at(0);
    QCOMPARE(rundown.id.size(), 10);
    QCOMPARE(rundown.elementi.size(), 2);
    QCOMPARE(rundown.elementi.at(0).uid.size(), 10);
    QCOMPARE(rundown.elementi.at(1).uid.size(), 10);
    QCOMPARE(rundown.elementi.at(0).slide.size(), 2);
    QCOMPARE(rundown.elementi.at(0).slide.at(0).id.size(), 10);
    QCOMPARE(rundown.elementi.at(0).slide.at(1).id.size(), 10);
    QVERIFY(rundown.id != second.giorni.at(0).scalette.at(0).id);
    QVERIFY(rundown.elementi.at(0).uid != second.giorni.at(0).scalette.at(0).elementi.at(0).uid);
    // Days carry no id on disk either.
    const QJsonObject written = eventToJson(first);
    QCOMPARE(keys(written.value(QStringLiteral("giorni")).toArray().at(0)),
             (QStringList{"nome", "scalette"}));
}

// Only a JSON number counts as a verse number. The string "3" and a missing n both give 0, a whole
// number written as 7.0 gives 7, and a wrong type in t empties the text but keeps the verse.
void TestDocuments::verseNumberMustBeNumber()
{
    const EventData event = eventFromJson(parseJson(R"({"giorni": [{"scalette": [{"id": "r",
        "elementi": [{"uid": "u", "versetti": [{"n": "3", "t": "a"}, {"t": "b"}, {"n": 4, "t": 5},
        {"n": 7.0, "t": "c"}, {"n": 1e12, "t": "d"}]}]}]}]})"));
    const QList<Verse> verses = event.giorni.at(0).scalette.at(0).elementi.at(0).versetti;
    QCOMPARE(verses.size(), 5);
    QCOMPARE(verses.at(0), (Verse{0, QStringLiteral("a")}));
    QCOMPARE(verses.at(1), (Verse{0, QStringLiteral("b")}));
    QCOMPARE(verses.at(2), (Verse{4, QString()}));
    QCOMPARE(verses.at(3), (Verse{7, QStringLiteral("c")}));
    // 1e12 does not fit an int and is capped at the largest one. Converting such a double with a
    // plain cast would be undefined behaviour.
    QCOMPARE(verses.at(4).n, std::numeric_limits<int>::max());
}

// Each level of the event carries one key the records do not know: extra, x, y and note. Reading
// and writing back loses them, so saving through these records keeps only what they have fields
// for.
void TestDocuments::unknownKeysAreDropped()
{
    const QJsonObject object = parseJson(R"({"formato": "quorvella.evento/1", "id": "e", "extra": 1,
        "giorni": [{"nome": "G", "x": 2, "scalette": [{"id": "r", "nome": "R", "y": 3,
        "elementi": [{"uid": "u", "tipo": "canzone", "canzone": "c", "note": "ignored"}]}]}]})");
    const QJsonObject written = eventToJson(eventFromJson(object));
    // The event's missing nome, logo and versioneBibbia come back as empty strings, while the
    // element stays at the three keys it had.
    QCOMPARE(written,
             parseJson(R"({"formato": "quorvella.evento/1", "id": "e", "nome": "", "logo": "",
        "versioneBibbia": "", "giorni": [{"nome": "G", "scalette": [{"id": "r", "nome": "R",
        "elementi": [{"uid": "u", "tipo": "canzone", "canzone": "c"}]}]}]})"));

    const QJsonObject song
        = songToJson(songFromJson(parseJson(R"({"id": "s", "vecchio": true, "gruppi": [{"nome": "A",
        "sigla": "A", "colore": "red", "slide": [{"id": "i", "testo": "t", "z": 1}]}]})")));
    QCOMPARE(song.value(QStringLiteral("gruppi")).toArray().at(0).toObject(),
             parseJson(R"({"nome": "A", "sigla": "A", "slide": [{"id": "i", "testo": "t"}]})"));
    QVERIFY(!song.contains(QStringLiteral("vecchio")));
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
