/*
 * Reads ProPresenter 7 documents, made of numbered binary fields, either into a Song or into a
 * plain list of slides. For a song, the cues are indexed by uuid, each cue group is divided into
 * labelled sections, and the sections become song groups with distinct abbreviations; an
 * arrangement is then translated into those abbreviations to give the order. The slide list uses
 * the same cues and cue groups but keeps media and drops the section logic. Two further functions
 * search the disk, for media whose stored path no longer exists and for folders holding
 * presentations.
 */
#include "importers/propresenter.h"

#include "content/songimport.h"
#include "importers/propresenterwire.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <vector>

namespace ProPresenter {

namespace {

// The text inside a nested identifier: its first field 1.
QString identifier(QByteArrayView message)
{
    return text(first(message, 1));
}

// An abbreviation as `Song::group` compares it: each character folded, surrogate pairs whole.
QString foldedKey(const QString &abbreviation)
{
    QString key;
    key.reserve(abbreviation.size());
    const qsizetype n = abbreviation.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = abbreviation.at(i);
        // Half a pair has no folding of its own: U+10400 folds to U+10428 only when both halves
        // are read as one character. A lone surrogate takes the other branch.
        if (c.isHighSurrogate() && i + 1 < n && abbreviation.at(i + 1).isLowSurrogate()) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(c, abbreviation.at(i + 1)));
            key += QString::fromUcs4(&folded, 1);
            ++i;
        } else {
            key += c.toCaseFolded();
        }
    }
    return key;
}

// The song's groups as they are added, with the lookups that keep adding linear: the group of an
// exact abbreviation, the abbreviations taken (ignoring case) and the next number to try for a
// clashing one. The results are those of walking every group for each section.
class GroupAdder
{
public:
    explicit GroupAdder(Song &song) : m_song(song) {}

    // Adds a section as a group, or finds the identical group already there; returns the
    // abbreviation the section goes under.
    QString add(const QString &name, const QStringList &texts)
    {
        QString code = SongImport::abbreviation(name);
        const auto same = m_exact.constFind(code);
        // The name is not compared: two sections whose names shorten to the same abbreviation and
        // whose texts match share one group.
        if (same != m_exact.constEnd() && m_song.groups.at(*same).slides == texts)
            return code;
        if (isTaken(code)) {
            // Every number below the remembered one was taken when tried, and still is.
            int number = m_nextNumber.value(code, 2);
            QString candidate = code + QString::number(number);
            while (isTaken(candidate))
                candidate = code + QString::number(++number);
            // If "V" and "V2" are taken, a clashing "V" becomes "V3" and 4 is remembered, so the
            // next clash starts there.
            m_nextNumber.insert(code, number + 1);
            code = candidate;
        }
        // The size before the append is the index the new group is about to get, so this line has
        // to stay ahead of it.
        m_exact.insert(code, m_song.groups.size());
        m_taken.insert(foldedKey(code));
        m_song.groups.append(SongGroup{name, code, texts});
        return code;
    }

private:
    bool isTaken(const QString &code) const { return m_taken.contains(foldedKey(code)); }

    // Must outlive the adder. Groups put into the song by other means would be unknown to the
    // lookups below.
    Song &m_song;
    // Abbreviation to index in the song's groups. The indexes hold only as long as groups are
    // appended and not removed or reordered.
    QHash<QString, qsizetype> m_exact;
    QSet<QString> m_taken;
    // Keyed by the abbreviation before any number is added.
    QHash<QString, int> m_nextNumber;
};

// A run of slides under one label, with one text for each slide. The name is empty when neither a
// label nor the cue group gives one; parse then supplies a default.
struct Section
{
    QString name;
    QStringList texts;
};

// The slides of one cue group divided at the cues whose names are section labels.
QList<Section> sectionsOf(const QList<const ProSlide *> &cues, const QString &groupName)
{
    QList<Section> sections;
    for (const ProSlide *cue : cues) {
        QString label;
        // A label can be recognised and still come back empty, in which case the cue continues the
        // current section. Cues labelled A, none, A, B give A with three texts and B with one,
        // while A, B, A gives three sections.
        if (SongImport::isLabelLine(cue->name, &label)) {
            if (sections.isEmpty())
                sections.append({label.isEmpty() ? groupName : label, {cue->text}});
            else if (label.isEmpty() || label == sections.last().name)
                sections.last().texts << cue->text;
            else
                sections.append({label, {cue->text}});
        } else if (sections.isEmpty()) {
            sections.append({groupName, {cue->text}});
        } else {
            sections.last().texts << cue->text;
        }
    }
    return sections;
}

} // namespace

