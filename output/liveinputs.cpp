#include "output/liveinputs.h"

#include "output/camerapermission.h"
#include "output/settingscontroller.h"
#include "output/videoframes.h"

#include <QJSEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>

static_assert(!std::is_default_constructible_v<LiveInputs>,
              "the UI engine must reach LiveInputs only through create()");

namespace {

// Identifiers of generated test inputs begin with this; every other identifier names a camera.
const QString testPrefix = QStringLiteral("quorvella:prova");

bool isTestInput(const QString &id)
{
    return id.startsWith(testPrefix);
}

QString formatText(int width, int height, int fps)
{
    return QStringLiteral("%1×%2 · %3 fps").arg(width).arg(height).arg(fps);
}

// Frame f of a test input's pattern: eight bars that move 46 px per frame over a period of
// 736 px, so sixteen frames loop without a jump, under the input's number.
QImage testPicture(int number, int f)
{
    constexpr int width = 640;
    constexpr int height = 360;
    constexpr int barWidth = 92;
    constexpr int period = 8 * barWidth;
    QImage image(width, height, QImage::Format_RGBX8888);
    QPainter painter(&image);
    for (int k = 0; k < 8; ++k) {
        const int m = (barWidth * k + 46 * f) % period;
        const QColor colour = QColor::fromHsv((100 * number + 45 * k) % 360, 150, 210, 255);
        painter.fillRect(m - barWidth, 0, barWidth, height, colour);
    }
    QFont font = painter.font();
    font.setPixelSize(150);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    return image;
}

} // namespace

struct LiveInputs::Input : QObject
{
    explicit Input(const QString &identifier) : id(identifier) { }
    ~Input() override
    {
        // The camera stops before the session lets go of it and its sink.
        if (camera) {
            camera->setActive(false);
            camera->setVideoSink(nullptr);
        }
        sink.reset();
        camera.reset();
    }

    int number = 0;
    QString id;
    QString name;
    QString state = QStringLiteral("avvio");
    QString format;
    QString error;
    // The camera with its capture session, and the sink the session hands its frames to.
    std::unique_ptr<CameraStream> camera;
    std::unique_ptr<QVideoSink> sink;
    QTimer *testTimer = nullptr;
    QList<QVideoFrame> testFrames;
    int testTick = 0;
    QVideoFrame lastFrame;
    qint64 lastFrameAt = -1;
    bool signal = false;
};

LiveInputs *LiveInputs::s_instance = nullptr;

