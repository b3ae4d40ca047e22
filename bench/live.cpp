// What the operator sees live: the program's own entry function with the audience output in a
// window (--finestra), on the library given, on a real display (Xvfb) with the default OpenGL
// back end. From the moment the director window is exposed:
//   - the GUI thread's longest silence from the moment the director window maps: a watcher
//     thread asks it every 10 ms and times the answer;
//   - idle: CPU of the whole process (% of one core) and frames each window draws, with nothing
//     on air and then with a slide on air;
//   - takes: the Right key sent to the director window, then the audience window's frames: the
//     first one, the first whose pixels differ from the picture before the key, the last one of
//     the take (the end of the cross-fade) and how many were drawn; after each take, whether the
//     last frame on screen is the take's final picture (one frame more, drawn long after, is the
//     same); the first take after start, sent as soon as both windows are on screen (or the
//     given time later), on its own,
//     and whether its first changed frame falls within the later takes' spread;
//   - the audience window's pictures are read back as each frame is drawn, before its swap: a
//     checksum of every eighth row of pixels;
//   - resident memory after start, after 100 and after 1,000 takes across blocks;
//   - the director window as the screen shows it 1 s after it maps: the rail's icons and the
//     board's thumbnails must be drawn by then.
// bench_live --library DIR [--watch-seconds 30] [--idle-seconds 60] [--takes 50]
//            [--memory-takes 1000] [--first-take-after-ms 0]
#include "app/shell.h"
#include "bench/benchsupport.h"
#include "bench/readback.h"
#include "output/settingscontroller.h"
#include "remote/remoteserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlExpression>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef BENCH_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuorvellaPlugin)
Q_IMPORT_QML_PLUGIN(QuorvellaStylePlugin)

