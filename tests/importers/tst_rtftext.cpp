/*
 * Runs small RTF fragments through ProPresenter::rtfToText, one per table row, and compares the
 * plain text exactly. The rows cover character decoding, the fallback characters after a Unicode
 * escape, groups that give no text, line breaks with their trimming, and damaged input, for which
 * a result is still expected.
 */
#include "common/prodocuments.h"
#include "importers/propresenter.h"

#include <QTest>

class TestRtfText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsToPlainText_data();
    void convertsToPlainText();
};

void TestRtfText::convertsToPlainText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("tables dropped, paragraph kept")
        << ProDocument::rtf("Hello\\par\nWorld") << QStringLiteral("Hello\nWorld");
    QTest::newRow("windows-1252 escape") << QByteArray("caf\\'e9") << QStringLiteral("café");
    // In Windows-1252 these two are curly quotes; read as Latin-1 they would be control
    // characters.
    QTest::newRow("consecutive escapes decode together")
        << QByteArray("\\'93x\\'94") << QStringLiteral("\u201Cx\u201D");
    QTest::newRow("escape digits in upper case")
        << QByteArray("\\'C0\\'E9") << QStringLiteral("Àé");
    QTest::newRow("unicode swallows its fallback")
        << QByteArray("\\u8364?") << QStringLiteral("€");
    // The parameter is a signed 16-bit number: 65536 - 3913 = 61623, which is F0B7.
    QTest::newRow("negative unicode parameter")
        << QByteArray("\\u-3913?") << QStringLiteral("\uF0B7");
    // A whole hex escape counts as one fallback character.
    QTest::newRow("fallback given as an escape")
        << QByteArray("\\u8220\\'93quoted") << QStringLiteral("\u201Cquoted");
    // The space just ends the control word and is not counted. E and U are swallowed and x stays.
    QTest::newRow("uc2 swallows two")
        << QByteArray("{\\uc2\\u8364 EUx}y") << QStringLiteral("€xy");
    QTest::newRow("uc0 swallows nothing")
        << QByteArray("\\uc0\\u8364 E") << QStringLiteral("€E");
    // After the closing brace the count is 1 again, so E goes and UR stays.
    QTest::newRow("uc of the group ends with it")
        << QByteArray("{\\uc2 a}\\u8364 EUR") << QStringLiteral("a€UR");
    QTest::newRow("star group leaves nothing")
        << QByteArray("a{\\*\\generator Cocoa 2.0;}b{\\*\\unknown {nested} text}c")
        << QStringLiteral("abc");
    QTest::newRow("tab is one space") << QByteArray("a\\tab b") << QStringLiteral("a b");
    QTest::newRow("escaped tilde, backslash and braces")
        << QByteArray("a\\~b \\\\ \\{c\\}") << QStringLiteral("a b \\ {c}");
    QTest::newRow("raw line breaks vanish")
        << QByteArray("Hello\nWorld\r\n!") << QStringLiteral("HelloWorld!");
    QTest::newRow("escaped line break is one")
        << QByteArray("Hello\\\nWorld") << QStringLiteral("Hello\nWorld");
    // Each line is trimmed and the outer breaks fall away, but the empty line between the two
    // words is kept.
    QTest::newRow("lines trimmed, empty line kept")
        << QByteArray("\\par  Hello \\par\\par  World \\par") << QStringLiteral("Hello\n\nWorld");
    QTest::newRow("line control word") << QByteArray("a\\line b") << QStringLiteral("a\nb");
    QTest::newRow("underscore and optional hyphen")
        << QByteArray("a\\_b\\-c") << QStringLiteral("a_bc");
    QTest::newRow("formatting words dropped")
        << QByteArray("{\\b\\i\\fs96\\cf2 bold} \\ulnone plain") << QStringLiteral("bold plain");
    QTest::newRow("parameter out of range reads 0")
        << QByteArray("\\uc99999999999 a\\u8364 xb") << QStringLiteral("a€xb");
    QTest::newRow("stray closing brace changes nothing")
        << QByteArray("}}a{\\fonttbl x}b") << QStringLiteral("ab");
    // Skipping lasts until the enclosing group closes; without a group it runs to the end.
    QTest::newRow("font table outside any group drops the rest")
        << QByteArray("before\\fonttbl after") << QStringLiteral("before");
    QTest::newRow("latin-1 bytes without raw line breaks")
        << QByteArray("plain caf\xe9\n text") << QStringLiteral("plain café text");
    QTest::newRow("trailing backslash") << QByteArray("text\\") << QStringLiteral("text");
    QTest::newRow("trailing escape without digits")
        << QByteArray("ab\\'") << QStringLiteral("ab") + QChar(0);
    QTest::newRow("trailing escape with one digit")
        << QByteArray("ab\\'9") << QStringLiteral("ab") + QChar(0);
    // The two characters after the quote are consumed even when they are no hex digits, so "b"
    // remains.
    QTest::newRow("escape with no hex digits reads 0")
        << QByteArray("a\\'zzb") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // A carriage return followed by a line feed is one break, as the single one between b and c
    // shows.
    QTest::newRow("carriage return escape is a line break")
        << QByteArray("a \\'0d b\\'0d\\'0ac") << QStringLiteral("a\nb\nc");
    QTest::newRow("unicode line ends trimmed")
        << QByteArray("a\\u160?\\par\\u8195?b") << QStringLiteral("a\nb");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestRtfText::convertsToPlainText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(ProPresenter::rtfToText(rtf), text);
}

QTEST_GUILESS_MAIN(TestRtfText)
#include "tst_rtftext.moc"
