// The canvas editor: the program's own entry function (--finestra) on a new library, offscreen
// with the software renderer; then a window holding a canvas editor of 100 elements (50 texts)
// whose owner writes every emitted list back, as the editors do, and one element dragged across
// the canvas by the mouse, one pointer movement a frame.
// bench_editors [--moves 120]
#include "app/shell.h"
#include "bench/benchsupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

// Runs the whole program in this process and measures it from inside. main sets the options and
// environment and hands over to qMain; a startup hook then polls for the director window and
// starts measure, which times the drag in a window of its own and afterwards typing in the
// director's slide editor. Each timed step sends its event directly, then spins the event loop in
// nextFrame until the counters filled by watchFrames show a swap. Those counters are shared, so
// one window is watched at a time, and measure leaves only through finish.
Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

QElapsedTimer benchClock;
int moves = 120;
int keys = 60;
QQuickWindow *director = nullptr;
QQuickWindow *canvasWindow = nullptr;

// Times of the last frame begun and the last one swapped, on benchClock; swaps only grows, so a
// waiter compares it with the value it noted before.
struct FrameClock
{
    qint64 beginNs = 0;
    qint64 swappedNs = 0;
    int swaps = 0;
} frames;

// The canvas editor's owner: it writes every list back and counts them.
const char *const editorWindow = R"(
import QtQuick
import Quorvella

Window {
    property alias editor: editor
    property int emitted: 0
    width: 1600
    height: 900
    visible: true

    CanvasEditor {
        id: editor
        anchors.fill: parent
        onEdited: list => {
            emitted += 1
            editor.elements = list
        }
    }
}
)";

// 100 elements, 50 of them texts of two lines; the dragged rectangle is the last.
const char *const elementsScript = R"(
(function () {
    const list = []
    for (let i = 0; i < 99; ++i) {
        const x = 40 + (i % 10) * 185, y = 30 + Math.floor(i / 10) * 100
        if (i % 2 === 0)
            list.push({ tipo: "testo", nome: "Testo " + i, contenuto: "Grazia infinita\nriga " + i,
                        x: x, y: y, w: 170, h: 90, max: 40, min: 12, colore: "#FFFFFF" })
        else
            list.push({ tipo: i % 3 === 0 ? "ellisse" : "rettangolo", x: x, y: y, w: 170, h: 90,
                        colore: "#0C4A5E", opacita: 0.8, raggio: 12 })
    }
    list.push({ tipo: "rettangolo", nome: "Trascinato", x: 200, y: 400, w: 400, h: 200,
                colore: "#F2C14E" })
    editor.elements = list
    editor.sel = [99]
    editor.resetHistory()
    return list.filter(e => e.tipo === "testo").length
})()
)";

// Runs the script in the QML context that scope belongs to, which is how names such as slideEditor
// resolve. An error is printed but not reported back: the caller gets an invalid value, which
// reads as 0 or false.
QVariant evaluate(QObject *scope, const QString &script)
{
    QQmlExpression expression(qmlContext(scope), scope, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        Bench::fail(expression.error().toString());
    return value;
}

// Spins until the next picture is out; false after a second without one.
bool nextFrame(QQuickWindow *window = canvasWindow)
{
    // Noted before update(), so that the swap it asks for is counted. The default window is looked
    // up at each call, so it follows canvasWindow as that changes.
    const int before = frames.swaps;
    QElapsedTimer waited;
    waited.start();
    window->update();
    while (frames.swaps == before && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return frames.swaps != before;
}

void settle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void watchFrames(QQuickWindow *window)
{
    // Direct connections run the lambdas at the moment the signal is emitted; a queued one would
    // stamp the time the event loop got to it.
    QObject::connect(window, &QQuickWindow::beforeFrameBegin, window,
                     [] { frames.beginNs = benchClock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        frames.swappedNs = benchClock.nsecsElapsed();
        ++frames.swaps;
    }, Qt::DirectConnection);
}

void send(QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, at, canvasWindow->mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvasWindow, &event);
}

// Nearest rank on a sorted copy. Of 120 values, 0.95 gives ceil(114) - 1 = index 113, 0.5 gives
// index 59 and 1.0 the last, the longest; an empty list gives 0.
double percentile(QList<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0.0;
    const qsizetype index = std::max<qsizetype>(0, qsizetype(std::ceil(fraction * values.size())) - 1);
    return values[std::min(index, values.size() - 1)];
}

// A song of 40 slides in the open rundown, its first slide in the director window's slide editor
// with the keyboard in the text field; the field holds `line` first.
const char *const openEditorScript = R"(
(function (line) {
    let text = "Titolo: Quaranta\n\n[Strofa 1]\n"
    for (let i = 0; i < 40; ++i)
        text += "Riga " + (i + 1) + " della canzone\nche continua qui\n\n"
    const id = Show.createSong("Quaranta", text)
    Show.addSong(id)
    const key = Show.slides.get(0).key
    if (line !== "")
        Show.editSlide(Show.currentUid, key, line, {})
    slideEditor.show(Show.currentUid, key)
    return Show.slides.count
})
)";

