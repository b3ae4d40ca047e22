/*
 * Turns songs and events into JSON objects and back, in memory only. The writers nest one array
 * per level, a song's slides inside its groups and an event's elements inside rundowns inside
 * days, and the readers walk the same keys back. Both sides must spell a key alike: one changed on
 * one side alone reads back as empty, with no error. The writers put in the format tag but the
 * readers do not look at it, so a document of another kind gives a mostly empty record, not a
 * failure.
 */
#include "model/documents.h"

#include "model/formats.h"

#include <QJsonArray>
#include <QJsonValue>

#include <limits>

namespace {

// Lenient readers: a value of the wrong type reads as the empty value.
QString text(const QJsonObject &o, const QString &key)
{
    return o.value(key).toString();
}

// A value that is not an array gives an empty list, but an entry that is not a string stays as an
// empty one, so the others keep their index: ["A", 3, "B"] gives "A", "", "B".
QStringList texts(const QJsonValue &v)
{
    QStringList out;
    const QJsonArray array = v.toArray();
    out.reserve(array.size());
    for (const QJsonValue &e : array)
        out << e.toString();
    return out;
}

QVariantMap styleMap(const QJsonValue &v)
{
    return v.toObject().toVariantMap();
}

// JSON numbers are doubles: the fraction is cut toward zero (2.9 gives 2, -2.9 gives -2) and a
// value beyond int stops at its end (3e9 gives 2147483647). A number held as a string, such as
// "7", reads as 0.
int integer(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The range is tested before the cast, since converting a double that does not fit in an int
    // is undefined behaviour.
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(d);
}

// An id made here lives only in the record until the document is written back.
QString idOrNew(const QString &id)
{
    return id.isEmpty() ? newId() : id;
}

// Leaving the key out loses nothing, because text() reads a missing key as the same empty string.
void putIfSet(QJsonObject &o, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        o.insert(key, value);
}

QJsonObject freeSlideToJson(const FreeSlide &s)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), s.id);
    o.insert(QStringLiteral("tipo"), s.tipo);
    putIfSet(o, QStringLiteral("testo"), s.testo);
    putIfSet(o, QStringLiteral("media"), s.media);
    if (!s.stile.isEmpty())
        o.insert(QStringLiteral("stile"), QJsonObject::fromVariantMap(s.stile));
    return o;
}

// Only uid and tipo are written even when empty; each other key appears only when it has content.
QJsonObject elementToJson(const EventElement &e)
{
    QJsonObject o;
    o.insert(QStringLiteral("uid"), e.uid);
    o.insert(QStringLiteral("tipo"), e.tipo);
    putIfSet(o, QStringLiteral("canzone"), e.canzone);
    putIfSet(o, QStringLiteral("arrangiamento"), e.arrangiamento);
    // The member cannot share the key's name, as template is a C++ keyword.
    putIfSet(o, QStringLiteral("template"), e.templ);
    putIfSet(o, QStringLiteral("riferimento"), e.riferimento);
    putIfSet(o, QStringLiteral("titolo"), e.titolo);
    putIfSet(o, QStringLiteral("versione"), e.versione);
    if (!e.ordine.isEmpty())
        o.insert(QStringLiteral("ordine"), QJsonArray::fromStringList(e.ordine));
    if (!e.versetti.isEmpty()) {
        QJsonArray verses;
        for (const Verse &v : e.versetti)
            verses.append(QJsonObject{{QStringLiteral("n"), v.n}, {QStringLiteral("t"), v.t}});
        o.insert(QStringLiteral("versetti"), verses);
    }
    if (!e.slide.isEmpty()) {
        QJsonArray slides;
        for (const FreeSlide &s : e.slide)
            slides.append(freeSlideToJson(s));
        o.insert(QStringLiteral("slide"), slides);
    }
    if (!e.stili.isEmpty()) {
        QJsonObject styles;
        // JSON object keys are strings, so the int position is stored as decimal text, 12 as "12",
        // and elementFromJson parses it back.
        for (auto it = e.stili.cbegin(); it != e.stili.cend(); ++it)
            styles.insert(QString::number(it.key()), QJsonObject::fromVariantMap(it.value()));
        o.insert(QStringLiteral("stili"), styles);
    }
    return o;
}

