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
    return label.left(3).toUpper();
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
        if (label)
            *label = m.captured(1).trimmed();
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

    // Stores a header field; false when the key is not one of ours.
    bool setHeader(const QString &key, const QString &value)
    {
        if (key == QLatin1String("titolo") || key == QLatin1String("title"))
            song.title = value;
        else if (key == QLatin1String("arrangiamento") || key == QLatin1String("arrangement"))
            song.order = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        else if (key == QLatin1String("autori") || key == QLatin1String("autore")
                 || key == QLatin1String("author") || key == QLatin1String("authors"))
            song.authors = value;
        else if (key == QLatin1String("copyright"))
            song.copyright = value;
        else if (key == QLatin1String("ccli"))
            song.ccli = value;
        else
            return false;
        return true;
    }
};

} // namespace

Song parse(const QString &text)
{
    static const QRegularExpression header(QStringLiteral("^([A-Za-zÀ-ÿ]+)\\s*:\\s*(.+)$"));

    Parser p;
    const QStringList lines = plainText(text).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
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
            const QRegularExpressionMatch m = header.match(line);
            if (m.hasMatch() && p.setHeader(m.captured(1).toLower(), m.captured(2).trimmed()))
                continue;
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
