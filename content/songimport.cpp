#include "content/songimport.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace SongImport {

QString plainText(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));

    QString s = text;
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    s.remove(QChar(0x200B));
    s.remove(QChar(0xFEFF));
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QChar(0x2019), QLatin1Char('\''));
    s.replace(QChar(0x2018), QLatin1Char('\''));
    s.replace(QChar(0x201C), QLatin1Char('"'));
    s.replace(QChar(0x201D), QLatin1Char('"'));
    s.replace(spaces, QStringLiteral(" "));

    QStringList lines = s.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char('\n')).trimmed();
}

QString abbreviation(const QString &label)
{
    static const QRegularExpression num(QStringLiteral("(\\d+)"));

    struct Row
    {
        QStringList prefixes;
        QString code;
        bool defaultOne;
    };
    static const QList<Row> rows = {
        {{QStringLiteral("pre"), QStringLiteral("pré"), QStringLiteral("vorrefrain")},
         QStringLiteral("PR"),
         false},
        {{QStringLiteral("rit"), QStringLiteral("chorus"), QStringLiteral("coro"),
          QStringLiteral("refr"), QStringLiteral("estribillo")},
         QStringLiteral("R"),
         false},
        {{QStringLiteral("str"), QStringLiteral("estr"), QStringLiteral("ver"),
          QStringLiteral("couplet")},
         QStringLiteral("S"),
         true},
        {{QStringLiteral("bridge"), QStringLiteral("pont"), QStringLiteral("puente")},
         QStringLiteral("B"),
         false},
        {{QStringLiteral("fin"), QStringLiteral("coda"), QStringLiteral("outro"),
          QStringLiteral("schluss")},
         QStringLiteral("F"),
         false},
        {{QStringLiteral("intro")}, QStringLiteral("I"), false},
        {{QStringLiteral("tag")}, QStringLiteral("TG"), false},
        {{QStringLiteral("testo"), QStringLiteral("text")}, QStringLiteral("T"), false},
    };

    const QString lower = label.toLower();
    const QRegularExpressionMatch m = num.match(lower);
    const QString number = m.hasMatch() ? m.captured(1) : QString();
    for (const Row &row : rows) {
        for (const QString &prefix : row.prefixes) {
            if (lower.startsWith(prefix)) {
                if (number.isEmpty() && row.defaultOne)
                    return row.code + QLatin1Char('1');
                return row.code + number;
            }
        }
    }
    // Whole characters, so no surrogate pair is cut; no white space, which would split the code
    // in the arrangement line.
    QList<uint> code;
    for (const uint ch : label.toUcs4()) {
        if (QChar::isSpace(ch))
            continue;
        code.append(ch);
        if (code.size() == 3)
            break;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(code.constData()), code.size())
        .toUpper();
}

bool isLabelLine(const QString &line, QString *label)
{
    static const QRegularExpression bracket(QStringLiteral("^\\[(.+)\\]$"));
    static const QRegularExpression bare(
        QStringLiteral("^((?:strofa|verse|ritornello|rit|coro|chorus|bridge|ponte|pre-?ritornello|"
                       "pre-?chorus|finale|coda|outro|intro|tag|estrofa|verso|estribillo|puente|"
                       "pre-?coro|final|estrofe|refrão|refrao|pré-?refrão|pre-?refrao|strophe|vers|"
                       "refrain|vorrefrain|schluss|couplet|pont|pré-?refrain|pre-?refrain|fin)"
                       "\\.?(?:\\s*\\d+)?)\\s*[:.]?$"),
        QRegularExpression::CaseInsensitiveOption);

    QRegularExpressionMatch m = bracket.match(line);
    if (m.hasMatch()) {
        // A blank label would be written back as "[]", which is no label: such a line is lyrics.
        const QString found = m.captured(1).trimmed();
        if (found.isEmpty())
            return false;
        if (label)
            *label = found;
        return true;
    }
    m = bare.match(line);
    if (!m.hasMatch())
        return false;
    if (label) {
        QString found = m.captured(1).trimmed();
        if (found.compare(QStringLiteral("rit"), Qt::CaseInsensitive) == 0
            || found.compare(QStringLiteral("rit."), Qt::CaseInsensitive) == 0) {
            found = QStringLiteral("Ritornello");
        } else if (!found.isEmpty()) {
            found[0] = found.at(0).toUpper();
        }
        *label = found;
    }
    return true;
}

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
    QString name;
    QString code;
    QStringList slides;
    QStringList lines;
    bool groupOpen = false;
    bool bodyStarted = false;
    QStringList order;

    void finishSlide()
    {
        if (!lines.isEmpty())
            slides << lines.join(QLatin1Char('\n'));
        lines.clear();
    }

    // Finishes the current group: drops identical repeats, renumbers clashing codes.
    void addGroup()
    {
        static const QRegularExpression tail(QStringLiteral("\\d+$"));

        finishSlide();
        if (groupOpen && !slides.isEmpty()) {
            bool repeat = false;
            for (const SongGroup &g : std::as_const(song.groups)) {
                if (g.abbreviation == code && g.slides == slides) {
                    order << g.abbreviation;
                    repeat = true;
                    break;
                }
            }
            if (!repeat) {
                if (song.group(code)) {
                    const QString base = QString(code).remove(tail);
                    for (int n = 2;; ++n) {
                        const QString candidate = base + QString::number(n);
                        if (!song.group(candidate)) {
                            code = candidate;
                            break;
                        }
                    }
                }
                order << code;
                song.groups << SongGroup{name, code, slides};
            }
        }
        name.clear();
        code.clear();
        slides.clear();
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
            p.name = label;
            p.code = abbreviation(label);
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
            p.name = QCoreApplication::translate("SongImport", "Testo");
            p.code = QStringLiteral("T");
            p.groupOpen = true;
        }
        if (line.isEmpty())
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
    return {verseName, abbreviation(verseName), {}};
}

} // namespace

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

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            if (name == u"title") {
                const QString title = reader.readElementText().trimmed();
                if (song.title.isEmpty())
                    song.title = title;
            } else if (name == u"author") {
                authors << reader.readElementText().trimmed();
            } else if (name == u"copyright") {
                song.copyright = reader.readElementText().trimmed();
            } else if (name == u"ccliNo") {
                song.ccli = reader.readElementText().trimmed();
            } else if (name == u"verseOrder") {
                orderText = reader.readElementText().trimmed();
            } else if (name == u"comment") {
                ++commentDepth;
            } else if (name == u"verse") {
                const QString verseName
                    = reader.attributes().value(QLatin1String("name")).toString();
                group = verseGroup(verseName);
                const QString key = verseName.toLower();
                if (!codes.contains(key) && key.size() > 1 && key.back() >= u'a'
                    && key.back() <= u'z')
                    parts[key.chopped(1)] << key;
                codes.insert(key, group.abbreviation);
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
                if (!group.slides.isEmpty())
                    song.groups << group;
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

    song.authors = authors.join(QStringLiteral(", "));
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
