/*
 * Extracts plain text from RTF in one pass over the bytes. A stack holds one state per open group,
 * telling whether its text is dropped and how many fallback characters follow a Unicode escape; an
 * opening brace copies the top state and a closing one returns to the state before. Hexadecimal
 * escapes wait in pending, and flush must run before other output is added or the characters would
 * change places. Line ends are unified and trimmed last.
 */
#include "importers/propresenter.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace ProPresenter {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The -1 keeps a character that is no digit apart from the digit 0.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString rtfToText(const QByteArray &rtf)
{
    static const QList<QByteArrayView> skipDest = {
        "fonttbl", "colortbl", "expandedcolortbl", "stylesheet", "info",
        "pict", "listtable", "listoverridetable", "generator", "*",
    };

    struct State
    {
        bool skip = false;
        qint32 uc = 1;
    };
    // The bottom state is never popped, so stack.back() is valid even with unbalanced braces.
    std::vector<State> stack(1);

    QString out;
    QByteArray pending;
    qint32 skipCount = 0;
    std::optional<QStringDecoder> decoder;

    // Hexadecimal escapes gather here so that a run of them is decoded together.
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        // Made at the first escape. Where Qt offers no such codec the decoder is invalid and the
        // bytes are taken as Latin-1.
        if (!decoder)
            decoder.emplace("windows-1252");
        if (decoder->isValid())
            out += decoder->decode(pending);
        else
            out += QString::fromLatin1(pending);
        pending.clear();
    };
    // A character that may be the fallback of a Unicode character just written.
    const auto swallow = [&](QChar c) {
        if (skipCount > 0)
            --skipCount;
        else
            out += c;
    };

    const char *d = rtf.constData();
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = d[i];
        // Raw line ends are mere layout in RTF. They do not flush, so a run of escapes may
        // continue on the next line.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '{') {
            flush();
            // Copying the state makes a group nested in a skipped one skipped too.
            stack.push_back(stack.back());
            ++i;
            continue;
        }
        if (c == '}') {
            flush();
            if (stack.size() > 1)
                stack.pop_back();
            ++i;
            continue;
        }
        if (c != '\\') {
            flush();
            if (!stack.back().skip)
                swallow(QChar(uchar(c)));
            ++i;
            continue;
        }

        // A lone backslash at the end stops the scan; the flush after the loop still writes what
        // is pending.
        if (i + 1 >= n)
            break;
        State &group = stack.back();
        const char e = d[i + 1];
        // A backslash before a line end is a paragraph break, like \par.
        if (e == '\r' || e == '\n') {
            flush();
            if (!group.skip)
                out += QLatin1Char('\n');
            i += 2;
            continue;
        }
        if (e == '\'') {
            // Two hexadecimal digits, both inside the input, or the value 0.
            int value = 0;
            if (i + 3 < n) {
                const int high = hexValue(d[i + 2]);
                const int low = hexValue(d[i + 3]);
                // For \'e8 this is 14 * 16 + 8 = 232, which windows-1252 decodes as "è".
                if (high >= 0 && low >= 0)
                    value = high * 16 + low;
            }
            // May step past the end of a cut-off escape; the loop condition then stops the scan.
            i += 4;
            if (!group.skip) {
                if (skipCount > 0)
                    --skipCount;
                else
                    pending.append(char(value));
            }
            continue;
        }
        if (e == '*') {
            // Holds until the closing brace brings back the outer group's state.
            group.skip = true;
            i += 2;
            continue;
        }
        if (e == '\\' || e == '{' || e == '}') {
            flush();
            if (!group.skip)
                swallow(QLatin1Char(e));
            i += 2;
            continue;
        }
        if (e == '~') {
            flush();
            if (!group.skip)
                out += QLatin1Char(' ');
            i += 2;
            continue;
        }

        // A control word, its optional signed parameter and one delimiting space.
        qsizetype j = i + 1;
        while (j < n && isAsciiLetter(d[j]))
            ++j;
        const QByteArrayView word(d + i + 1, j - i - 1);
        qint32 parameter = 0;
        if (j < n && (isDigit(d[j]) || d[j] == '-')) {
            qsizetype k = j + 1;
            while (k < n && isDigit(d[k]))
                ++k;
            bool ok = false;
            parameter = QByteArrayView(d + j, k - j).toInt(&ok);
            // A lone minus or a number too large for 32 bits counts as 0.
            if (!ok)
                parameter = 0;
            j = k;
        }
        // The space belongs to the control word: "a\par b" gives "a" and "b" on two lines, with no
        // blank before the "b".
        if (j < n && d[j] == ' ')
            ++j;
        flush();
        if (skipDest.contains(word)) {
            group.skip = true;
        } else if (!group.skip) {
            if (word == "par" || word == "line") {
                out += QLatin1Char('\n');
            } else if (word == "tab") {
                out += QLatin1Char(' ');
            } else if (word == "uc") {
                group.uc = parameter;
            } else if (word == "u") {
                // RTF writes code units above 32767 as negative numbers: -4051 masks to 61485. A
                // character beyond 16 bits comes as two escapes, whose halves join in the string.
                out += QChar(char16_t(quint32(parameter) & 0xffff));
                // The next characters, plain or escaped, repeat this one for older readers and are
                // swallowed.
                skipCount = group.uc;
            }
        }
        i = j;
    }
    flush();

    // A carriage return that an escape wrote is a line break too, so none is left in the text.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = out.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    // Blank lines inside the text survive; those at its start and end go.
    return lines.join(QLatin1Char('\n')).trimmed();
}

} // namespace ProPresenter
