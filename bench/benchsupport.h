#pragma once

#include "model/records.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// What every benchmark program shares: its options, the clock, its one line of JSON, and the
// generator of test libraries.
namespace Bench {

// "--name value" options of the command line; a missing option gives the fallback.
class Options
{
public:
    explicit Options(const QStringList &arguments);
    // The arguments of main, before any application exists.
    Options(int argc, char **argv);
    QString text(const QString &name, const QString &fallback = {}) const;
    int number(const QString &name, int fallback) const;
    bool flag(const QString &name) const;

private:
    QStringList m_arguments;
};

// The program's options, with the settings every program shares applied: names that keep it
// away from the user's own settings, and the collation locale ("--locale", Italian by default)
// the song list is sorted with.
Options prepare(const QCoreApplication &app);
// The offscreen platform, for the programs that lay text out; before the application is made.
void preparePlatform();
// Prints a failure under the program's name.
void fail(const QString &reason);

// Milliseconds one call takes.
double timeMs(const std::function<void()> &work);
// The median of several calls, for figures that are measured again and again.
double medianMs(int runs, const std::function<void()> &work);
// Rounded to a tenth of a microsecond, so the JSON stays readable.
double rounded(double ms);

// A 5 ms precise timer on the GUI thread and the longest gap between its ticks since start().
class GapTicks
{
public:
    GapTicks();
    void start();
    // The gap under way counts too: the one that ends with what was waited for.
    double longestMs() const { return qMax(m_longestMs, m_gap.nsecsElapsed() / 1e6); }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_gap;
    double m_longestMs = 0;
};

// Prints the object as one compact JSON line on standard output.
void print(const QJsonObject &result);

// Song texts in the plain-text format, with realistic lengths and accented words; the same seed
// always gives the same songs.
QStringList songTexts(int count, quint32 seed);

// Verses of running text numbered from first, as a pasted passage holds them.
QList<Verse> passageVerses(int first, int count, quint32 seed);

// What the generator puts in a library.
struct LibrarySpec
{
    int songs = 1000;
    int events = 200;
    // Puts a Bible reference into the first rundown of every event, so opening one needs a Bible.
    bool bibleFirst = false;
    quint32 seed = 46;
};

// The spec of "--songs", "--events" and "--bible-first".
LibrarySpec librarySpec(const Options &options);

// Writes a library of generated songs and events into an empty folder: every event has songs,
// a pasted passage and free text; Bible references sit in the later rundowns unless bibleFirst.
// The event with the id "evento-0000" is the most recently modified one. False on a failed write.
bool generateLibrary(const QString &root, const LibrarySpec &spec, QString *error);

// The library of "--library", or a generated one in a temporary folder from "--songs" and
// "--events" (and "--bible-first") that is removed at exit. Empty on failure, which is printed.
QString libraryFor(const Options &options);

// Something like a photograph: soft gradients with grain, which compresses the way photos do.
// The same index always gives the same picture.
QImage photo(int index, const QSize &size);

} // namespace Bench
