#include "app/shell.h"

#include <QtQml/qqmlextensionplugin.h>

// The UI modules live inside the program: their registrations run before main.
Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

int main(int argc, char **argv)
{
    return qMain(argc, argv);
}