// Reads the same keys whatever tipo says. Keys not named here are dropped, so they are gone from
// the document once the element is written back.
EventElement elementFromJson(const QJsonObject &o)
{
    EventElement e;
    e.uid = idOrNew(text(o, QStringLiteral("uid")));
    e.tipo = text(o, QStringLiteral("tipo"));
    e.canzone = text(o, QStringLiteral("canzone"));
    e.arrangiamento = text(o, QStringLiteral("arrangiamento"));
    e.templ = text(o, QStringLiteral("template"));
    e.riferimento = text(o, QStringLiteral("riferimento"));
    e.titolo = text(o, QStringLiteral("titolo"));
    e.versione = text(o, QStringLiteral("versione"));
    e.ordine = texts(o.value(QStringLiteral("ordine")));
    const QJsonArray verses = o.value(QStringLiteral("versetti")).toArray();
    // An entry that is not an object still adds a verse, with number 0 and empty text.
    for (const QJsonValue &value : verses) {
        const QJsonObject v = value.toObject();
        e.versetti << Verse{integer(v.value(QStringLiteral("n"))), text(v, QStringLiteral("t"))};
    }
    const QJsonArray slides = o.value(QStringLiteral("slide")).toArray();
    for (const QJsonValue &value : slides) {
        const QJsonObject s = value.toObject();
        FreeSlide slide;
        slide.id = idOrNew(text(s, QStringLiteral("id")));
        slide.tipo = text(s, QStringLiteral("tipo"));
        slide.testo = text(s, QStringLiteral("testo"));
        slide.media = text(s, QStringLiteral("media"));
        slide.stile = styleMap(s.value(QStringLiteral("stile")));
        e.slide << slide;
    }
    const QJsonObject styles = o.value(QStringLiteral("stili")).toObject();
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it) {
        bool ok = false;
        // A key that is not a decimal int counts as position 0. QJsonObject iterates its keys
        // sorted, so of "0" and "x", which both land on 0, the style under "x" stays.
        int position = it.key().toInt(&ok, 10);
        if (!ok)
            position = 0;
        // Later keys replace earlier ones that read as the same number.
        e.stili.insert(position, styleMap(it.value()));
    }
    return e;
}

} // namespace

// Unlike in an event's elements, empty fields are written too; only a slide's empty style is left
// out.
QJsonObject songToJson(const SongData &song)
{
    QJsonArray groups;
    for (const SongGroupData &g : song.gruppi) {
        QJsonArray slides;
        for (const SongSlide &s : g.slide) {
            QJsonObject slide{{QStringLiteral("id"), s.id}, {QStringLiteral("testo"), s.testo}};
            if (!s.stile.isEmpty())
                slide.insert(QStringLiteral("stile"), QJsonObject::fromVariantMap(s.stile));
            // append stores the slide as it is now, so the style has to be in it before this
            // point.
            slides.append(slide);
        }
        groups.append(QJsonObject{{QStringLiteral("nome"), g.nome},
                                  {QStringLiteral("sigla"), g.sigla},
                                  {QStringLiteral("slide"), slides}});
    }
    QJsonArray arrangements;
    // An array of objects, not one object keyed by name, keeps the arrangements' order and lets
    // two of them share a name.
    for (const auto &a : song.arrangiamenti) {
        arrangements.append(
            QJsonObject{{QStringLiteral("nome"), a.first},
                        {QStringLiteral("ordine"), QJsonArray::fromStringList(a.second)}});
    }
    return QJsonObject{{Formats::key, Formats::song},
                       {QStringLiteral("id"), song.id},
                       {QStringLiteral("titolo"), song.titolo},
                       {QStringLiteral("autori"), song.autori},
                       {QStringLiteral("copyright"), song.copyright},
                       {QStringLiteral("ccli"), song.ccli},
                       {QStringLiteral("template"), song.templ},
                       {QStringLiteral("fonte"), song.fonte},
                       {QStringLiteral("gruppi"), groups},
                       {QStringLiteral("arrangiamenti"), arrangements}};
}

