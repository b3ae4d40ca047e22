#include "content/songimport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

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

} // namespace SongImport