namespace {

QElapsedTimer benchClock;
int watchSeconds = 30;
int idleSeconds = 60;
int timedTakes = 50;
int memoryTakes = 1000;
int remoteStreams = 19;
int remoteCommands = 20;
// How long after both windows are on screen the first take is sent (0: at once).
int firstTakeAfterMs = 0;
QQuickWindow *director = nullptr;
QQuickWindow *audience = nullptr;

// Frames of one window, counted on the render thread as they are swapped.
struct FrameLog
{
    std::atomic<int> swaps{0};
    std::atomic<int> syncs{0};
    std::atomic<qint64> lastNs{0};
    std::atomic<qint64> firstAfterNs{0};
    std::atomic<qint64> after{0};
    // The pictures, where they are read back: the checksum of the frame drawn and not yet
    // swapped, of the last frame swapped, and of the one on screen when `after` was set.
    std::atomic<bool> readBack{false};
    std::atomic<int> pixelWidth{0};
    std::atomic<int> pixelHeight{0};
    std::atomic<quint64> drawnSum{0};
    std::atomic<quint64> lastSum{0};
    std::atomic<quint64> sumBefore{0};
    std::atomic<qint64> firstChangedNs{0};
};
FrameLog directorFrames;
FrameLog audienceFrames;

void watchFrames(QQuickWindow *window, FrameLog *log)
{
    // The GUI thread waits while a frame is made ready: the window's size is steady then.
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [window, log] {
        ++log->syncs;
        const QSize pixels = window->size() * window->effectiveDevicePixelRatio();
        log->pixelWidth = pixels.width();
        log->pixelHeight = pixels.height();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterRendering, window, [window, log] {
        if (log->readBack)
            log->drawnSum = Bench::pictureSum(window, log->pixelWidth, log->pixelHeight);
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [log] {
        const qint64 now = benchClock.nsecsElapsed();
        const quint64 sum = log->drawnSum;
        log->lastNs = now;
        log->lastSum = sum;
        if (now >= log->after) {
            if (log->firstAfterNs == 0)
                log->firstAfterNs = now;
            if (log->firstChangedNs == 0 && sum != log->sumBefore)
                log->firstChangedNs = now;
        }
        ++log->swaps;
    }, Qt::DirectConnection);
}

// The GUI thread's longest silence after the director window maps: a call queued every 10 ms
// is timed until it runs. It starts asking as the window's expose event arrives, so a silence
// that begins with the mapping itself (the first frame drawn inside that event) is counted.
class Watcher
{
public:
    void start()
    {
        if (m_thread.joinable())
            return;
        m_thread = std::thread([this] {
            while (!m_stop) {
                const qint64 sent = benchClock.nsecsElapsed();
                QMetaObject::invokeMethod(qApp, [this, sent] {
                    const qint64 answered = benchClock.nsecsElapsed();
                    const qint64 mapped = m_mappedNs;
                    if (mapped == 0 || answered <= mapped || m_stop)
                        return;
                    qint64 waited = answered - std::max(sent, mapped);
                    // The benchmark's own grab of the screen is not the program's silence.
                    const qint64 asideFrom = m_asideFromNs, asideTo = m_asideToNs;
                    if (asideTo > asideFrom) {
                        const qint64 overlap = std::min(answered, asideTo)
                                               - std::max(std::max(sent, mapped), asideFrom);
                        waited -= std::max<qint64>(0, overlap);
                    }
                    m_longestNs = std::max<qint64>(m_longestNs, waited);
                    if (qEnvironmentVariableIsSet("BENCH_LIVE_GAPS") && waited > 50000000)
                        std::fprintf(stderr, "gap %.0f ms ending %.0f ms after mapping\n",
                                     double(waited) / 1e6, double(answered - mapped) / 1e6);
                }, Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    void mapped(qint64 ns)
    {
        if (m_mappedNs == 0)
            m_mappedNs = ns;
    }
    qint64 mappedNs() const { return m_mappedNs; }
    // A span of the GUI thread's time spent on the benchmark's own work.
    void setAside(qint64 fromNs, qint64 toNs)
    {
        m_asideFromNs = fromNs;
        m_asideToNs = toNs;
    }
    double stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return double(m_longestNs.load()) / 1e6;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_mappedNs{0};
    std::atomic<qint64> m_longestNs{0};
    std::atomic<qint64> m_asideFromNs{0};
    std::atomic<qint64> m_asideToNs{0};
};

Watcher watcher;

// The director window as the window system sees it: from the moment the X server maps it, a
// _NET_WM_PING every 10 ms, the question a window manager asks to find a window that does not
// answer, which the program's GUI thread answers. The longest wait for an answer, timed on a
// connection of its own.
class WmPinger
{
public:
    void start(const QByteArray &title)
    {
#ifdef BENCH_HAVE_XCB
        m_thread = std::thread([this, title] { run(title); });
#else
        Q_UNUSED(title);
#endif
    }
    // The longest wait in milliseconds, -1 where nothing was asked.
    double stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_asked ? double(m_longestNs.load()) / 1e6 : -1;
    }

private:
#ifdef BENCH_HAVE_XCB
    static xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }

    static QByteArray title(xcb_connection_t *connection, xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                             0, 256),
            nullptr);
        QByteArray text;
        if (reply)
            text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        free(reply);
        return text;
    }

    void run(const QByteArray &wanted)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
        const xcb_atom_t ping = atom(connection, "_NET_WM_PING");
        // Maps of top-level windows, and the answers, which go to the root window. The X server
        // gives the answers only to the client that manages the windows: that client is this one,
        // which does what each window asks at once, as long as it asks.
        const uint32_t mask =
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        xcb_window_t target = XCB_WINDOW_NONE;
        std::vector<qint64> sentNs;
        size_t answered = 0;
        qint64 nextNs = 0;
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!m_stop) {
            ::poll(&wait, 1, 2);
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const qint64 now = benchClock.nsecsElapsed();
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_MAP_REQUEST) {
                    xcb_map_window(connection,
                                   reinterpret_cast<xcb_map_request_event_t *>(event)->window);
                    xcb_flush(connection);
                } else if (type == XCB_CONFIGURE_REQUEST) {
                    const auto *asked = reinterpret_cast<xcb_configure_request_event_t *>(event);
                    // The values in the order of their bits, as the request names them.
                    std::vector<uint32_t> values;
                    const std::pair<uint16_t, uint32_t> fields[] = {
                        {XCB_CONFIG_WINDOW_X, uint32_t(asked->x)},
                        {XCB_CONFIG_WINDOW_Y, uint32_t(asked->y)},
                        {XCB_CONFIG_WINDOW_WIDTH, asked->width},
                        {XCB_CONFIG_WINDOW_HEIGHT, asked->height},
                        {XCB_CONFIG_WINDOW_BORDER_WIDTH, asked->border_width},
                        {XCB_CONFIG_WINDOW_SIBLING, asked->sibling},
                        {XCB_CONFIG_WINDOW_STACK_MODE, asked->stack_mode}};
                    for (const auto &[bit, value] : fields) {
                        if (asked->value_mask & bit)
                            values.push_back(value);
                    }
                    xcb_configure_window(connection, asked->window, asked->value_mask,
                                         values.data());
                    xcb_flush(connection);
                } else if (type == XCB_MAP_NOTIFY && target == XCB_WINDOW_NONE) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (title(connection, map->window) == wanted) {
                        target = map->window;
                        nextNs = now;
                    }
                } else if (type == XCB_CLIENT_MESSAGE) {
                    const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                    const size_t id = message->data.data32[1];
                    if (message->type == protocols && message->data.data32[0] == ping
                        && id == answered && id < sentNs.size()) {
                        m_longestNs = std::max<qint64>(m_longestNs, now - sentNs[id]);
                        ++answered;
                    }
                }
                free(event);
            }
            const qint64 now = benchClock.nsecsElapsed();
            if (target == XCB_WINDOW_NONE)
                continue;
            // A question still open counts for as long as it has waited.
            if (answered < sentNs.size())
                m_longestNs = std::max<qint64>(m_longestNs, now - sentNs[answered]);
            if (now >= nextNs) {
                xcb_client_message_event_t message{};
                message.response_type = XCB_CLIENT_MESSAGE;
                message.format = 32;
                message.window = target;
                message.type = protocols;
                message.data.data32[0] = ping;
                message.data.data32[1] = uint32_t(sentNs.size());
                message.data.data32[2] = target;
                xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&message));
                xcb_flush(connection);
                sentNs.push_back(now);
                m_asked = true;
                nextNs = now + 10000000;
            }
        }
        xcb_disconnect(connection);
    }