Song parse(const QByteArray &bytes, QString *error)
{
    const QByteArrayView document(bytes);
    // Runs through the top-level fields only to learn whether they can be read to the end, since
    // check.ok is final only after the last one. Nested messages are not entered here.
    Reader check{document};
    Field field;
    while (check.next(field)) {
    }
    if (document.isEmpty() || !check.ok) {
        if (error)
            *error = QStringLiteral("non è un file ProPresenter 7 leggibile");
        return Song();
    }

    Song song;
    song.title = text(first(document, 3));
    const QByteArrayView ccli = first(document, 14);
    if (!ccli.isEmpty()) {
        song.authors = text(first(ccli, 1));
        song.copyright = text(first(ccli, 4));
        Reader reader{ccli};
        while (reader.next(field)) {
            // Wire type 0 is a varint. Zero counts as no number and leaves the field empty; if the
            // field repeats, the last non-zero value stays.
            if (field.number == 6 && field.wireType == 0 && field.varint != 0)
                song.ccli = QString::number(field.varint);
        }
    }

    // Filled completely before the groups are read, because the lists below keep pointers to its
    // values and an insertion could move them. Where a uuid repeats, the later cue replaces the
    // earlier.
    QHash<QString, ProSlide> cues;
    for (const QByteArrayView cue : all(document, 13)) {
        ProSlide slide = readCue(cue);
        // Copied out first so that the key does not refer into the slide being moved from.
        const QString uuid = slide.uuid;
        cues.insert(uuid, std::move(slide));
    }

    GroupAdder groups(song);
    QStringList cueGroupOrder;
    QHash<QString, QString> groupMap;
    for (const QByteArrayView cueGroup : all(document, 12)) {
        const QByteArrayView group = first(cueGroup, 1);
        const QString id = identifier(first(group, 1));
        const QString groupName = text(first(group, 2)).trimmed();

        QList<const ProSlide *> taken;
        for (const QByteArrayView cueId : all(cueGroup, 2)) {
            const auto cue = cues.constFind(identifier(cueId));
            // Ids with no cue behind them are skipped, and so are cues without text, which
            // includes those holding only media.
            if (cue != cues.constEnd() && !cue->text.isEmpty())
                taken << &*cue;
        }
        if (taken.isEmpty())
            continue;

        const QList<Section> sections = sectionsOf(taken, groupName);
        for (const Section &section : sections) {
            const QString name = section.name.isEmpty()
                ? QCoreApplication::translate("SongImport", "Testo")
                : section.name;
            const QString code = groups.add(name, section.texts);
            // Added for repeated sections too, where add returns the abbreviation already in use,
            // so the order keeps the repeat while the group is stored once.
            cueGroupOrder << code;
            // A one-section group that matched an existing group is mapped to that group too, so
            // an arrangement that repeats it keeps the repeat.
            if (sections.size() == 1)
                groupMap.insert(id, code);
        }
    }

    // The first arrangement is the default and stays unless a later one carries the selected id.
    const QString selected = identifier(first(document, 10));
    QByteArrayView arrangement;
    for (const QByteArrayView candidate : all(document, 11)) {
        if (arrangement.isEmpty())
            arrangement = candidate;
        else if (identifier(first(candidate, 1)) == selected)
            arrangement = candidate;
    }
    QStringList arrangementOrder;
    if (!arrangement.isEmpty()) {
        for (const QByteArrayView groupId : all(arrangement, 3)) {
            const auto code = groupMap.constFind(identifier(groupId));
            if (code != groupMap.constEnd())
                arrangementOrder << *code;
        }
    }
    // An arrangement that is missing, or whose ids match no mapped group, leaves the order of the
    // cue groups in force.
    song.order = arrangementOrder.isEmpty() ? cueGroupOrder : arrangementOrder;

    // The song is still returned with its title and credits, so a caller has to look at the error
    // or the groups to notice that there is no text.
    if (song.groups.isEmpty() && error)
        *error = QStringLiteral("nessuna slide con testo");
    return song;
}

