#include "content/songimport.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>

namespace SongImport {

namespace {

// A header line: a key, a colon and a value, which may be empty.
const QRegularExpression &headerPattern()
{
    static const QRegularExpression header(QStringLiteral("^([A-Za-zÀ-ÿ]+)\\s*:\\s*(.*)$"));
    return header;
}

enum class Header { None, Title, Order, Authors, Copyright, Ccli };

// The field a header key (lower-cased) sets.
Header headerField(const QString &key)
{
    if (key == QLatin1String("titolo") || key == QLatin1String("title"))
        return Header::Title;
    if (key == QLatin1String("arrangiamento") || key == QLatin1String("arrangement"))
        return Header::Order;
    if (key == QLatin1String("autori") || key == QLatin1String("autore")
        || key == QLatin1String("author") || key == QLatin1String("authors"))
        return Header::Authors;
    if (key == QLatin1String("copyright"))
        return Header::Copyright;
    if (key == QLatin1String("ccli"))
        return Header::Ccli;
    return Header::None;
}

// True when the line at index is a lyric line: not blank, no label and no header.
bool isLyric(const QStringList &lines, qsizetype index)
{
    if (index >= lines.size() || lines.at(index).isEmpty() || isLabelLine(lines.at(index)))
        return false;
    const QRegularExpressionMatch m = headerPattern().match(lines.at(index));
    return !m.hasMatch() || headerField(m.captured(1).toLower()) == Header::None;
}

struct Parser
{
    Song song;
    SongGroup group;
    QStringList lines;
    bool groupOpen = false;
    bool bodyStarted = false;
    QStringList order;

    void finishSlide()
    {
        if (!lines.isEmpty())
            group.slides << lines.join(QLatin1Char('\n'));
        lines.clear();
    }

    // Finishes the current group: drops identical repeats, renumbers clashing codes.
    void addGroup()
    {
        finishSlide();
        if (groupOpen) {
            const QString code = SongText::addGroup(song, group);
            if (!code.isEmpty())
                order << code;
        }
        group = {};
        groupOpen = false;
    }

    void setHeader(Header field, const QString &value)
    {
        switch (field) {
        case Header::Title:
            song.title = value;
            break;
        case Header::Order:
            song.order = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            break;
        case Header::Authors:
            song.authors = value;
            break;
        case Header::Copyright:
            song.copyright = value;
            break;
        case Header::Ccli:
            song.ccli = value;
            break;
        case Header::None:
            break;
        }
    }
};

} // namespace

Song parse(const QString &text)
{
    Parser p;
    const QStringList lines = plainText(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QString label;
        if (isLabelLine(line, &label)) {
            p.addGroup();
            p.group = SongText::labelGroup(label);
            p.groupOpen = true;
            p.bodyStarted = true;
            continue;
        }
        if (!p.groupOpen && !p.bodyStarted) {
            if (line.isEmpty())
                continue;
            const QRegularExpressionMatch m = headerPattern().match(line);
            const Header field = m.hasMatch() ? headerField(m.captured(1).toLower()) : Header::None;
            const QString value = m.captured(2).trimmed();
            // A bare "Titolo:" right before lyrics is their first line. Elsewhere it is an
            // empty header, as the text of an untitled song or of an empty order writes it.
            if (field != Header::None && (!value.isEmpty() || !isLyric(lines, i + 1))) {
                p.setHeader(field, value);
                continue;
            }
        }
        if (!p.groupOpen) {
            p.group = {QCoreApplication::translate("SongImport", "Testo"), QStringLiteral("T"), {}};
            p.groupOpen = true;
        }
        QString lyric;
        if (SongText::unescaped(line, &lyric))
            p.lines << lyric;
        else if (line.isEmpty())
            p.finishSlide();
        else
            p.lines << line;
        p.bodyStarted = true;
    }
    p.addGroup();
    if (p.song.order.isEmpty())
        p.song.order = p.order;
    return p.song;
}

namespace {

// The group a verse name stands for: its label and its code.
SongGroup verseGroup(const QString &verseName)
{
    static const QRegularExpression re(QStringLiteral("^([a-z]+)(\\d*)([a-z]?)$"));
    struct Kind
    {
        QChar letter;
        const char *label;
    };
    static const Kind kinds[] = {
        {QLatin1Char('v'), QT_TRANSLATE_NOOP("SongImport", "Strofa")},
        {QLatin1Char('c'), QT_TRANSLATE_NOOP("SongImport", "Ritornello")},
        {QLatin1Char('b'), QT_TRANSLATE_NOOP("SongImport", "Bridge")},
        {QLatin1Char('p'), QT_TRANSLATE_NOOP("SongImport", "Pre-ritornello")},
        {QLatin1Char('e'), QT_TRANSLATE_NOOP("SongImport", "Finale")},
        {QLatin1Char('i'), QT_TRANSLATE_NOOP("SongImport", "Intro")},
    };

    const QRegularExpressionMatch m = re.match(verseName.toLower());
    const QString letters = m.captured(1);
    const QString digits = m.captured(2);
    const QString suffix = m.captured(3);
    if (letters.size() == 1) {
        for (const Kind &kind : kinds) {
            if (letters.at(0) != kind.letter)
                continue;
            const QString number = digits.isEmpty() ? QString() : QLatin1Char(' ') + digits;
            const QString italian = QString::fromLatin1(kind.label);
            QString code = abbreviation(italian + number);
            if (kind.letter == QLatin1Char('v') && digits.isEmpty())
                code = QStringLiteral("S");
            return {
                QCoreApplication::translate("SongImport", kind.label) + number, code + suffix, {}};
        }
    }
    // Names are shown and written on one line of the song's text; a verse without one reads
    // like lyrics without a label.
    const QString label = SongText::oneLine(verseName);
    if (label.isEmpty())
        return {QCoreApplication::translate("SongImport", "Testo"), QStringLiteral("T"), {}};
    return {label, abbreviation(label), {}};
}

} // namespace

namespace {

// Windows-1252 at 0x80 to 0x9F, where Latin-1 has control codes; its five unassigned bytes stay
// controls, so a file holding them is no text. Written here because Qt knows this encoding only
// through ICU, which not every build of Qt has.
constexpr char16_t kWindows1252[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? kWindows1252[code - 0x80] : char16_t(code));
    }
    return text;
}