#endif

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_asked{false};
    std::atomic<qint64> m_longestNs{0};
};

WmPinger wmPinger;

// Notes the moment the director window is first exposed, before the expose event draws it.
class MapWatch : public QObject
{
public:
    using QObject::QObject;
    std::function<void()> onMapped;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && onMapped) {
            auto *window = qobject_cast<QQuickWindow *>(object);
            if (window && window->isExposed() && window->title() == QLatin1String("Brevano")) {
                onMapped();
                onMapped = nullptr;
            }
        }
        return false;
    }
};

// The director window as the screen shows it, taken from the display (not drawn again for
// the grab) a second after it maps: each of the rail's icons and of the board's visible
// thumbnails counts as drawn when its area holds more than one colour.
struct FirstGrab
{
    double atMs = -1;
    int railIcons = 0;
    int railIconsDrawn = 0;
    int thumbs = 0;
    int thumbsDrawn = 0;
};
FirstGrab firstGrab;

int coloursIn(const QImage &image, const QRect &area, int enough)
{
    QSet<QRgb> seen;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            seen.insert(line[x] & 0xffffff);
            if (seen.size() >= enough)
                return int(seen.size());
        }
    }
    return int(seen.size());
}

void grabFirstPicture(QQuickWindow *window)
{
    if (!window || !window->screen())
        return;
    const QImage image = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
    firstGrab.atMs = double(benchClock.nsecsElapsed() - watcher.mappedNs()) / 1e6;
    const qreal ratio = image.width() / std::max(1.0, double(window->width()));
    auto areaOf = [&](QQuickItem *item) {
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(QPoint(int(scene.left() * ratio), int(scene.top() * ratio)),
                     QPoint(int(scene.right() * ratio) - 1, int(scene.bottom() * ratio) - 1));
    };
    auto shown = [](QQuickItem *item) {
        return item->isVisible() && item->width() > 0 && item->height() > 0;
    };
    // The visual tree: a view's cells are its children there, not as objects.
    QList<QQuickItem *> items;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        items << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(window->contentItem());
    QQuickItem *board = nullptr;
    for (QQuickItem *item : items) {
        if (item->objectName() == QLatin1String("grid"))
            board = item;
    }
    const QRect boardArea = board ? areaOf(board) : QRect();
    for (QQuickItem *item : items) {
        if (!shown(item))
            continue;
        if (item->objectName() == QLatin1String("railIcon")) {
            ++firstGrab.railIcons;
            if (coloursIn(image, areaOf(item), 2) >= 2)
                ++firstGrab.railIconsDrawn;
        } else if (item->objectName() == QLatin1String("slideThumb")) {
            // Only the thumbnails wholly inside the board's visible area.
            const QRect area = areaOf(item);
            if (!boardArea.contains(area))
                continue;
            ++firstGrab.thumbs;
            if (coloursIn(image, area, 3) >= 3)
                ++firstGrab.thumbsDrawn;
        }
    }
}

QVariant evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(director), director, script);
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        Bench::fail(expression.error().toString());
    return value;
}

