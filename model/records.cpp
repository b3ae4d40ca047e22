/*
 * Converts song records to and from the parsed Song form, and finds groups, arrangements and
 * elements in the records. Import builds a new record, a text edit is merged into an existing one,
 * and asText writes a record as text that the song reader can take back. Group codes (sigla) link
 * the three: arrangements list them, and merging uses them to match groups.
 */
#include "model/records.h"

#include "model/songtext.h"

#include <QCoreApplication>

#include <QUuid>

// Keeps the first ten of the 32 hex digits that Id128 gives without braces or dashes.
QString newId()
{
    return QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128).left(10));
}

// Ignores case, returns the first match when a code occurs twice, and -1 when there is none.
int SongData::groupIndex(const QString &abbreviation) const
{
    for (qsizetype i = 0; i < gruppi.size(); ++i) {
        if (gruppi.at(i).sigla.compare(abbreviation, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// An empty name means the first arrangement. An unknown name, or a song without arrangements,
// gives each group once in stored order.
QStringList SongData::arrangement(const QString &name) const
{
    if (!arrangiamenti.isEmpty()) {
        if (name.isEmpty())
            return arrangiamenti.first().second;
        for (const auto &a : arrangiamenti) {
            if (a.first == name)
                return a.second;
        }
    }
    QStringList all;
    all.reserve(gruppi.size());
    for (const SongGroupData &g : gruppi)
        all << g.sigla;
    return all;
}

QString SongData::asText() const
{
    QStringList lines;
    lines << QStringLiteral("Titolo: ") + SongText::oneLine(titolo);
    if (!arrangiamenti.isEmpty())
        lines << QStringLiteral("Arrangiamento: ")
                     + arrangiamenti.first().second.join(QLatin1Char(' '));
    if (!autori.isEmpty())
        lines << QStringLiteral("Autori: ") + SongText::oneLine(autori);
    if (!copyright.isEmpty())
        lines << QStringLiteral("Copyright: ") + SongText::oneLine(copyright);
    if (!ccli.isEmpty())
        lines << QStringLiteral("CCLI: ") + SongText::oneLine(ccli);

    // The groups as the reader will have them so far: a label names its code only where the
    // reader would not derive the same one from the name.
    Song reader;
    for (const SongGroupData &g : gruppi) {
        QStringList slides;
        for (const SongSlide &slide : g.slide)
            slides << slide.testo;
        QString name = SongText::oneLine(g.nome);
        if (name.isEmpty())
            name = QCoreApplication::translate("SongImport", "Testo");
        SongGroup read = SongText::labelGroup(name);
        read.slides = slides;
        // addGroup changes the song it is given, so the code it would derive is tried on a copy of
        // what the reader holds so far.
        Song probe = reader;
        QString label = name;
        // If the reader would derive "C" for "Coro" but the group's code is "C2", the label
        // becomes "Coro · C2" and is read again in that form.
        if (!g.sigla.isEmpty()
            && (read.name != name || SongText::addGroup(probe, read) != g.sigla)) {
            label = name + QStringLiteral(" \u00B7 ") + g.sigla;
            read = SongText::labelGroup(label);
            read.slides = slides;
        }
        // Later groups are tested against this state, so it must receive the group just as its
        // final label reads.
        SongText::addGroup(reader, read);
        lines << QString() << QLatin1Char('[') + label + QLatin1Char(']');
        // An empty line parts the slides, so none is written before the first.
        for (qsizetype i = 0; i < g.slide.size(); ++i) {
            if (i > 0)
                lines << QString();
            for (const QString &line : g.slide.at(i).testo.split(QLatin1Char('\n')))
                lines << SongText::escaped(line);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Leaves id and template for the caller to set. Each slide gets a new id, and there is always one
// arrangement, even when the song's order is empty.
SongData SongData::fromImport(const Song &song, const QString &source)
{
    // Header fields and group names live on one line of the song's text.
    SongData data;
    data.titolo = SongText::oneLine(song.title);
    if (data.titolo.isEmpty())
        data.titolo = QStringLiteral("Senza titolo");
    data.autori = SongText::oneLine(song.authors);
    data.copyright = SongText::oneLine(song.copyright);
    data.ccli = SongText::oneLine(song.ccli);
    data.fonte = source;
    for (const SongGroup &g : song.groups) {
        SongGroupData group;
        group.nome = SongText::oneLine(g.name);
        group.sigla = g.abbreviation;
        for (const QString &text : g.slides)
            group.slide << SongSlide{newId(), text, {}};
        data.gruppi << group;
    }
    data.arrangiamenti << qMakePair(QStringLiteral("Predefinito"), song.order);
    return data;
}

// Merges edited text into the record: an empty header field keeps the old value, while the groups
// are replaced by those in the text, and old groups without a match are dropped.
void SongData::replaceText(const Song &song)
{
    if (!song.title.isEmpty())
        titolo = song.title;
    if (!song.authors.isEmpty())
        autori = song.authors;
    if (!song.copyright.isEmpty())
        copyright = song.copyright;
    if (!song.ccli.isEmpty())
        ccli = song.ccli;

    const QList<SongGroupData> old = gruppi;
    const int none = -1;
    QList<SongGroupData> rebuilt;
    rebuilt.reserve(song.groups.size());
    for (const SongGroup &g : song.groups) {
        int match = none;
        for (qsizetype i = 0; i < old.size(); ++i) {
            if (old.at(i).sigla.compare(g.abbreviation, Qt::CaseInsensitive) == 0) {
                match = int(i);
                break;
            }
        }
        SongGroupData group;
        group.nome = g.name;
        group.sigla = g.abbreviation;
        for (qsizetype i = 0; i < g.slides.size(); ++i) {
            // Slides pair up by position, so a kept one changes only its text and retains its id.
            // With three old slides and four new, the first three are kept and the fourth gets a
            // new id.
            if (match != none && i < old.at(match).slide.size()) {
                SongSlide kept = old.at(match).slide.at(i);
                kept.testo = g.slides.at(i);
                group.slide << kept;
            } else {
                group.slide << SongSlide{newId(), g.slides.at(i), {}};
            }
        }
        rebuilt << group;
    }
    gruppi = rebuilt;

    // Only the first arrangement follows the text; the others are left untouched.
    if (arrangiamenti.isEmpty())
        arrangiamenti << qMakePair(QStringLiteral("Predefinito"), song.order);
    else
        arrangiamenti.first().second = song.order;
}

int Scaletta::indexOf(const QString &uid) const
{
    for (qsizetype i = 0; i < elementi.size(); ++i) {
        if (elementi.at(i).uid == uid)
            return int(i);
    }
    return -1;
}