// Walks the visual children of the editor's canvas with a stack until it meets the item named
// textEdit. The cursor goes to the end, so typed letters follow the existing text; false means no
// such item or no focus.
const char *const focusFieldScript = R"(
(function () {
    const stack = [slideEditor.canvas]
    while (stack.length > 0) {
        const item = stack.pop()
        if (item.objectName === "textEdit") {
            item.forceActiveFocus()
            item.cursorPosition = item.length
            return item.activeFocus
        }
        for (let i = 0; i < item.children.length; ++i)
            stack.push(item.children[i])
    }
    return false
})()
)";

// Milliseconds from each key's event to the picture that shows it, one key a frame.
QList<double> typeInto(const QString &line, int *slides)
{
    // The script is a function, called by the appended argument. line lands unescaped between the
    // quotes, so it must hold no quote, backslash or line break; the two calls pass an empty line
    // and a run of the letter a.
    const QVariant count = evaluate(director, QString::fromUtf8(openEditorScript)
                                                  + QStringLiteral("(\"%1\")").arg(line));
    *slides = count.toInt();
    settle(800);
    if (!evaluate(director, QString::fromUtf8(focusFieldScript)).toBool()) {
        Bench::fail(QStringLiteral("the slide editor's text field took no keys"));
        return {};
    }
    // Draws what opening and focusing left pending, so the first key is not charged for it.
    nextFrame(director);
    QList<double> keyMs;
    const QString letters = QStringLiteral("grazia e pace ");
    for (int i = 0; i < keys; ++i) {
        const QChar c = letters.at(i % letters.size());
        // Right for a to z and space only: g is 6 past a and becomes Key_A + 6, which is Key_G.
        // After 14 characters the phrase starts again.
        const int code = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'a');
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(director, &press);
        QCoreApplication::sendEvent(director, &release);
        const double changeMs = double(clock.nsecsElapsed()) / 1e6;
        if (!nextFrame(director)) {
            Bench::fail(QStringLiteral("no picture after a key"));
            return {};
        }
        // Handling time plus drawing time, without the wait in the event loop between them: 3 ms
        // in the handlers and a frame from 100 to 108 ms make 11 ms.
        keyMs << changeMs + double(frames.swappedNs - frames.beginNs) / 1e6;
    }
    evaluate(director, QStringLiteral("slideEditor.close()"));
    settle(300);
    return keyMs;
}

// exit() only tells the event loop to return, so callers must return themselves after this.
void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

