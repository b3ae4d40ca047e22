#pragma once

#include <QStringView>

// Keeps the media back end's probing of video hardware off the operator's terminal: Qt 6.4's
// FFmpeg plug-in writes 10 to 20 lines of it per video as plain debug messages, and FFmpeg writes
// its own straight to standard error. FFmpeg's other messages (real decoding errors) go through
// the program's message handling under the category "brevano.decoder". Call once at start,
// before any media player exists.
void quietMediaProbing();

// A line of either kind that only tells how the search for a hardware decoder went.
bool isHardwareProbing(QStringView line);

// Where an X display is set, standard error passes through a relay process started by
// quietMediaProbing(). This gives it back to the terminal, as the program does when it ends:
// false only where the relay was still passing on what the program wrote after two seconds (a
// terminal that takes nothing). Programs the program started keep the relay for as long as they
// hold it, and nobody waits for them.
bool restoreStandardError();