// The song's own id stays empty when it is missing; only its slides get a new one.
SongData songFromJson(const QJsonObject &object)
{
    SongData song;
    song.id = text(object, QStringLiteral("id"));
    song.titolo = text(object, QStringLiteral("titolo"));
    song.autori = text(object, QStringLiteral("autori"));
    song.copyright = text(object, QStringLiteral("copyright"));
    song.ccli = text(object, QStringLiteral("ccli"));
    song.templ = text(object, QStringLiteral("template"));
    song.fonte = text(object, QStringLiteral("fonte"));
    const QJsonArray groups = object.value(QStringLiteral("gruppi")).toArray();
    for (const QJsonValue &value : groups) {
        const QJsonObject g = value.toObject();
        SongGroupData group;
        group.nome = text(g, QStringLiteral("nome"));
        group.sigla = text(g, QStringLiteral("sigla"));
        const QJsonArray slides = g.value(QStringLiteral("slide")).toArray();
        for (const QJsonValue &slideValue : slides) {
            const QJsonObject s = slideValue.toObject();
            // The values are matched by position: id and testo are both strings, so swapping them
            // would still compile.
            group.slide << SongSlide{idOrNew(text(s, QStringLiteral("id"))),
                                     text(s, QStringLiteral("testo")),
                                     styleMap(s.value(QStringLiteral("stile")))};
        }
        song.gruppi << group;
    }
    const QJsonArray arrangements = object.value(QStringLiteral("arrangiamenti")).toArray();
    // The entries of ordine are taken as they come, without a check against the groups read above.
    for (const QJsonValue &value : arrangements) {
        const QJsonObject a = value.toObject();
        song.arrangiamenti << qMakePair(text(a, QStringLiteral("nome")),
                                        texts(a.value(QStringLiteral("ordine"))));
    }
    return song;
}

// Days are written without an id, so their place in the array is what tells apart two with the
// same name. Rundowns and elements carry their own.
QJsonObject eventToJson(const EventData &event)
{
    QJsonArray days;
    for (const EventDay &day : event.giorni) {
        QJsonArray rundowns;
        for (const Scaletta &s : day.scalette) {
            QJsonArray elements;
            for (const EventElement &e : s.elementi)
                elements.append(elementToJson(e));
            rundowns.append(QJsonObject{{QStringLiteral("id"), s.id},
                                        {QStringLiteral("nome"), s.nome},
                                        {QStringLiteral("elementi"), elements}});
        }
        days.append(QJsonObject{{QStringLiteral("nome"), day.nome},
                                {QStringLiteral("scalette"), rundowns}});
    }
    return QJsonObject{{Formats::key, Formats::event},
                       {QStringLiteral("id"), event.id},
                       {QStringLiteral("nome"), event.nome},
                       {QStringLiteral("logo"), event.logo},
                       {QStringLiteral("versioneBibbia"), event.versioneBibbia},
                       {QStringLiteral("giorni"), days}};
}

// Array order is kept on each level. An entry that is not an object becomes an empty day, rundown
// or element instead of being skipped, so those after it keep their index.
EventData eventFromJson(const QJsonObject &object)
{
    EventData event;
    event.id = text(object, QStringLiteral("id"));
    event.nome = text(object, QStringLiteral("nome"));
    event.logo = text(object, QStringLiteral("logo"));
    event.versioneBibbia = text(object, QStringLiteral("versioneBibbia"));
    const QJsonArray days = object.value(QStringLiteral("giorni")).toArray();
    for (const QJsonValue &dayValue : days) {
        const QJsonObject d = dayValue.toObject();
        EventDay day;
        day.nome = text(d, QStringLiteral("nome"));
        const QJsonArray rundowns = d.value(QStringLiteral("scalette")).toArray();
        for (const QJsonValue &rundownValue : rundowns) {
            const QJsonObject r = rundownValue.toObject();
            Scaletta rundown;
            rundown.id = idOrNew(text(r, QStringLiteral("id")));
            rundown.nome = text(r, QStringLiteral("nome"));
            const QJsonArray elements = r.value(QStringLiteral("elementi")).toArray();
            for (const QJsonValue &elementValue : elements)
                rundown.elementi << elementFromJson(elementValue.toObject());
            // Added only once its elements are in: the list holds a copy, which later changes to
            // the local would not reach.
            day.scalette << rundown;
        }
        event.giorni << day;
    }
    return event;
}