// Runs the event loop for `ms` without spinning: an idle program must be measured idle. The
// steps of the measurement run inside the program's event loop, and objects their calls let go
// of (the board's cells of a block left) wait for that loop: they are deleted here, as the
// program's own loop deletes them once a key's or a phone's command is handled.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU of the whole process and the frames of each window over `seconds` of idle.
QJsonObject idle(int seconds)
{
    const int directorBefore = directorFrames.swaps;
    const int audienceBefore = audienceFrames.swaps;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    settle(seconds * 1000);
    const double cpu = (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    return {{QStringLiteral("cpuPercent"), Bench::rounded(cpu * 100.0)},
            {QStringLiteral("directorFrames"), directorFrames.swaps - directorBefore},
            {QStringLiteral("audienceFrames"), audienceFrames.swaps - audienceBefore}};
}

// The n-th value of the sorted list, n in [0, 1].
double quantile(QList<double> values, double n)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(n * double(values.size()))));
}

// The event streams' figures: p50 and p99 over every stream of every command.
QJsonObject percentiles(const QList<double> &values)
{
    return {{QStringLiteral("p50"), Bench::rounded(quantile(values, 0.5))},
            {QStringLiteral("p99"), Bench::rounded(quantile(values, 0.99))},
            {QStringLiteral("max"), Bench::rounded(quantile(values, 1.0))}};
}

QJsonObject summary(const QList<double> &values)
{
    return {{QStringLiteral("p50"), Bench::rounded(quantile(values, 0.5))},
            {QStringLiteral("p95"), Bench::rounded(quantile(values, 0.95))},
            {QStringLiteral("max"), Bench::rounded(quantile(values, 1.0))}};
}

// One block forward every fifth take, back to the first after the last; a slide of the block on
// air each time.
void takeAcrossBlocks(int i)
{
    evaluate(QStringLiteral(
                 "(function (i) {"
                 "  if (i % 5 === 0 && Show.items.count > 0)"
                 "    Show.selectItem(Show.items.get((Show.currentIndex + 1) %% Show.items.count).key);"
                 "  if (Show.slides.count > 0)"
                 "    Show.take(Show.slides.get(i %% Show.slides.count).key);"
                 "})(%1)")
                 .arg(i)
                 .replace(QStringLiteral("%%"), QStringLiteral("%")));
}


// One take followed on the audience window: its frames until it has drawn nothing for half a
// second, then one frame more, asked for long after the cross-fade, which must show what the
// take's last frame showed.
struct Take
{
    bool drawn = false;
    double firstMs = -1;
    double firstChangedMs = -1;
    double lastMs = -1;
    int frames = 0;
    bool stale = false;
};

Take followTake(const std::function<void()> &take)
{
    Take figures;
    const int before = audienceFrames.swaps;
    const qint64 keyNs = benchClock.nsecsElapsed();
    audienceFrames.sumBefore = audienceFrames.lastSum.load();
    audienceFrames.firstAfterNs = 0;
    audienceFrames.firstChangedNs = 0;
    audienceFrames.after = keyNs;
    take();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        settle(5);
        const qint64 last = audienceFrames.lastNs;
        if (audienceFrames.swaps != before && benchClock.nsecsElapsed() - last > 500000000)
            break;
    }
    if (audienceFrames.swaps == before)
        return figures;
    figures.drawn = true;
    figures.firstMs = double(audienceFrames.firstAfterNs - keyNs) / 1e6;
    if (audienceFrames.firstChangedNs != 0)
        figures.firstChangedMs = double(audienceFrames.firstChangedNs - keyNs) / 1e6;
    figures.lastMs = double(audienceFrames.lastNs - keyNs) / 1e6;
    figures.frames = audienceFrames.swaps - before;

    const quint64 shown = audienceFrames.lastSum;
    const int swaps = audienceFrames.swaps;
    audience->update();
    waited.restart();
    while (waited.elapsed() < 5000 && audienceFrames.swaps == swaps)
        settle(5);
    figures.stale = audienceFrames.swaps == swaps || audienceFrames.lastSum != shown;
    // What the layer holds when its picture is stale: a fade still under way, or done undrawn.
    if (figures.stale && qEnvironmentVariableIsSet("BENCH_LIVE_STALE")) {
        QObject *xfade = audience->contentItem()->findChild<QObject *>(QStringLiteral("xfade"));
        std::fprintf(stderr, "stale take: %d frames, the last %.0f ms after the key; fade %s\n",
                     figures.frames, figures.lastMs,
                     xfade && xfade->property("running").toBool() ? "running" : "done");
    }
    return figures;
}