LiveInputs::LiveInputs(SettingsController *settings, Mode mode, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_mode(mode),
      m_permissionSource(createSystemCameraPermission()),
      m_signalTimer(new QTimer(this))
{
    m_clock.start();
    m_signalTimer->setInterval(500);
    connect(m_signalTimer, &QTimer::timeout, this, &LiveInputs::checkSignals);
    m_signalTimer->start();
    if (m_mode == FromSettings)
        connect(settings, &SettingsController::inputsChanged, this, &LiveInputs::reload);
    reload();
}

LiveInputs::~LiveInputs()
{
    m_viewers.clear();
    m_inputs.clear();
}

LiveInputs *LiveInputs::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

int LiveInputs::roundedFrameRate(float maxFrameRate)
{
    return std::min(60, int(std::lround(maxFrameRate)));
}

int LiveInputs::chooseFormat(const QList<CameraFormat> &formats)
{
    const auto fits = [](const CameraFormat &f) { return f.width <= 1920 && f.height <= 1080; };
    // Among formats that fit the larger wins, among the others the smaller.
    const auto size = [&](const CameraFormat &f) {
        const int area = f.width * f.height;
        return fits(f) ? area : -area;
    };
    int best = -1;
    for (int i = 0; i < formats.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const CameraFormat &c = formats.at(i);
        const CameraFormat &b = formats.at(best);
        const auto key = [&](const CameraFormat &f) {
            return std::tuple(fits(f), size(f), roundedFrameRate(f.maxFrameRate), !f.jpeg);
        };
        if (key(c) > key(b))
            best = i;
    }
    return best;
}

bool LiveInputs::takesFrame(qint64 lastSentAt, qint64 now, int maxFps)
{
    if (maxFps < 1 || lastSentAt < 0)
        return true;
    return now - lastSentAt >= 1000 / maxFps - 4;
}

QVariantList LiveInputs::inputs() const
{
    QVariantList list;
    list.reserve(int(m_inputs.size()));
    for (const auto &input : m_inputs) {
        list.append(QVariantMap{{QStringLiteral("numero"), input->number},
                                {QStringLiteral("id"), input->id},
                                {QStringLiteral("nome"), input->name},
                                {QStringLiteral("stato"), input->state},
                                {QStringLiteral("segnale"), input->signal},
                                {QStringLiteral("formato"), input->format},
                                {QStringLiteral("errore"), input->error}});
    }
    return list;
}

void LiveInputs::reload()
{
    QStringList wanted;
    if (m_mode == FromSettings)
        wanted = m_settings->activeInputs().mid(0, maxInputs());
    else if (m_mode == TestInputs)
        wanted = {testPrefix + QLatin1Char('1'), testPrefix + QLatin1Char('2')};

    // An input that stays chosen keeps its open camera; a new order only renumbers.
    std::vector<std::unique_ptr<Input>> old = std::move(m_inputs);
    m_inputs.clear();
    for (const QString &id : std::as_const(wanted)) {
        auto kept = std::find_if(old.begin(), old.end(),
                                 [&](const auto &input) { return input && input->id == id; });
        m_inputs.push_back(kept != old.end() ? std::move(*kept) : std::make_unique<Input>(id));
        m_inputs.back()->number = int(m_inputs.size());
    }
    const int oldCount = int(old.size());
    old.clear();

    // Views of a number that is gone turn blank rather than keep a stale picture.
    const int newCount = int(m_inputs.size());
    for (const Viewer &viewer : m_viewers) {
        if (viewer.sink && viewer.number <= oldCount && viewer.number > newCount)
            viewer.sink->setVideoFrame(QVideoFrame());
    }

    const bool cameraWaits = std::any_of(m_inputs.cbegin(), m_inputs.cend(), [](const auto &in) {
        return !isTestInput(in->id) && !in->camera;
    });
    if (cameraWaits)
        askPermission();

    for (const auto &input : m_inputs)
        open(*input);
    Q_EMIT changed();
}

void LiveInputs::setCameraPermission(std::unique_ptr<CameraPermission> permission)
{
    if (permission)
        m_permissionSource = std::move(permission);
}

void LiveInputs::askPermission()
{
    switch (m_permissionSource->status()) {
    case CameraPermission::Status::Granted:
        m_permission.clear();
        return;
    case CameraPermission::Status::Denied:
        m_permission = QStringLiteral("negato");
        return;
    case CameraPermission::Status::Undetermined:
        break;
    }
    // One request at a time; and an answer that was no grant ends its request, so a platform
    // that keeps answering "not determined" is not asked again by the reload the answer runs.
    if (m_permission == QLatin1String("attesa") || m_answering)
        return;
    m_permission = QStringLiteral("attesa");
    m_permissionSource->request(this, [this](CameraPermission::Status answer) {
        if (answer == CameraPermission::Status::Granted)
            m_permission.clear();
        else
            m_permission = QStringLiteral("negato");
        const QScopedValueRollback answering(m_answering, true);
        reload();
    });
}

void LiveInputs::open(Input &input)
{
    if (isTestInput(input.id)) {
        if (input.testTimer)
            return;
        input.name = tr("Ingresso di prova %1").arg(input.id.mid(testPrefix.size()));
        input.format = formatText(640, 360, 15);
        input.state = QStringLiteral("ok");
        input.testTimer = new QTimer(&input);
        input.testTimer->setInterval(66);
        Input *in = &input;
        connect(input.testTimer, &QTimer::timeout, in, [this, in] { paintTest(*in); });
        input.testTimer->start();
        paintTest(input);
        return;
    }
    if (!m_permission.isEmpty()) {
        input.state = QStringLiteral("permesso");
        return;
    }
    if (!input.camera)
        openCamera(input);
}

void LiveInputs::openCamera(Input &input)
{
    // The settings' device list is the system's, or the one a test put in its place.
    CameraDevices *devices = m_settings ? m_settings->cameraDevices() : nullptr;
    const QList<CameraDevice> listed = devices ? devices->devices() : QList<CameraDevice>();
    const auto device = std::find_if(listed.cbegin(), listed.cend(), [&](const CameraDevice &d) {
        return QString::fromUtf8(d.id) == input.id;
    });
    std::unique_ptr<CameraStream> camera
        = device != listed.cend() ? devices->open(device->id) : nullptr;
    if (!camera) {
        input.state = QStringLiteral("assente");
        return;
    }
    input.name = device->description;
    input.error.clear();
    input.camera = std::move(camera);

    // A device that lists no formats starts with its own default and keeps the old text.
    const int chosen = chooseFormat(device->formats);
    if (chosen >= 0) {
        const CameraFormat &f = device->formats.at(chosen);
        input.camera->setFormat(chosen);
        input.format = formatText(f.width, f.height, roundedFrameRate(f.maxFrameRate));
    }

    input.sink = std::make_unique<QVideoSink>();
    input.camera->setVideoSink(input.sink.get());
    // The back end may hand frames over on a thread of its own: with the input as context
    // they are queued to the GUI thread, and dropped once the input is gone.
    Input *in = &input;
    connect(input.sink.get(), &QVideoSink::videoFrameChanged, in,
            [this, in](const QVideoFrame &frame) { deliver(*in, frame); });
    connect(input.camera.get(), &CameraStream::errorOccurred, in,
            [this, in](QCamera::Error code, const QString &text) {
                if (code == QCamera::NoError)
                    return;
                in->state = QStringLiteral("errore");
                in->error = text;
                Q_EMIT changed();
            });
    input.state = QStringLiteral("avvio");
    input.camera->setActive(true);
}

void LiveInputs::paintTest(Input &input)
{
    // Rendered once, with the number the input has now, then only cycled.
    if (input.testFrames.isEmpty()) {
        for (int f = 0; f < 16; ++f)
            input.testFrames.append(videoFrameOf(testPicture(input.number, f)));
    }
    const QVideoFrame frame = input.testFrames.at(input.testTick % 16);
    ++input.testTick;
    deliver(input, frame);
}

void LiveInputs::deliver(Input &input, const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    input.lastFrame = frame;
    input.lastFrameAt = m_clock.elapsed();
    if (!input.signal || input.state != QLatin1String("ok")) {
        input.signal = true;
        input.state = QStringLiteral("ok");
        Q_EMIT signalChanged(input.number);
        Q_EMIT changed();
    }
    // A sink's handler may attach or detach: walk by index over the viewers there were.
    const size_t count = m_viewers.size();
    for (size_t i = 0; i < count && i < m_viewers.size(); ++i) {
        Viewer &viewer = m_viewers[i];
        if (viewer.number != input.number || !viewer.sink)
            continue;
        if (!takesFrame(viewer.lastSentAt, input.lastFrameAt, viewer.maxFps))
            continue;
        viewer.lastSentAt = input.lastFrameAt;
        QVideoSink *sink = viewer.sink;
        sink->setVideoFrame(input.lastFrame);
    }
}

void LiveInputs::attach(int number, QVideoSink *sink, int maxFps)
{
    detach(sink);
    if (number < 1 || !sink)
        return;
    m_viewers.push_back({number, sink, maxFps, -1});
    // A new view shows a picture before the next frame; the next frame is sent too.
    if (const Input *input = byNumber(number); input && input->signal)
        sink->setVideoFrame(input->lastFrame);
}

void LiveInputs::detach(QVideoSink *sink)
{
    std::erase_if(m_viewers,
                  [sink](const Viewer &viewer) { return !viewer.sink || viewer.sink == sink; });
}

int LiveInputs::viewers(int number) const
{
    return int(std::count_if(m_viewers.cbegin(), m_viewers.cend(),
                             [number](const Viewer &v) { return v.number == number && v.sink; }));
}

LiveInputs::Input *LiveInputs::byNumber(int number) const
{
    if (number < 1 || number > int(m_inputs.size()))
        return nullptr;
    return m_inputs.at(size_t(number - 1)).get();
}

QString LiveInputs::name(int number) const
{
    const Input *input = byNumber(number);
    return input ? input->name : QString();
}

bool LiveInputs::hasSignal(int number) const
{
    const Input *input = byNumber(number);
    return input && input->signal;
}

void LiveInputs::checkSignals()
{
    const qint64 now = m_clock.elapsed();
    bool anyChanged = false;
    for (const auto &input : m_inputs) {
        const bool signal = input->lastFrameAt >= 0 && now - input->lastFrameAt < 1000;
        if (signal == input->signal)
            continue;
        input->signal = signal;
        anyChanged = true;
        Q_EMIT signalChanged(input->number);
    }
    detach(nullptr);
    if (anyChanged)
        Q_EMIT changed();
}
