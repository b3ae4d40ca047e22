#include "content/biblelibrary.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace {

// Letters and numbers of a text, lower-cased; with accents dropped unless keepAccents.
QString matchingKey(const QString &text, bool keepAccents)
{
    const QString form = text.normalized(keepAccents ? QString::NormalizationForm_C
                                                     : QString::NormalizationForm_D);
    std::u32string out;
    for (const uint code : form.toUcs4()) {
        const char32_t ch = code;
        if (QChar::isLetterOrNumber(ch) && QChar::category(ch) != QChar::Mark_NonSpacing)
            out.push_back(QChar::toLower(ch));
    }
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

// "1. Mose" -> "1mose", "Génesis" -> "genesis".
QString norm(const QString &text)
{
    return matchingKey(text, false);
}

// "Génesis" -> "génesis".
QString lowerKeep(const QString &text)
{
    return matchingKey(text, true);
}

// Both matching keys of every book name, computed once instead of on every typed reference.
struct BookKeys
{
    QString norm;
    QString keep;
};

const QList<QList<BookKeys>> &bookKeys()
{
    static const QList<QList<BookKeys>> keys = [] {
        QList<QList<BookKeys>> all;
        for (const QList<BibleBook> &books : BibleBookTable::allBooks()) {
            QList<BookKeys> language;
            language.reserve(books.size());
            for (const BibleBook &book : books)
                language.append(BookKeys{norm(book.name), lowerKeep(book.name)});
            all.append(language);
        }
        return all;
    }();
    return keys;
}

const QRegularExpression &referencePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*((?:[1-3]\\s*)?[^\\d\\s][^\\d]*?)\\.?\\s*(\\d+)"
                       "(?:\\s*[:,.\\s]\\s*(\\d+)(?:\\s*[-\u2013]\\s*(\\d+))?)?\\s*$"));
    return pattern;
}

// Verse digits of a reference; 0 when absent. A number too large for an int lies past the end
// of every chapter, so it must not read as 0 (the whole chapter).
qint32 verseNumber(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint32 n = digits.toInt(&ok);
    return ok ? n : std::numeric_limits<qint32>::max();
}

// No chapter comes near this; a larger verse number in a file would only make every lookup of
// its chapter walk up to it.
constexpr int kMaxVerse = 999;

// The number after the last "." of a verse id (or of its chapter key): 0 when it is no number,
// -1 when it lies outside any real chapter or book.
int osisVerseNumber(QStringView text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return n < 0 || n > kMaxVerse ? -1 : n;
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return digitsOnly ? -1 : 0;
}

bool isSkipped(QStringView tag)
{
    return tag == u"head" || tag == u"note" || tag == u"title";
}

} // namespace

QString Passage::title() const
{
    if (!book)
        return {};
    QString text = QStringLiteral("%1 %2").arg(book->name).arg(chapter);
    if (from > 0) {
        const bool comma = book->lang == u"it" || book->lang == u"de";
        text += (comma ? QLatin1Char(',') : QLatin1Char(':')) + QString::number(from);
        if (to > from)
            text += QStringLiteral("-%1").arg(to);
    }
    return text;
}

bool BibleLibrary::loadOsis(const QString &path, const QString &displayName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    name = displayName;

    QXmlStreamReader xml(&file);
    QString id; // open verse; empty = none
    QString buffer;
    int skipDepth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView tag = xml.name();
            if (tag == u"verse") {
                const QStringView osisId = xml.attributes().value(QLatin1StringView("osisID"));
                if (!osisId.isNull()) {
                    // Several ids in one element: the verse is stored under the first.
                    const qsizetype blank = osisId.indexOf(QLatin1Char(' '));
                    id = (blank < 0 ? osisId : osisId.left(blank)).toString();
                    buffer.clear();
                }
            } else if (isSkipped(tag)) {
                ++skipDepth;
            } else if (tag == u"rights") {
                if (rights.isEmpty())
                    rights = xml.readElementText();
            } else if (tag == u"language") {
                if (id.isEmpty()) {
                    const QString code = xml.readElementText().trimmed().left(2).toLower();
                    if (!code.isEmpty())
                        language = code;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView tag = xml.name();
            if (isSkipped(tag)) {
                --skipDepth;
            } else if (tag == u"verse" && !id.isEmpty()) {
                const qsizetype dot = id.lastIndexOf(QLatin1Char('.'));
                const QString chapterKey = dot < 0 ? id : id.left(dot);
                const int number = dot < 0 ? 0 : osisVerseNumber(QStringView(id).mid(dot + 1));
                // The chapter number too: the Bible panel lists a book's chapters up to the
                // highest one.
                const qsizetype chapterDot = chapterKey.lastIndexOf(QLatin1Char('.'));
                const int chapter = chapterDot < 0
                                        ? 0
                                        : osisVerseNumber(QStringView(chapterKey).mid(chapterDot + 1));
                if (number >= 0 && chapter >= 0) {
                    verses.insert(id, buffer.simplified());
                    counts.insert(chapterKey, qMax(counts.value(chapterKey), number));
                }
                id.clear();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!id.isEmpty() && skipDepth == 0)
                buffer += xml.text();
            break;
        default:
            break;
        }
    }
    return !xml.hasError() && !verses.isEmpty();
}

