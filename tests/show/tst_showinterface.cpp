/*
 * Checks that a QML document can use the controller as the singleton Show: bind to its properties,
 * write them, call its methods and hear its signals. A small document is compiled from a string
 * inside an engine that is tied to one controller, and the tests call the functions of that
 * document from C++. One test follows a mode change and two exports through it; the other lists
 * the controller's members from its meta-object and asks the document which of them it cannot see.
 */
#include "common/uiengine.h"
#include "show/showcontroller.h"

#include "common/editrig.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace TestSupport;

namespace {

// A document of the UI module as later documents use Show: bound to a property, written,
// called with a short form, and listened to.
const char *document = R"(
import QtQml
import Quorvella

QtObject {
    property string mode: Show.mode
    property int songCount: Show.songs.count
    property var messages: []
    property Connections watch: Connections {
        target: Show
        function onMessage(text) { messages.push(text) }
    }

    function goLive() { Show.mode = "diretta" }
    function exportNothing() { return Show.exportSongs([], "pdf", "libro") }
    function exportBook(url) { return Show.exportSongs(Show.scalettaSongIds(), "pdf", url) }
    function undefinedProperties(names) {
        return names.filter(function(name) { return Show[name] === undefined })
    }
    function missingFunctions(names) {
        return names.filter(function(name) { return typeof Show[name] !== "function" })
    }
}
)";

// The document made by a UI engine whose Show is the given controller, for as long as it lives.
struct UiDocument
{
    // The static instance must be set before create(), because the document's bindings read Show
    // while it is being made. As that pointer is shared, two of these must not live at once. On
    // failure the object stays null and the error text tells why.
    explicit UiDocument(ShowController &show)
    {
        ShowController::s_instance = &show;
        QQmlComponent component(&engine);
        component.setData(document, QUrl(QStringLiteral("qrc:/qt/qml/Quorvella/Prova.qml")));
        object.reset(component.create());
        error = component.errorString();
    }
    ~UiDocument() { ShowController::s_instance = nullptr; }
    explicit operator bool() const { return bool(object); }
    QObject *get() const { return object.get(); }
    QObject *operator->() const { return object.get(); }

    // Declared before the object so that it is destroyed after it: a QML object must not outlive
    // its engine.
    UiEngine engine;
    QScopedPointer<QObject> object;
    QString error;
};

} // namespace

class TestShowInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void uiDocumentReadsCallsAndListens();
    void everyMemberIsReachable();
};

void TestShowInterface::initTestCase()
{
    // A default-constructed QSettings finds its store by these names, so they are set before a
    // controller is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Brevano"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevano"));
}

void TestShowInterface::uiDocumentReadsCallsAndListens()
{
    EditRig f;
    ShowController &show = f.controller();
    UiDocument ui(show);
    QVERIFY2(ui, qPrintable(ui.error));

    QCOMPARE(ui->property("mode").toString(), QStringLiteral("prepara"));
    QCOMPARE(ui->property("songCount").toInt(), 1);

    QSignalSpy modeChanged(&show, &ShowController::modeChanged);
    QVERIFY(QMetaObject::invokeMethod(ui.get(), "goLive"));
    QCOMPARE(show.mode(), QStringLiteral("diretta"));
    QCOMPARE(modeChanged.size(), 1);
    QCOMPARE(ui->property("mode").toString(), QStringLiteral("diretta"));

    QVariant result;
    // QML functions without declared types take and return QVariant, so the C++ side has to pass
    // exactly that type for the call to be found.
    QVERIFY(QMetaObject::invokeMethod(ui.get(), "exportNothing", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toString(), QString());
    // The target has no suffix; the export adds it and reports libro.pdf.
    const QString url = QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("libro"))).toString();
    QVERIFY(QMetaObject::invokeMethod(ui.get(), "exportBook", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, url)));
    QCOMPARE(result.toString(), QStringLiteral("PDF pronto: libro.pdf (1 canzoni)"));
    // The empty export returned an empty string and yet sent a message. The successful one sent
    // the same text that it returned.
    QCOMPARE(ui->property("messages").toStringList(),
             (QStringList{QStringLiteral("Nessuna canzone da esportare"), result.toString()}));
}

void TestShowInterface::everyMemberIsReachable()
{
    EditRig f;
    UiDocument ui(f.controller());
    QVERIFY2(ui, qPrintable(ui.error));

    const QMetaObject &meta = ShowController::staticMetaObject;
    QStringList properties;
    // Starting at the offset leaves out what QObject itself declares. The methods below do the
    // same.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << QString::fromLatin1(meta.property(i).name());
    QStringList methods;
    // This name compiles only where Qt's keyword macros are switched off, since slots is otherwise
    // a macro.
    QStringList slots;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot)
            slots << QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Signal)
            methods << QString::fromLatin1(method.name());
    }
    // Pins the number of properties: adding or removing one means changing it here. The next line
    // demands that callable members are invokable methods and not slots.
    QCOMPARE(properties.size(), 35);
    QCOMPARE(slots, QStringList());

    QVariant undefinedOnes;
    // Only undefined counts as missing, so a property that is null or empty passes.
    QVERIFY(QMetaObject::invokeMethod(ui.get(), "undefinedProperties",
                                      Q_RETURN_ARG(QVariant, undefinedOnes),
                                      Q_ARG(QVariant, properties)));
    QCOMPARE(undefinedOnes.toStringList(), QStringList());
    QVariant missing;
    // Signals are in the list too, because QML sees a signal as a function that can be called.
    QVERIFY(QMetaObject::invokeMethod(ui.get(), "missingFunctions", Q_RETURN_ARG(QVariant, missing),
                                      Q_ARG(QVariant, methods)));
    QCOMPARE(missing.toStringList(), QStringList());
}

QTEST_MAIN(TestShowInterface)
#include "tst_showinterface.moc"
