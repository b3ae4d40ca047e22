#pragma once

#include <QString>

// The Open Media Transport sender. The library is loaded at run time from the application's
// folder only; until it loads with its send functions, network video is not offered.
class OmtSender
{
public:
    // Loads the library on first use; the answer holds for the whole run.
    static bool available();
    // Why the library is not usable ("libomt non trovata", the loader's own text, or
    // "libomt senza le funzioni di invio"); empty when it is.
    static QString libraryError();
};