Passage BibleLibrary::lookup(const QString &query) const
{
    Passage p;
    const QRegularExpressionMatch m = referencePattern().match(query);
    if (!m.hasMatch()) {
        p.error = QStringLiteral("Scrivi libro e capitolo, es. Gv 3,16-18");
        return p;
    }
    p.book = findBook(m.captured(1), language);
    if (!p.book) {
        p.error = QStringLiteral("Non conosco il libro \"%1\"").arg(m.captured(1).trimmed());
        return p;
    }
    p.chapter = m.captured(2).toInt(); // 0 when it does not fit
    const QString chapterKey = p.book->osis + QLatin1Char('.') + QString::number(p.chapter);
    const int count = counts.value(chapterKey);
    if (count == 0) {
        p.error = QStringLiteral("%1 non ha il capitolo %2").arg(p.book->name).arg(p.chapter);
        return p;
    }
    p.from = verseNumber(m.capturedView(3));
    p.to = m.capturedView(4).isEmpty() ? p.from : verseNumber(m.capturedView(4));

    const int first = p.from < 1 ? 1 : p.from;
    const int last = p.from < 1 ? count : qMin(p.to, count);
    if (first > count || last < first) {
        p.error
            = QStringLiteral("%1 %2 ha %3 versetti").arg(p.book->name).arg(p.chapter).arg(count);
        return p;
    }
    const QString prefix = chapterKey + QLatin1Char('.');
    // A wider counter: a hand-filled count may be the largest int.
    for (qint64 v = first; v <= last; ++v) {
        const QString text = verses.value(prefix + QString::number(v));
        if (!text.isEmpty())
            p.verses.append(Verse{int(v), text});
    }
    if (p.from >= 1)
        p.to = last;
    p.ok = !p.verses.isEmpty();
    return p;
}

int BibleLibrary::chapters(const QString &osisBook) const
{
    const QString prefix = osisBook + QLatin1Char('.');
    int highest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        bool ok = false;
        const int chapter = QStringView(it.key()).mid(prefix.size()).toInt(&ok);
        if (ok)
            highest = qMax(highest, chapter);
    }
    return highest;
}

const QList<BibleBook> &BibleLibrary::books(const QString &lang)
{
    return BibleBookTable::allBooks().at(BibleBookTable::langIndex(lang));
}

const BibleBook *BibleLibrary::findBook(const QString &name, const QString &lang)
{
    const QString key = norm(name);
    const QString keep = lowerKeep(name);
    if (key.isEmpty())
        return nullptr;
    const QList<QList<BibleBook>> &table = BibleBookTable::allBooks();
    const QList<QList<BookKeys>> &keys = bookKeys();
    const int requested = lang.isEmpty() ? 0 : BibleBookTable::langIndex(lang);

    auto hit = [&](int language, int book) {
        return &table.at(lang.isEmpty() ? language : requested).at(book);
    };
    // Exact names and abbreviations of every language, the requested one first.
    for (int step = 0; step < 6; ++step) {
        const int language = (requested + step) % 6;
        const QList<BibleBook> &books = table.at(language);
        const QList<BookKeys> &names = keys.at(language);
        for (int b = 0; b < books.size(); ++b) {
            if (names.at(b).keep == keep)
                return hit(language, b);
        }
        for (int b = 0; b < books.size(); ++b) {
            if (books.at(b).aliases.contains(key))
                return hit(language, b);
        }
        for (int b = 0; b < books.size(); ++b) {
            if (names.at(b).norm == key)
                return hit(language, b);
        }
    }
    // Then a prefix, only in the requested language and never for one or two letters.
    if (key.size() >= 3) {
        const QList<BookKeys> &names = keys.at(requested);
        for (int b = 0; b < names.size(); ++b) {
            if (names.at(b).norm.startsWith(key))
                return hit(requested, b);
        }
    }
    return nullptr;
}
