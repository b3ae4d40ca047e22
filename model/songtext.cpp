/*
 * Turns loosely formatted lyrics into lines, labels and group codes, and marks lyrics that look
 * like labels. plainText() trims each line, which suits the anchored patterns of isLabelLine().
 * From a label labelGroup() makes a group without slides, and addGroup() stores the filled group
 * under a code that is free in the song. escaped() and unescaped() share needsEscape(), so writing
 * and reading agree on which lines carry an extra backslash.
 */
#include "model/songtext.h"

#include <QList>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>

namespace SongText {

QString plainText(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));

    QString s = text;
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    s.remove(QChar(0x200B));
    s.remove(QChar(0xFEFF));
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    // The pair goes before the lone carriage return; the other way round, each "\r\n" would become
    // two line ends and add an empty line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QChar(0x2019), QLatin1Char('\''));
    s.replace(QChar(0x2018), QLatin1Char('\''));
    s.replace(QChar(0x201C), QLatin1Char('"'));
    s.replace(QChar(0x201D), QLatin1Char('"'));
    // Runs last among the replacements, so that spaces made from tabs and no-break spaces collapse
    // too.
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
    // The first row with a matching prefix wins, so order matters: "estribillo" also starts with
    // "estr" and would get S if the verse row came before the chorus row.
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
    // The first run of digits anywhere in the label, kept as text: "Strofa 02" gives "S02".
    const QString number = m.hasMatch() ? m.captured(1) : QString();
    for (const Row &row : rows) {
        for (const QString &prefix : row.prefixes) {
            if (lower.startsWith(prefix)) {
                // A verse without a number counts as the first: "Strofa" gives "S1", while
                // "Ritornello" stays "R".
                if (number.isEmpty() && row.defaultOne)
                    return row.code + QLatin1Char('1');
                return row.code + number;
            }
        }
    }
    // Whole characters, so no surrogate pair is cut; no white space, which would split the code
    // in the arrangement line.
    QList<uint> code;
    // No known prefix: the first three characters serve as the code and the number is not added,
    // so "Solo 2" gives "SOL".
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
    // In brackets any text that is not blank is a label; without them only the listed words are,
    // with an optional number, so "Coro" is a label and "Coro degli angeli" a lyric.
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
        // The capture keeps the dot but not a final colon, so both spellings are compared. With a
        // number, as in "Rit. 2", the label stays as written.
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

QString oneLine(const QString &text)
{
    // The lines are already trimmed and blank ones are skipped, so the join never puts two spaces
    // together.
    return plainText(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

SongGroup labelGroup(const QString &label)
{
    // The code is one word: the arrangement line splits at spaces.
    static const QRegularExpression named(QStringLiteral("^(.+) \u00B7 ([^ ]+)$"));
    const QRegularExpressionMatch m = named.match(label);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2), {}};
    return {label, abbreviation(label), {}};
}

namespace {

// True when a lyric line, stripped of its leading backslashes, would not read as a lyric.
bool needsEscape(const QString &line)
{
    // Leading backslashes are skipped so that a lyric which already has some gains one more: "[x]"
    // is written "\[x]", and "\[x]" is written "\\[x]". Reading takes one off and gets each back.
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char('\\'))
        ++i;
    const QString rest = line.mid(i);
    return rest.isEmpty() || isLabelLine(rest);
}

} // namespace

QString escaped(const QString &lyricLine)
{
    const QString line = lyricLine.trimmed();
    return needsEscape(line) ? QLatin1Char('\\') + line : lyricLine;
}

bool unescaped(const QString &line, QString *lyric)
{
    // A backslash before ordinary lyrics belongs to the text, so such a line gives false and
    // *lyric is left alone.
    if (!line.startsWith(QLatin1Char('\\')) || !needsEscape(line))
        return false;
    *lyric = line.mid(1);
    return true;
}

QString freeCode(const Song &song, const QString &code)
{
    static const QRegularExpression tail(QStringLiteral("\\d+$"));
    if (!song.group(code))
        return code;
    // One set of the codes taken, so a long run of clashing labels stays linear per group.
    QSet<QString> taken;
    for (const SongGroup &g : song.groups)
        taken.insert(g.abbreviation.toCaseFolded());
    // Counting starts at 2 whatever number the code had: a clashing "S7" becomes "S2" if that is
    // free, and "R" becomes "R2".
    const QString base = QString(code).remove(tail);
    for (int n = 2;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

QString addGroup(Song &song, SongGroup group)
{
    if (group.slides.isEmpty())
        return {};
    // Repeats are looked for before renumbering, since the new code would match no earlier group.
    // The slides must be equal as well as the code, here with case counting.
    for (const SongGroup &g : std::as_const(song.groups)) {
        if (g.abbreviation == group.abbreviation && g.slides == group.slides)
            return g.abbreviation;
    }
    group.abbreviation = freeCode(song, group.abbreviation);
    song.groups << group;
    return song.groups.constLast().abbreviation;
}

} // namespace SongText
