#pragma once

// The program's own entry function run inside a test process, and the windows it shows.

#include "app/shell.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <utility>

namespace TestSupport {

// Runs the entry function with these arguments (the program name first) and returns its status.
inline int runEntryFunction(QByteArrayList arguments)
{
    return qMain(std::move(arguments));
}

// The top-level window with exactly this title, or null.
inline QWindow *topLevelTitled(const QString &title)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->title() == title)
            return window;
    }
    return nullptr;
}

} // namespace TestSupport