QJsonObject takeFigures(const Take &take)
{
    return {{QStringLiteral("drawn"), take.drawn},
            {QStringLiteral("keyToFirstFrameMs"), Bench::rounded(take.firstMs)},
            {QStringLiteral("keyToFirstChangedFrameMs"), Bench::rounded(take.firstChangedMs)},
            {QStringLiteral("keyToLastFrameMs"), Bench::rounded(take.lastMs)},
            {QStringLiteral("frames"), take.frames},
            {QStringLiteral("stale"), take.stale}};
}

void pressRight()
{
    QTest::keyClick(director, Qt::Key_Right);
}

// A phone of the remote, as plain HTTP over the loopback: blocking sockets on a thread of the
// benchmark, never the program's own classes.
namespace Phone {

int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Reads until the server closes (one request per connection) or `ms` pass.
QByteArray readToClose(int fd, int ms)
{
    QByteArray all;
    QElapsedTimer waited;
    waited.start();
    char buffer[4096];
    while (waited.elapsed() < ms) {
        pollfd one{fd, POLLIN, 0};
        if (::poll(&one, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        all.append(buffer, n);
    }
    return all;
}

QByteArray request(quint16 port, const QByteArray &head, const QByteArray &body = {})
{
    const int fd = connectTo(port);
    if (fd < 0)
        return {};
    QByteArray out = head + "\r\nHost: 127.0.0.1\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QByteArray answer;
    if (sendAll(fd, out))
        answer = readToClose(fd, 5000);
    ::close(fd);
    return answer;
}

} // namespace Phone

// The remote's figures: "avanti" sent as a phone sends it, then the audience window's first
// frame and the state's arrival on every open event stream.
struct RemoteFigures
{
    QList<double> firstFrameMs;
    QList<double> pushMs;
    int missedFrames = 0;
    int missedPushes = 0;
    QString error;
};

void runPhones(quint16 port, const QString &pin, int streams, int commands, RemoteFigures *figures,
               std::atomic<bool> *done)
{
    const QByteArray signedIn = Phone::request(
        port, "POST /accesso HTTP/1.1\r\nContent-Type: application/json",
        "{\"pin\":\"" + pin.toLatin1() + "\"}");
    const qsizetype cookieAt = signedIn.indexOf("quorvella=");
    if (cookieAt < 0) {
        figures->error = QStringLiteral("sign-in refused: ") + QString::fromLatin1(signedIn.left(200));
        *done = true;
        return;
    }
    const QByteArray cookie
        = signedIn.mid(cookieAt, signedIn.indexOf(';', cookieAt) - cookieAt);

    std::vector<int> open;
    std::vector<QByteArray> pending;
    for (int i = 0; i < streams; ++i) {
        const int fd = Phone::connectTo(port);
        if (fd < 0 || !Phone::sendAll(fd, "GET /eventi HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie
                                              + "\r\n\r\n")) {
            figures->error = QStringLiteral("event stream %1 not opened").arg(i);
            break;
        }
        open.push_back(fd);
        pending.emplace_back();
    }

    // Reads what the streams have; true for each stream whose bytes now hold a whole event.
    auto drain = [&](int ms, std::vector<bool> &arrived, qint64 *at) {
        std::vector<pollfd> polls;
        for (int fd : open)
            polls.push_back(pollfd{fd, POLLIN, 0});
        if (::poll(polls.data(), nfds_t(polls.size()), ms) <= 0)
            return;
        const qint64 now = benchClock.nsecsElapsed();
        char buffer[16384];
        for (size_t i = 0; i < polls.size(); ++i) {
            if (!(polls[i].revents & POLLIN))
                continue;
            const ssize_t n = ::recv(open[i], buffer, sizeof(buffer), 0);
            if (n <= 0)
                continue;
            pending[i].append(buffer, n);
            // An event is "data: …" and a blank line; pings are comments.
            const qsizetype data = pending[i].indexOf("data: ");
            if (data >= 0 && pending[i].indexOf("\n\n", data) >= 0) {
                pending[i].clear();
                if (!arrived[i]) {
                    arrived[i] = true;
                    at[i] = now;
                }
            }
        }
    };

    // The state each stream gets on opening.
    std::vector<bool> arrived(open.size(), false);
    std::vector<qint64> at(open.size(), 0);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000
           && std::count(arrived.begin(), arrived.end(), true) < qsizetype(open.size()))
        drain(50, arrived, at.data());

    for (int c = 0; c < commands && figures->error.isEmpty(); ++c) {
        // Quiet first: nothing left from the last command.
        std::vector<bool> stray(open.size(), false);
        std::vector<qint64> strayAt(open.size(), 0);
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 700)
            drain(50, stray, strayAt.data());

        std::fill(arrived.begin(), arrived.end(), false);
        const qint64 sentNs = benchClock.nsecsElapsed();
        const int before = audienceFrames.swaps;
        audienceFrames.after = sentNs;
        audienceFrames.firstAfterNs = 0;
        const int fd = Phone::connectTo(port);
        Phone::sendAll(fd, "POST /comando HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie
                               + "\r\nContent-Type: application/json\r\nContent-Length: 19\r\n\r\n"
                                 "{\"azione\":\"avanti\"}");
        waited.restart();
        while (waited.elapsed() < 3000
               && std::count(arrived.begin(), arrived.end(), true) < qsizetype(open.size()))
            drain(2, arrived, at.data());
        Phone::readToClose(fd, 1000);
        ::close(fd);
        for (size_t i = 0; i < open.size(); ++i) {
            if (arrived[i])
                figures->pushMs << double(at[i] - sentNs) / 1e6;
            else
                ++figures->missedPushes;
        }
        // The audience window's first frame after the command.
        waited.restart();
        while (waited.elapsed() < 2000 && audienceFrames.firstAfterNs == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (audienceFrames.swaps != before && audienceFrames.firstAfterNs != 0)
            figures->firstFrameMs << double(audienceFrames.firstAfterNs - sentNs) / 1e6;
        else
            ++figures->missedFrames;
    }
    for (int fd : open)
        ::close(fd);
    *done = true;
}

void finish(int status)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->setProperty("quitConfirmed", true);
    QCoreApplication::exit(status);
}

