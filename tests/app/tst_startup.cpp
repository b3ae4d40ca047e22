// The whole start-up, in this process: the entry function runs with the outputs in a window,
// and once its event loop runs, the checks below look at what it built and then quit through
// the director window, as an operator would.

#include "app/framepacer.h"
#include "audio/audioservice.h"
#include "audio/timerservice.h"
#include "model/savewatch.h"
#include "output/liveinputs.h"
#include "output/networkoutputs.h"
#include "output/perfmeter.h"
#include "output/settingscontroller.h"
#include "remote/remoteserver.h"
#include "remote/updateservice.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include "common/entryrun.h"
#include "common/uiengine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

QStringList failures;
bool inspected = false;

// What the UI engine said about the documents: a clean start says nothing at all.
QStringList qmlWarnings;
QtMessageHandler passOn = nullptr;

void noteQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg
        && (category == QLatin1String("qml") || category == QLatin1String("js")
            || category.startsWith(QLatin1String("qt.qml")) || message.contains(QLatin1String(".qml"))))
        qmlWarnings << message;
    if (passOn)
        passOn(type, context, message);
}

void check(bool ok, const QString &what)
{
    if (!ok)
        failures << what;
}

QQuickWindow *windowTitled(const QString &title)
{
    return qobject_cast<QQuickWindow *>(TestSupport::topLevelTitled(title));
}

