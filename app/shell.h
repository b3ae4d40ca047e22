#pragma once

#include <QByteArrayList>

// The entry function: builds every service in a fixed order, runs the event loop, shuts down.
// Returns the process exit status.
int qMain(int argc, char **argv);

// The entry function with these arguments (the program's name first), as a process start gives them.
inline int qMain(QByteArrayList arguments)
{
    QList<char *> argv;
    for (QByteArray &argument : arguments)
        argv << argument.data();
    argv << nullptr;
    int argc = int(arguments.size());
    return qMain(argc, argv.data());
}