void measure()
{
    QQmlEngine *engine = qmlEngine(director);
    QQmlComponent component(engine);
    component.setData(editorWindow, QUrl(QStringLiteral("qrc:/bench/EditorWindow.qml")));
    canvasWindow = qobject_cast<QQuickWindow *>(component.create());
    if (!canvasWindow) {
        Bench::fail(component.errorString());
        finish(1);
        return;
    }
    watchFrames(canvasWindow);
    auto *editor = canvasWindow->property("editor").value<QQuickItem *>();
    const int texts = evaluate(editor, QString::fromUtf8(elementsScript)).toInt();
    settle(1500);

    // From the middle of the dragged rectangle, in window pixels.
    auto *cv = editor->findChild<QQuickItem *>(QStringLiteral("cv"));
    const QPointF start = cv->mapToScene(QPointF(400, 500));
    // Turns canvas units into window pixels: at a scale of 0.5 a step of 7 units moves the pointer
    // 3.5 pixels, so the path on the canvas is the same at any scale.
    const double scale = cv->scale();
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    nextFrame();
    QList<double> moveMs;
    for (int i = 1; i <= moves; ++i) {
        // A wandering path, three canvas units or more a step.
        const QPointF at = start + QPointF(i * 7 * scale, std::sin(i / 9.0) * 120 * scale);
        QElapsedTimer clock;
        clock.start();
        send(QEvent::MouseMove, at, Qt::LeftButton);
        const double changeMs = double(clock.nsecsElapsed()) / 1e6;
        if (!nextFrame()) {
            Bench::fail(QStringLiteral("no picture after a pointer movement"));
            finish(1);
            return;
        }
        moveMs << changeMs + double(frames.swappedNs - frames.beginNs) / 1e6;
    }
    send(QEvent::MouseButtonRelease, start + QPointF(moves * 7 * scale, 0), Qt::NoButton);
    nextFrame();

    // Read while the editor still exists; met asks for exactly 1, the whole drag as a single step.
    const int undoSteps = evaluate(editor, QStringLiteral("undoStack.length")).toInt();
    const int emitted = canvasWindow->property("emitted").toInt();
    const double p95 = percentile(moveMs, 0.95);
    // Takes its frame connections with it, so from here on the counters belong to the director
    // alone; editor and cv are gone too.
    delete canvasWindow;
    canvasWindow = nullptr;

    watchFrames(director);
    int songSlides = 0;
    const QList<double> typedMs = typeInto(QString(), &songSlides);
    int longSlides = 0;
    const QList<double> longMs = typeInto(QString(10000, QLatin1Char('a')), &longSlides);
    // keys is at least 10, so an empty list can only be a failed run, whose reason typeInto has
    // printed.
    if (typedMs.isEmpty() || longMs.isEmpty()) {
        finish(1);
        return;
    }
    const double type95 = percentile(typedMs, 0.95);
    const double long95 = percentile(longMs, 0.95);
    Bench::print({{QStringLiteral("bench"), QStringLiteral("editors")},
                  {QStringLiteral("elements"), 100},
                  {QStringLiteral("texts"), texts},
                  {QStringLiteral("moves"), moves},
                  {QStringLiteral("listsEmitted"), emitted},
                  {QStringLiteral("undoSteps"), undoSteps},
                  {QStringLiteral("moveFrameMedianMs"), Bench::rounded(percentile(moveMs, 0.5))},
                  {QStringLiteral("moveFrame95Ms"), Bench::rounded(p95)},
                  {QStringLiteral("moveFrameLongestMs"), Bench::rounded(percentile(moveMs, 1.0))},
                  {QStringLiteral("targetMs"), 16},
                  {QStringLiteral("songSlides"), songSlides},
                  {QStringLiteral("keys"), keys},
                  {QStringLiteral("keyFrameMedianMs"), Bench::rounded(percentile(typedMs, 0.5))},
                  {QStringLiteral("keyFrame95Ms"), Bench::rounded(type95)},
                  {QStringLiteral("longLineKeyFrame95Ms"), Bench::rounded(long95)},
                  {QStringLiteral("longLineTargetMs"), 50},
                  {QStringLiteral("met"), p95 <= 16.0 && undoSteps == 1 && type95 <= 16.0
                                              && long95 <= 50.0}});
    // Missed targets show only in met; the exit status is 0 whenever everything was measured.
    finish(0);
}

// Looks again every 10 ms until a window with the right title is exposed. Each call arms at most
// one timer, so the polling ends by itself once the window is found or two minutes have passed
// since main began.
void waitForTheDirectorWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && window->title() == QLatin1String("Brevano") && window->isExposed()) {
            director = quick;
            QTimer::singleShot(0, measure);
            return;
        }
    }
    if (benchClock.elapsed() > 120000) {
        Bench::fail(QStringLiteral("the director window did not appear"));
        finish(1);
        return;
    }
    QTimer::singleShot(10, waitForTheDirectorWindow);
}

// Called from within the application's constructor, before its event loop runs; the zero timer
// puts the search off until then.
void whenTheApplicationExists()
{
    QTimer::singleShot(0, waitForTheDirectorWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    Bench::preparePlatform();
    const Bench::Options options(argc, argv);
    moves = std::max(10, options.number(QStringLiteral("moves"), moves));
    keys = std::max(10, options.number(QStringLiteral("keys"), keys));
    // A new library, seeded at the first start and removed at the end.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "bench_editors: no temporary folder\n");
        return 2;
    }
    // Set before qMain, so that settings looked up through this variable land in the scratch
    // folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    const QByteArray root = scratch.filePath(QStringLiteral("libreria")).toLocal8Bit();
    QByteArrayList programArguments{"brevano", "--finestra", "--libreria", root};
    return qMain(programArguments);
}