void checkSingletons(QQmlEngine *engine)
{
    const QList<QPair<QString, QObject *>> expected{
        {QStringLiteral("Live"), LiveState::s_instance},
        {QStringLiteral("Salvataggi"), SaveWatch::s_instance},
        {QStringLiteral("Show"), ShowController::s_instance},
        {QStringLiteral("Settings"), SettingsController::s_instance},
        {QStringLiteral("Inputs"), LiveInputs::s_instance},
        {QStringLiteral("Timers"), TimerService::s_instance},
        {QStringLiteral("Audio"), AudioService::s_instance},
        {QStringLiteral("Telecomando"), RemoteServer::s_instance},
        {QStringLiteral("Perf"), PerfMeter::s_instance},
        {QStringLiteral("Aggiornamenti"), UpdateService::s_instance},
        {QStringLiteral("Rete"), NetworkOutputs::s_instance},
    };
    QStringList names;
    for (const auto &entry : expected)
        names << entry.first;
    QQmlComponent component(engine);
    component.setData(("import QtQml\nimport Quorvella\nQtObject { property var all: ["
                       + names.join(QStringLiteral(", ")) + "] }\n")
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/prova/Singoli.qml")));
    QScopedPointer<QObject> probe(component.create());
    check(!probe.isNull(), QStringLiteral("singleton probe: ") + component.errorString());
    if (!probe)
        return;
    const QVariantList seen = probe->property("all").toList();
    for (int i = 0; i < expected.size(); ++i) {
        QObject *object = i < seen.size() ? seen.at(i).value<QObject *>() : nullptr;
        check(expected.at(i).second && object == expected.at(i).second,
              expected.at(i).first + QStringLiteral(" is not the service the start-up built"));
    }
}

void quitThroughTheDirectorWindow(QQuickWindow *control)
{
    // A bare quit request is held back and turned into the question, once per request; the
    // window still shows a single sheet.
    QCoreApplication::quit();
    QCoreApplication::quit();
    QCoreApplication::processEvents();
    QObject *sheet = control->findChild<QObject *>(QStringLiteral("quitDialog"));
    check(sheet && sheet->property("visible").toBool(), QStringLiteral("no quit sheet"));
    check(!control->property("quitConfirmed").toBool(), QStringLiteral("quit confirmed by itself"));
    // BREVANO_SHOTS=<folder> keeps a picture of the window with its sheet, to look at.
    const QString shots = qEnvironmentVariable("BREVANO_SHOTS");
    if (!shots.isEmpty()) {
        QTest::qWait(300);
        control->grabWindow().save(shots + QStringLiteral("/regia-uscita.png"));
    }
    QMetaObject::invokeMethod(control, "quitNow");
}

// Each frame the director window made ready: its height and whether its content was in it. Noted
// on the render thread while the GUI thread waits for the frame.
struct SyncedFrame
{
    int height;
    bool content;
};
QMutex syncedLock;
QList<SyncedFrame> syncedFrames;

void noteFrames(QQuickWindow *control)
{
    QQuickItem *rail = control->findChild<QQuickItem *>(QStringLiteral("rail"));
    QObject::connect(control, &QQuickWindow::afterSynchronizing, control, [control, rail] {
        const QMutexLocker locker(&syncedLock);
        syncedFrames.append({qRound(control->contentItem()->height()), rail && rail->isVisible()});
    }, Qt::DirectConnection);
}

// The director window first shows as a strip of its ground, grows to its size, and only then
// takes its content, in steps: no frame drawn while the window is a strip holds content, and the
// window ends whole.
void checkFirstFrames(QQuickWindow *control)
{
    const QMutexLocker locker(&syncedLock);
    check(!syncedFrames.isEmpty(), QStringLiteral("no frame made ready"));
    if (syncedFrames.isEmpty())
        return;
    check(syncedFrames.first().height < 900 && !syncedFrames.first().content,
          QStringLiteral("first frame %1 high, content %2")
              .arg(syncedFrames.first().height)
              .arg(syncedFrames.first().content));
    for (const SyncedFrame &frame : std::as_const(syncedFrames)) {
        if (frame.height < 900 && frame.content)
            failures << QStringLiteral("content in a frame %1 high").arg(frame.height);
    }
    check(syncedFrames.last().height == 900 && syncedFrames.last().content,
          QStringLiteral("last frame %1 high, content %2")
              .arg(syncedFrames.last().height)
              .arg(syncedFrames.last().content));
    check(control->property("drawStep") == control->property("drawSteps"),
          QStringLiteral("content steps stopped at %1").arg(control->property("drawStep").toInt()));
    // The texts' shadows, held back while the first rows come in, are there at the end.
    QObject *board = control->findChild<QObject *>(QStringLiteral("board"));
    check(board && board->property("shadowsShown").toBool(), QStringLiteral("board without shadows"));
}

// The last step is in a frame made ready and the shadows have come.
bool settled(QQuickWindow *control)
{
    if (control->property("drawStep").toInt() < control->property("drawSteps").toInt())
        return false;
    QObject *board = control->findChild<QObject *>(QStringLiteral("board"));
    if (!board || !board->property("shadowsShown").toBool())
        return false;
    const QMutexLocker locker(&syncedLock);
    return !syncedFrames.isEmpty() && syncedFrames.last().height == 900
           && syncedFrames.last().content;
}

void inspect()
{
    // A sanitized start-up on a busy machine takes its time; one that never gets there is caught.
    static const QDeadlineTimer deadline(60000);
    QQuickWindow *control = windowTitled(QStringLiteral("Brevano"));
    if (!control) {
        if (!deadline.hasExpired()) {
            QTimer::singleShot(50, inspect);
            return;
        }
        failures << QStringLiteral("no director window");
        QCoreApplication::exit(3);
        return;
    }
    inspected = true;
    // The content comes in steps, one a frame.
    if (!settled(control) && !deadline.hasExpired()) {
        QTimer::singleShot(50, inspect);
        return;
    }
    checkFirstFrames(control);

    QQuickWindow *audience = windowTitled(QStringLiteral("Brevano · Pubblico"));
    check(audience, QStringLiteral("no audience window"));
    if (audience) {
        check(audience->isVisible(), QStringLiteral("audience window hidden"));
        check(audience->size() == QSize(1280, 720),
              QStringLiteral("audience window is %1x%2")
                  .arg(audience->width())
                  .arg(audience->height()));
        check(audience->property("showStats").toBool() == false, QStringLiteral("showStats"));
    }
    for (const QString &title : {QStringLiteral("Brevano · Palco"), QStringLiteral("Brevano · Regia")}) {
        QQuickWindow *window = windowTitled(title);
        check(window && !window->isVisible(), title + QStringLiteral(" should exist and be off"));
    }
    // Every window shown paces its frames, so the GUI thread never waits for one being drawn.
    for (QQuickWindow *window : {control, audience}) {
        if (window) {
            check(window->findChild<QObject *>(QLatin1String(FramePacer::kName),
                                               Qt::FindDirectChildrenOnly),
                  window->title() + QStringLiteral(" without a frame pacer"));
        }
    }
    check(control->width() == 1440 && control->height() == 900, QStringLiteral("director size"));
    checkSingletons(qmlEngine(control));
    quitThroughTheDirectorWindow(control);
}

// Starts noting the director window's frames as it is shown, before its first frame.
class ShowWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = qobject_cast<QQuickWindow *>(object);
            if (window && window->title() == QLatin1String("Brevano") && !m_noted) {
                m_noted = true;
                noteFrames(window);
            }
        }
        return false;
    }

private:
    bool m_noted = false;
};

void whenTheLoopRuns()
{
    // The program may make a plain core application first, for its command line.
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new ShowWatch(app));
    QTimer::singleShot(0, inspect);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheLoopRuns)

int main(int, char **)
{
    QTemporaryDir library;
    passOn = qInstallMessageHandler(noteQmlWarnings);
    const int status = TestSupport::runEntryFunction(
        {"brevano", "--finestra", "--dimensione", "1280x720", "--libreria", library.path().toUtf8()});
    qInstallMessageHandler(passOn);
    for (const QString &warning : std::as_const(qmlWarnings))
        failures << QStringLiteral("QML warning: ") + warning;
    for (const QString &failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
    const bool ok = status == 0 && inspected && failures.isEmpty();
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
