#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <random>

namespace TestSupport {

// A song text file as the programs people use save it, made byte by byte here.
struct EncodedSong
{
    QString fileName;
    QByteArray bytes;
    // The text the bytes hold; empty when the file is no text and must be refused.
    QString text;
    // The song it gives: its title and the words of its slides, in order (the song text's quotes
    // straightened, as pasted text's are).
    QString title;
    QStringList words;
};

inline QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Every encoding a song file comes in, and two files named .txt that are not text.
inline QList<EncodedSong> encodedSongs()
{
    QList<EncodedSong> songs;
    const auto add = [&](const char *name, const QByteArray &bytes, const QString &text,
                         const QString &title, const QStringList &words) {
        songs.append({QString::fromLatin1(name), bytes, text, title, words});
    };

    QString text
        = QStringLiteral("Titolo: Perché è così\n\n[Strofa 1]\nCittà della gioia, più forte\n");
    add("utf8.txt", text.toUtf8(), text, QStringLiteral("Perché è così"),
        {QStringLiteral("Città della gioia, più forte")});

    text
        = QStringLiteral("Titolo: Über allen Gipfeln\n\n[Strofa 1]\nGroße Freude, schön und süß\n");
    add("utf8-bom.txt", "\xEF\xBB\xBF" + text.toUtf8(), text, QStringLiteral("Über allen Gipfeln"),
        {QStringLiteral("Große Freude, schön und süß")});

    // Windows Notepad's "Unicode": UTF-16 with its mark and Windows line ends.
    text = QStringLiteral("Titolo: Señor, tú eres mi pastor\r\n\r\n[Strofa 1]\r\n¿Quién como tú? "
                          "Año tras año\r\n");
    add("utf16le.txt", encoded(QStringConverter::Utf16LE, text), text,
        QStringLiteral("Señor, tú eres mi pastor"),
        {QStringLiteral("¿Quién como tú? Año tras año")});
    text = QStringLiteral("Titolo: À toi la gloire\r\n\r\n[Strofa 1]\r\nÔ Ressuscité, à toi la "
                          "victoire\r\n");
    add("utf16be.txt", encoded(QStringConverter::Utf16BE, text), text,
        QStringLiteral("À toi la gloire"), {QStringLiteral("Ô Ressuscité, à toi la victoire")});

    // Notepad's "ANSI": accents, curly quotes, an en and an em dash, the euro sign and an
    // ellipsis, which Windows-1252 puts where Latin-1 has control codes.
    add("windows-1252.txt",
        "Titolo: Citt\xE0 della gioia\r\n\r\n[Strofa 1]\r\n\x93Perch\xE9 \xE8 cos\xEC\x94 \x96 "
        "pi\xF9 forte \x97 5 \x80\x85\r\n",
        QStringLiteral("Titolo: Città della gioia\r\n\r\n[Strofa 1]\r\n“Perché è così” – più forte "
                       "— 5 €…\r\n"),
        QStringLiteral("Città della gioia"),
        {QStringLiteral("\"Perché è così\" – più forte — 5 €…")});

    text = QStringLiteral("Titolo: Coração de irmãos\n\n[Strofa 1]\nGraças a ti, ó Senhor\n");
    add("latin1.txt", text.toLatin1(), text, QStringLiteral("Coração de irmãos"),
        {QStringLiteral("Graças a ti, ó Senhor")});

    // A picture of 2 × 2 pixels.
    add("immagine.txt",
        QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02"
                   "\x00\x00\x00\xFD\xD4\x9As\x00\x00\x00\x12IDATx\x9C"
                   "c\xF8\xCF\xC0\xC0\xD0\xF0"
                   "\x9F\x01"
                   "B\x01\x00!r\x04\xFDSU\xA6w\x00\x00\x00\x00IEND\xAE"
                   "B`\x82",
                   75),
        {}, {}, {});

    QByteArray data(4096, Qt::Uninitialized);
    std::mt19937 random(114);
    for (char &byte : data)
        byte = char(random() & 0xFF);
    add("dati.txt", data, {}, {}, {});
    return songs;
}

} // namespace TestSupport