// The whole of bytes in one encoding, or false when any of it is not of that encoding.
bool decodedWhole(QStringConverter::Encoding encoding, QByteArrayView bytes, QString *text)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    *text = decoder.decode(bytes);
    // Qt passes lone surrogates of UTF-16 through and reads a last odd byte as a replacement.
    const bool utf16 = encoding != QStringConverter::Utf8;
    return !decoder.hasError()
           && (!utf16 || (bytes.size() % 2 == 0 && QStringView(*text).isValidUtf16()));
}

bool isText(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r'
            && c != u'\f')
            return false;
    }
    return true;
}

} // namespace

bool decodeText(const QByteArray &bytes, QString *text)
{
    text->clear();
    QString decoded;
    bool whole = true;
    if (bytes.startsWith("\xFF\xFE")) {
        whole = decodedWhole(QStringConverter::Utf16LE, bytes, &decoded);
    } else if (bytes.startsWith("\xFE\xFF")) {
        whole = decodedWhole(QStringConverter::Utf16BE, bytes, &decoded);
    } else if (!decodedWhole(QStringConverter::Utf8, bytes, &decoded)) {
        // A UTF-8 mark before bytes that are not UTF-8 says something the file is not.
        whole = !bytes.startsWith("\xEF\xBB\xBF");
        decoded = fromWindows1252(bytes);
    }
    if (!whole || !isText(decoded))
        return false;
    *text = decoded;
    return true;
}

Song parseOpenLyrics(const QByteArray &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    Song song;
    SongGroup group;
    QString buffer;
    int linesDepth = 0;
    int commentDepth = 0;
    QHash<QString, QString> codes;
    // Names one letter longer than a name the order may use in their place ("v1" for "v1a" and
    // "v1b"), in file order. Only a to z, so one token adds at most 26 codes.
    QHash<QString, QStringList> parts;
    QString orderText;
    QStringList authors;
    QString verseKey;
    bool namesVerse = false;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            // Properties are kept on one line, as the song's text writes them.
            if (name == u"title") {
                const QString title = SongText::oneLine(reader.readElementText());
                if (song.title.isEmpty())
                    song.title = title;
            } else if (name == u"author") {
                authors << SongText::oneLine(reader.readElementText());
            } else if (name == u"copyright") {
                song.copyright = SongText::oneLine(reader.readElementText());
            } else if (name == u"ccliNo") {
                song.ccli = SongText::oneLine(reader.readElementText());
            } else if (name == u"verseOrder") {
                orderText = reader.readElementText().trimmed();
            } else if (name == u"comment") {
                ++commentDepth;
            } else if (name == u"verse") {
                const QString verseName
                    = reader.attributes().value(QLatin1String("name")).toString();
                group = verseGroup(verseName);
                verseKey = verseName.toLower();
                // A name used again keeps standing for its first verse, the one its code
                // found before the clash was renumbered.
                namesVerse = !codes.contains(verseKey);
                if (namesVerse) {
                    if (verseKey.size() > 1 && verseKey.back() >= u'a' && verseKey.back() <= u'z')
                        parts[verseKey.chopped(1)] << verseKey;
                    codes.insert(verseKey, group.abbreviation);
                }
            } else if (name == u"lines") {
                ++linesDepth;
                buffer.clear();
            } else if (name == u"br" && linesDepth > 0) {
                buffer += QLatin1Char('\n');
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (linesDepth > 0 && commentDepth == 0)
                buffer += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView name = reader.name();
            if (name == u"lines") {
                const QString slide = plainText(buffer);
                if (!slide.isEmpty())
                    group.slides << slide;
                --linesDepth;
            } else if (name == u"verse") {
                if (!group.slides.isEmpty()) {
                    // Each group keeps a code of its own, which the song's text can carry.
                    group.abbreviation = SongText::freeCode(song, group.abbreviation);
                    if (namesVerse)
                        codes.insert(verseKey, group.abbreviation);
                    song.groups << group;
                }
            } else if (name == u"comment") {
                --commentDepth;
            }
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return {};
    }

    song.authors = SongText::oneLine(authors.join(QStringLiteral(", ")));
    for (const QString &token : orderText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = token.toLower();
        const auto code = codes.constFind(key);
        if (code != codes.cend()) {
            song.order << *code;
            continue;
        }
        // Programs that split a verse into parts, or write one per language, often keep the
        // short name in the order.
        for (const QString &part : parts.value(key))
            song.order << codes.value(part);
    }
    if (song.order.isEmpty()) {
        for (const SongGroup &g : std::as_const(song.groups))
            song.order << g.abbreviation;
    }
    return song;
}

} // namespace SongImport
