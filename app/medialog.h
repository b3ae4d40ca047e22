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
