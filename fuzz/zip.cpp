// ZIP archives: a refused archive names one of the seven reasons and hands out nothing; an
// accepted one hands out each entry whole or not at all, and never more than 1 GiB in all.
#include "fuzzcheck.h"
#include "importers/zipreader.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace {

const QString &inputPath()
{
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    static const QString path = [] {
        const QString p
            = QDir::tempPath() + QStringLiteral("/brevano-fuzz-zip-%1.zip").arg(getpid());
        std::atexit([] { QFile::remove(inputPath()); });
        return p;
    }();
    return path;
}

// Five refusals are fixed texts and must match in full; the other two go on after the colon, so
// only their start is compared.
bool knownRefusal(const QString &error)
{
    static const QStringList whole{QStringLiteral("file non leggibile"),
                                   QStringLiteral("non è uno zip"),
                                   QStringLiteral("zip non leggibile (o ZIP64)"),
                                   QStringLiteral("directory dello zip rovinata"),
                                   QStringLiteral("contenuto dello zip troppo grande")};
    return whole.contains(error) || error.startsWith(QStringLiteral("zip64 non supportato: "))
           || error.startsWith(QStringLiteral("file troppo grande dentro lo zip: "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        // Truncating removes the tail of a longer input before this one, and the block closes the
        // file before the reader opens it.
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            FuzzCheck::broken("cannot write the input file", inputPath());
    }
    ZipReader zip(inputPath());
    if (!zip.ok) {
        if (!knownRefusal(zip.error))
            FuzzCheck::broken("a refusal with an unknown text", zip.error);
        // A refused archive may still list entries it read before the refusal, so each one is
        // asked for.
        for (auto it = zip.entries.cbegin(); it != zip.entries.cend(); ++it) {
            if (!zip.fileData(it.key()).isEmpty())
                FuzzCheck::broken("a refused archive handed out an entry", it.key());
        }
        // Checked after the requests above, so that they are covered as well.
        if (zip.extracted != 0)
            FuzzCheck::broken("a refused archive counted bytes");
        return 0;
    }
    if (!zip.error.isEmpty())
        FuzzCheck::broken("an accepted archive carries an error", zip.error);
    // The first round unpacks the entries and the second asks for the same ones again, when the
    // total must stay where the first round left it.
    for (int round = 0; round < 2; ++round) {
        const qint64 before = zip.extracted;
        for (auto it = zip.entries.cbegin(); it != zip.entries.cend(); ++it) {
            const QByteArray bytes = zip.fileData(it.key());
            // Empty bytes pass, since they stand for a refused entry as well as for one of length
            // zero. An entry declared as 100 bytes may give 100 or none, but not 60.
            if (!bytes.isEmpty() && bytes.size() != qint64(it->uncompressed))
                FuzzCheck::broken(
                    "an entry came out at another size than declared",
                    it.key() + QStringLiteral(": %1 of %2").arg(bytes.size()).arg(it->uncompressed));
            if (zip.extracted > ZipReader::archiveLimit)
                FuzzCheck::broken("more than 1 GiB handed out");
        }
        // Entries read again are not counted again.
        if (round == 1 && zip.extracted != before)
            FuzzCheck::broken("a repeated read was counted");
    }
    return 0;
}
