// Writes a test library: bench_generate --out DIR [--songs N] [--events M] [--bible-first]
#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>

// Checks the target folder, has the shared generator fill it under the clock and reports the
// counts, path and time; exit status 2 means a refused --out and 1 a failed write.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Options options = Bench::prepare(app);

    const QString out = options.text(QStringLiteral("out"));
    // The empty name is tested first because QDir takes it as the current folder; a folder that
    // does not exist yet passes.
    if (out.isEmpty() || (QDir(out).exists() && !QDir(out).isEmpty())) {
        Bench::fail(QStringLiteral("--out must name a new or empty folder"));
        return 2;
    }
    const Bench::LibrarySpec spec = Bench::librarySpec(options);

    QString error;
    bool ok = false;
    const double ms = Bench::timeMs(
        [&] { ok = Bench::generateLibrary(QDir(out).absolutePath(), spec, &error); });
    if (!ok) {
        Bench::fail(error);
        return 1;
    }
    Bench::print({{"bench", "generate"},
                  {"songs", spec.songs},
                  {"events", spec.events},
                  {"bibleFirst", spec.bibleFirst},
                  {"library", QDir(out).absolutePath()},
                  {"ms", Bench::rounded(ms)}});
    return 0;
}
