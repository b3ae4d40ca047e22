#pragma once

// A UI engine that sees the program's own modules, as the program's engine does. Include it in
// one source file per test executable: it pulls in the modules' static registrations.

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

inline void addProgramImports(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

class UiEngine : public QQmlEngine
{
public:
    UiEngine() { addProgramImports(*this); }
};
