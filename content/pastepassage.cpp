/*
 * Turns pasted text into a passage block: the text is cleaned, a first line that reads as a
 * reference sets title, chapter and starting verse, and the rest is cut at the numbers found in
 * it. Each number closes the verse before it and opens the next. The element is assembled only
 * once at least one verse has text.
 */
#include "content/pastepassage.h"

#include "content/biblelibrary.h"
#include "content/songimport.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"

#include <QRegularExpression>

namespace {

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool PastePassage::parse(const QString &text, const QString &defaultVersion, EventElement *element,
                         QString *error)
{
    // Without the Unicode option \d and \s stay ASCII-only.
    static const QRegularExpression refRe(QStringLiteral(
        "^((?:[1-3]\\s?)?[A-Za-zÀ-ÿ]+\\.?)\\s+(\\d+)[:,.](\\d+)(?:\\s*[-–]\\s*(\\d+))?\\s*"
        "([A-Za-z][A-Za-z0-9.]*)?$"));
    // One to three digits count as a verse number at the start or after white space, with white
    // space and more text behind: "16 Dio" matches, "16Dio" and "2000 anni" do not.
    static const QRegularExpression numRe(QStringLiteral("(?:^|\\s)(\\d{1,3})\\s+(?=\\S)"));

    const QString t = SongImport::plainText(text);
    if (t.isEmpty()) {
        fail(error, tr("Negli appunti non c'è testo"));
        return false;
    }

    QString title = tr("Passo incollato");
    QString version = defaultVersion;
    int firstVerse = 1;
    int chapter = 0;
    QString body = t;

    const qsizetype lineEnd = t.indexOf(QLatin1Char('\n'));
    // With a single line lineEnd is -1, and left(-1) gives the whole text.
    const QRegularExpressionMatch ref = refRe.match(t.left(lineEnd));
    if (ref.hasMatch()) {
        const QString typed = ref.captured(1);
        const BibleBook *book = BibleLibrary::findBook(typed, QString());
        title = book ? book->name : typed;
        chapter = ref.captured(2).toInt(); // 0 when it does not fit
        firstVerse = ref.captured(3).toInt();
        if (!ref.capturedView(5).isEmpty())
            version = ref.captured(5);
        body = lineEnd < 0 ? QString() : t.mid(lineEnd + 1).trimmed();
    }

    QList<Verse> verses;
    auto add = [&verses](int n, QStringView piece) {
        const QString simple = piece.toString().simplified();
        if (!simple.isEmpty())
            verses.append(Verse{n, simple});
    };
    int previous = firstVerse;
    qsizetype position = 0;
    bool any = false;
    QRegularExpressionMatchIterator it = numRe.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Text ahead of the first number belongs to the starting verse: after "3:16", the body
        // "Dio ha 17 Infatti" gives verse 16 "Dio ha" and verse 17 "Infatti".
        if (any || m.capturedStart(0) > 0)
            add(previous, QStringView(body).mid(position, m.capturedStart(0) - position));
        previous = m.captured(1).toInt();
        position = m.capturedEnd(0);
        any = true;
    }
    // The last verse has no number after it to close it; a body without numbers becomes one verse
    // here.
    add(previous, QStringView(body).mid(position));

    if (verses.isEmpty()) {
        fail(error, tr("Non trovo versetti nel testo incollato"));
        return false;
    }

    QString titolo = title;
    // The range comes from the verses found, not from the typed one. SlideBuilder reads the
    // chapter back out of this "book 3,16-17" form, so the space and the comma must stay.
    if (chapter >= 1) {
        const int from = verses.first().n;
        const int to = verses.last().n;
        titolo = title + QLatin1Char(' ') + QString::number(chapter) + QLatin1Char(',')
                 + QString::number(from);
        if (from != to)
            titolo += QLatin1Char('-') + QString::number(to);
    }

    EventElement passage;
    passage.uid = newId();
    passage.tipo = BlockKinds::passage;
    passage.templ = TemplateIds::bible;
    passage.titolo = titolo;
    passage.versione = version;
    passage.versetti = verses;
    if (element)
        *element = passage;
    return true;
}