QList<Slide> presentationSlides(const QByteArray &bytes)
{
    const QByteArrayView document(bytes);
    QList<ProSlide> cues;
    QHash<QString, qsizetype> indexOf;
    for (const QByteArrayView cue : all(document, 13)) {
        cues.append(readCue(cue));
        // A repeated uuid points to the later cue; the earlier one is then reached only by the
        // loop over cues not yet placed.
        indexOf.insert(cues.last().uuid, cues.size() - 1);
    }

    // Lets each cue appear once, at its first mention. With four cues and groups naming 2, 0 and
    // then 2 again, the order is 2, 0, and then 1 and 3 from the loop below.
    std::vector<bool> placed(size_t(cues.size()), false);
    QList<qsizetype> order;
    for (const QByteArrayView cueGroup : all(document, 12)) {
        for (const QByteArrayView cueId : all(cueGroup, 2)) {
            const auto index = indexOf.constFind(identifier(cueId));
            if (index == indexOf.constEnd() || placed[size_t(*index)])
                continue;
            placed[size_t(*index)] = true;
            order << *index;
        }
    }
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (!placed[size_t(i)])
            order << i;
    }

    QList<Slide> slides;
    for (const qsizetype i : std::as_const(order)) {
        const ProSlide &cue = cues.at(i);
        // A slide holds either media or text. Media wins when a cue has both, and a cue with
        // neither gives no slide.
        if (!cue.mediaPath.isEmpty())
            slides.append({QString(), cue.mediaPath});
        else if (!cue.text.isEmpty())
            slides.append({cue.text, QString()});
    }
    return slides;
}

QString locateMedia(const QString &storedPath, const QList<QString> &roots)
{
    if (QFileInfo::exists(storedPath))
        return storedPath;

    QList<QString> searched = roots;
    if (searched.isEmpty()) {
        const QString home = QDir::homePath();
        searched = {home + QStringLiteral("/Documents"), home + QStringLiteral("/Desktop"),
                    home + QStringLiteral("/Movies"),    home + QStringLiteral("/Pictures"),
                    home + QStringLiteral("/Downloads"), home + QStringLiteral("/Music"),
                    home};
    }

    const QStringList parts =
        QDir::fromNativeSeparators(storedPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype n = parts.size();
    // A tail holding "." or ".." could lead out of the root: only the tails after the last such
    // part are tried.
    qsizetype firstClean = 1;
    for (qsizetype i = 0; i < n; ++i) {
        if (parts.at(i) == QLatin1String(".") || parts.at(i) == QLatin1String(".."))
            firstClean = i + 1;
    }
    // Longest tail first, each tried in every root before a shorter one. For
    // "/Users/a/Music/b/c.mp4" these are "a/Music/b/c.mp4", "Music/b/c.mp4" and "b/c.mp4". The
    // bare file name is not tried, so an unrelated file of the same name directly in a root is not
    // picked up. Paths of fewer than three parts find nothing here.
    for (qsizetype i = qMax<qsizetype>(1, firstClean); i <= n - 2; ++i) {
        const QString tail = parts.sliced(i).join(QLatin1Char('/'));
        for (const QString &root : std::as_const(searched)) {
            const QString candidate = root + QLatin1Char('/') + tail;
            if (QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return QString();
}

QList<QString> libraryFolders()
{
    const QString home = QDir::homePath();
    const QStringList locations = {
        home + QStringLiteral("/Library/Application Support/RenewedVision/ProPresenter/"
                              "UserWorkspaces/ProPresenter/Libraries"),
        home + QStringLiteral("/Documents/ProPresenter/Libraries"),
    };
    QList<QString> folders;
    for (const QString &location : locations) {
        // A location that doesn't exist gives an empty list, so neither has to be present. Folders
        // come sorted by name within a location, with the first location's ahead.
        const QFileInfoList entries =
            QDir(location).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            // Only files directly in the folder count, not those deeper down. Sorting is left off
            // because just the emptiness of the list matters.
            if (!QDir(entry.filePath())
                     .entryList({QStringLiteral("*.pro")}, QDir::Files, QDir::Unsorted)
                     .isEmpty())
                folders << entry.filePath();
        }
    }
    return folders;
}

} // namespace ProPresenter
