// OSIS Bible files: any file loads in reasonable time, and every chapter it holds answers a
// lookup with exactly the verses the file gave it.
#include "content/biblelibrary.h"
#include "fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The OSIS id's book entry in the library's own language; null for an unknown id.
const BibleBook *bookOf(const BibleLibrary &lib, const QString &osis)
{
    for (const BibleBook &book : BibleLibrary::books(lib.language)) {
        if (book.osis == osis)
            return &book;
    }
    return nullptr;
}

void checkChapter(const BibleLibrary &lib, const QString &chapterKey, int count)
{
    const qsizetype dot = chapterKey.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || count < 1)
        return;
    const QString chapter = chapterKey.mid(dot + 1);
    bool ok = false;
    if (QString::number(chapter.toInt(&ok)) != chapter || !ok)
        return;
    const BibleBook *book = bookOf(lib, chapterKey.left(dot));
    if (!book)
        return;

    const Passage p = lib.lookup(book->name + QLatin1Char(' ') + chapter);
    if (!p.book || p.book->osis != book->osis)
        return; // another book's name matched first
    if (!p.error.isEmpty())
        FuzzCheck::broken("a chapter of the file is not found",
                          chapterKey + QLatin1Char(' ') + p.error);
    QList<Verse> expected;
    for (int v = 1; v <= count; ++v) {
        const QString text = lib.verses.value(chapterKey + QLatin1Char('.') + QString::number(v));
        if (!text.isEmpty())
            expected.append(Verse{v, text});
    }
    if (p.verses != expected || p.ok != !expected.isEmpty())
        FuzzCheck::broken("a chapter lookup gives other verses than the file", chapterKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bibbia.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        FuzzCheck::broken("the scratch file cannot be written", path);
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    BibleLibrary lib;
    lib.loadOsis(path, QStringLiteral("Fuzz"));
    for (auto it = lib.counts.cbegin(); it != lib.counts.cend(); ++it)
        checkChapter(lib, it.key(), it.value());
    return 0;
}