// The first take after start, sent as soon as both windows are on screen and the audience
// window is ready.
Take firstTake;
// From both windows on screen to the audience window ready (the director window activated
// meanwhile); -1 when the program does not say.
double firstTakeReadyMs = -1;

void takeFirst()
{
    QElapsedTimer sinceOnScreen;
    sinceOnScreen.start();
    audienceFrames.readBack = true;
    evaluate(QStringLiteral("Show.selectScaletta(0)"));
    evaluate(QStringLiteral("if (Show.items.count > 0) Show.selectItem(Show.items.get(0).key)"));
    // The keys' shortcuts work in the active window.
    director->requestActivate();
    QElapsedTimer waited;
    waited.start();
    while (!director->isActive() && waited.elapsed() < 5000)
        settle(5);
    // As the operator would: once the program says the audience window has made what the first
    // take draws (a program without that property is not waited for).
    while (audience->property("ready").isValid() && !audience->property("ready").toBool()
           && sinceOnScreen.elapsed() < 15000)
        settle(5);
    firstTakeReadyMs = audience->property("ready").isValid() ? double(sinceOnScreen.elapsed()) : -1;
    if (firstTakeAfterMs > 0)
        settle(firstTakeAfterMs);
    firstTake = followTake(pressRight);
}

void measure()
{
    // The keys' shortcuts work in the active window.
    director->requestActivate();
    // The first seconds after the window is on screen, with nothing done.
    const qint64 sinceMappingMs = (benchClock.nsecsElapsed() - watcher.mappedNs()) / 1000000;
    settle(int(std::max<qint64>(0, watchSeconds * 1000 - sinceMappingMs)));
    const double silenceMs = watcher.stop();
    const double pingSilenceMs = wmPinger.stop();
    const double startMb = residentMb();

    evaluate(QStringLiteral("Show.clearText()"));
    settle(2000);
    const QJsonObject quiet = idle(idleSeconds);

    // Takes: the key, then the audience window's frames until it has been quiet for half a
    // second.
    evaluate(QStringLiteral("Show.selectScaletta(0)"));
    evaluate(QStringLiteral("if (Show.items.count > 0) Show.selectItem(Show.items.get(0).key)"));
    settle(2000);
    QList<double> firstMs;
    QList<double> firstChangedMs;
    QList<double> lastMs;
    QList<double> framesPerTake;
    int missed = 0;
    int unchanged = 0;
    // Takes the audience window could not draw, wholly covered.
    int hidden = 0;
    int staleTakes = firstTake.stale ? 1 : 0;
    for (int i = 0; i < timedTakes; ++i) {
        const Take take = followTake(pressRight);
        if (!take.drawn && !audience->isExposed()) {
            ++hidden;
            continue;
        }
        if (!take.drawn) {
            // A block's end: the key changes nothing there; on from the next block (the first
            // after the last), whose first slide the next key takes.
            ++missed;
            evaluate(QStringLiteral("Show.selectItem(Show.items.get((Show.currentIndex + 1) %"
                                    " Show.items.count).key)"));
            continue;
        }
        firstMs << take.firstMs;
        if (take.firstChangedMs >= 0)
            firstChangedMs << take.firstChangedMs;
        else
            ++unchanged;
        lastMs << take.lastMs;
        framesPerTake << double(take.frames);
        if (take.stale)
            ++staleTakes;
    }
    settle(2000);
    const QJsonObject onAir = idle(idleSeconds);

    // The remote: a PIN of the benchmark's own, the server on, 19 phones following the show and
    // one of them sending "avanti".
    RemoteFigures remote;
    if (SettingsController::s_instance && RemoteServer::s_instance) {
        SettingsController::s_instance->setRemotePin(QStringLiteral("246810"));
        SettingsController::s_instance->setRemoteOn(true);
        settle(500);
        const quint16 port = RemoteServer::s_instance->port();
        std::atomic<bool> phonesDone{false};
        std::thread phones(runPhones, port, QStringLiteral("246810"), remoteStreams,
                           remoteCommands, &remote, &phonesDone);
        while (!phonesDone)
            settle(20);
        phones.join();
        SettingsController::s_instance->setRemoteOn(false);
        settle(500);
    } else {
        remote.error = QStringLiteral("no remote server");
    }
    QJsonObject remoteFigures{
        {QStringLiteral("streams"), remoteStreams},
        {QStringLiteral("commands"), remoteCommands},
        {QStringLiteral("avantiToFirstFrameMs"), summary(remote.firstFrameMs)},
        {QStringLiteral("commandsWithoutFrame"), remote.missedFrames},
        {QStringLiteral("commandToPushMs"), percentiles(remote.pushMs)},
        {QStringLiteral("missedPushes"), remote.missedPushes}};
    if (!remote.error.isEmpty())
        remoteFigures.insert(QStringLiteral("error"), remote.error);

    // Memory over takes across blocks.
    for (int i = 0; i < 100; ++i) {
        takeAcrossBlocks(i);
        settle(20);
    }
    settle(1000);
    const double after100Mb = residentMb();
    for (int i = 100; i < memoryTakes; ++i) {
        takeAcrossBlocks(i);
        settle(20);
    }
    settle(1000);
    const double afterAllMb = residentMb();

    Bench::print({{QStringLiteral("bench"), QStringLiteral("live")},
                  {QStringLiteral("guiSilenceLongestMs"), Bench::rounded(silenceMs)},
                  {QStringLiteral("wmPingLongestMs"), Bench::rounded(pingSilenceMs)},
                  {QStringLiteral("watchSeconds"), watchSeconds},
                  {QStringLiteral("firstGrab"),
                   QJsonObject{{QStringLiteral("atMs"), Bench::rounded(firstGrab.atMs)},
                               {QStringLiteral("railIcons"), firstGrab.railIcons},
                               {QStringLiteral("railIconsDrawn"), firstGrab.railIconsDrawn},
                               {QStringLiteral("thumbs"), firstGrab.thumbs},
                               {QStringLiteral("thumbsDrawn"), firstGrab.thumbsDrawn},
                               {QStringLiteral("drawn"),
                                firstGrab.railIcons > 0
                                    && firstGrab.railIconsDrawn == firstGrab.railIcons
                                    && firstGrab.thumbs > 0
                                    && firstGrab.thumbsDrawn == firstGrab.thumbs}}},
                  {QStringLiteral("idleSeconds"), idleSeconds},
                  {QStringLiteral("idle"), quiet},
                  {QStringLiteral("idleOnAir"), onAir},
                  {QStringLiteral("takes"), int(firstMs.size())},
                  {QStringLiteral("takesWithoutFrame"), missed},
                  {QStringLiteral("takesUnexposed"), hidden},
                  {QStringLiteral("keyToFirstFrameMs"), summary(firstMs)},
                  {QStringLiteral("keyToFirstChangedFrameMs"), summary(firstChangedMs)},
                  {QStringLiteral("takesWithoutChangedFrame"), unchanged},
                  {QStringLiteral("staleTakes"), staleTakes},
                  {QStringLiteral("firstTake"), takeFigures(firstTake)},
                  {QStringLiteral("firstTakeReadyMs"), Bench::rounded(firstTakeReadyMs)},
                  // The first take against the later ones' spread: no slower than the slowest.
                  {QStringLiteral("firstTakeWithinLaterTakes"),
                   firstTake.drawn && !firstChangedMs.isEmpty()
                       && firstTake.firstChangedMs
                              <= *std::max_element(firstChangedMs.cbegin(), firstChangedMs.cend())},
                  {QStringLiteral("audienceSyncsWithoutSwap"),
                   audienceFrames.syncs.load() - audienceFrames.swaps.load()},
                  {QStringLiteral("keyToLastFrameMs"), summary(lastMs)},
                  {QStringLiteral("framesPerTake"), summary(framesPerTake)},
                  {QStringLiteral("remote"), remoteFigures},
                  {QStringLiteral("residentStartMb"), Bench::rounded(startMb)},
                  {QStringLiteral("resident100TakesMb"), Bench::rounded(after100Mb)},
                  {QStringLiteral("residentTakesMb"), Bench::rounded(afterAllMb)},
                  {QStringLiteral("memoryTakes"), memoryTakes}});
    finish(0);
}

void waitForTheWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !window->isExposed())
            continue;
        if (!director && window->title() == QLatin1String("Brevano")) {
            director = quick;
            // Already noted by the expose event; this only backs it up.
            watcher.mapped(benchClock.nsecsElapsed());
            watcher.start();
            watchFrames(director, &directorFrames);
            // The audience window shows while the output is on.
            evaluate(QStringLiteral("if (!Live.outputOn) Show.toggleOutput()"));
        } else if (!audience && window->title().startsWith(QStringLiteral("Brevano ·"))
                   && window->objectName() != QLatin1String("stage")) {
            audience = quick;
            watchFrames(audience, &audienceFrames);
            // Without a window manager the director window, shown or grown later, may cover it
            // whole, and a window wholly covered draws nothing; on a real stage it has its own
            // screen.
            audience->raise();
        }
    }
    if (director && audience) {
        QTimer::singleShot(0, [] {
            takeFirst();
            measure();
        });
        return;
    }
    if (benchClock.elapsed() > 120000) {
        Bench::fail(QStringLiteral("the director and audience windows did not appear"));
        watcher.stop();
        finish(1);
        return;
    }
    QTimer::singleShot(5, waitForTheWindows);
}

void whenTheApplicationExists()
{
    // Once, on the program's last application object (it may make an earlier one for its
    // command line).
    auto *mapWatch = new MapWatch(qApp);
    mapWatch->onMapped = [] {
        static bool started = false;
        if (started)
            return;
        started = true;
        watcher.mapped(benchClock.nsecsElapsed());
        watcher.start();
        QTimer::singleShot(1000, qApp, [] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (window->title() != QLatin1String("Brevano"))
                    continue;
                const qint64 from = benchClock.nsecsElapsed();
                grabFirstPicture(qobject_cast<QQuickWindow *>(window));
                watcher.setAside(from, benchClock.nsecsElapsed());
            }
        });
    };
    qApp->installEventFilter(mapWatch);
    QTimer::singleShot(0, waitForTheWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(whenTheApplicationExists)

int main(int argc, char **argv)
{
    benchClock.start();
    const Bench::Options options(argc, argv);
    const QByteArray root = options.text(QStringLiteral("library")).toLocal8Bit();
    watchSeconds = options.number(QStringLiteral("watch-seconds"), watchSeconds);
    idleSeconds = options.number(QStringLiteral("idle-seconds"), idleSeconds);
    timedTakes = options.number(QStringLiteral("takes"), timedTakes);
    memoryTakes = std::max(100, options.number(QStringLiteral("memory-takes"), memoryTakes));
    remoteStreams = std::clamp(options.number(QStringLiteral("streams"), remoteStreams), 1, 19);
    remoteCommands = options.number(QStringLiteral("remote-commands"), remoteCommands);
    firstTakeAfterMs = std::max(0, options.number(QStringLiteral("first-take-after-ms"), 0));
    if (root.isEmpty()) {
        std::fprintf(stderr, "bench_live: --library DIR is missing\n");
        return 2;
    }
    // Before the program starts, so that the director window's first map is seen.
    wmPinger.start("Brevano");
    QByteArrayList programArguments{"brevano", "--finestra", "--libreria", root};
    return qMain(programArguments);
}
