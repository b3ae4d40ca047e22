#include "output/liveinputs.h"

#include "output/settingscontroller.h"

#include <QCamera>
#include <QCameraDevice>
#include <QJSEngine>
#include <QMediaCaptureSession>
#include <QMediaDevices>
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

} // namespace

struct LiveInputs::Input : QObject
{
    explicit Input(const QString &identifier) : id(identifier) { }
    ~Input() override
    {
        // The camera stops before the session lets go of it and its sink.
        if (camera)
            camera->setActive(false);
        if (session) {
            session->setCamera(nullptr);
            session->setVideoSink(nullptr);
        }
        sink.reset();
        session.reset();
        camera.reset();
    }

    int number = 0;
    QString id;
    QString name;
    QString state = QStringLiteral("avvio");
    QString format;
    QString error;
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QVideoSink> sink;
    bool testOpened = false;
    QVideoFrame lastFrame;
    qint64 lastFrameAt = -1;
    bool signal = false;
};

LiveInputs *LiveInputs::s_instance = nullptr;

LiveInputs::LiveInputs(SettingsController *settings, Mode mode, QObject *parent)
    : QObject(parent), m_settings(settings), m_mode(mode), m_signalTimer(new QTimer(this))
{
    m_clock.start();
    m_signalTimer->setInterval(500);
    connect(m_signalTimer, &QTimer::timeout, this, &LiveInputs::checkSignals);
    m_signalTimer->start();
    if (m_mode == FromSettings)
        connect(settings, &SettingsController::inputsChanged, this, &LiveInputs::reload);
    reload();
}

LiveInputs::~LiveInputs() = default;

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

int LiveInputs::chooseFormat(const QList<Format> &formats)
{
    const auto fits = [](const Format &f) { return f.width <= 1920 && f.height <= 1080; };
    // Among formats that fit the larger wins, among the others the smaller.
    const auto size = [&](const Format &f) {
        const int area = f.width * f.height;
        return fits(f) ? area : -area;
    };
    int best = -1;
    for (int i = 0; i < formats.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const Format &c = formats.at(i);
        const Format &b = formats.at(best);
        const auto key = [&](const Format &f) {
            return std::tuple(fits(f), size(f), roundedFrameRate(f.maxFrameRate), !f.jpeg);
        };
        if (key(c) > key(b))
            best = i;
    }
    return best;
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
    old.clear();

    // Qt 6.4 has no camera permission to ask for: it counts as granted, so m_permission stays
    // empty and every camera input opens.
    for (const auto &input : m_inputs)
        open(*input);
    Q_EMIT changed();
}

void LiveInputs::open(Input &input)
{
    if (isTestInput(input.id)) {
        if (input.testOpened)
            return;
        input.testOpened = true;
        input.name = tr("Ingresso di prova %1").arg(input.id.mid(testPrefix.size()));
        input.format = formatText(640, 360, 15);
        input.state = QStringLiteral("ok");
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
    const QVariantList devices = m_settings->videoInputs();
    const auto listed = std::find_if(devices.cbegin(), devices.cend(), [&](const QVariant &d) {
        return d.toMap().value(QStringLiteral("id")).toString() == input.id;
    });
    if (listed == devices.cend()) {
        input.state = QStringLiteral("assente");
        return;
    }
    input.name = listed->toMap().value(QStringLiteral("nome")).toString();
    input.error.clear();

    QCameraDevice device;
    const QList<QCameraDevice> system = QMediaDevices::videoInputs();
    for (const QCameraDevice &candidate : system) {
        if (QString::fromUtf8(candidate.id()) == input.id) {
            device = candidate;
            break;
        }
    }
    input.camera = std::make_unique<QCamera>(device);

    const QList<QCameraFormat> formats = device.videoFormats();
    QList<Format> candidates;
    candidates.reserve(formats.size());
    for (const QCameraFormat &f : formats) {
        candidates.append({f.resolution().width(), f.resolution().height(), f.maxFrameRate(),
                           f.pixelFormat() == QVideoFrameFormat::Format_Jpeg});
    }
    const int chosen = chooseFormat(candidates);
    if (chosen >= 0) {
        const Format &f = candidates.at(chosen);
        input.camera->setCameraFormat(formats.at(chosen));
        input.format = formatText(f.width, f.height, roundedFrameRate(f.maxFrameRate));
    }

    input.session = std::make_unique<QMediaCaptureSession>();
    input.sink = std::make_unique<QVideoSink>();
    input.session->setCamera(input.camera.get());
    input.session->setVideoSink(input.sink.get());
    Input *in = &input;
    connect(input.sink.get(), &QVideoSink::videoFrameChanged, in,
            [this, in](const QVideoFrame &frame) { deliver(*in, frame); });
    connect(input.camera.get(), &QCamera::errorOccurred, in,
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

void LiveInputs::deliver(Input &input, const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    input.lastFrame = frame;
    input.lastFrameAt = m_clock.elapsed();
    if (input.signal && input.state == QLatin1String("ok"))
        return;
    input.signal = true;
    input.state = QStringLiteral("ok");
    Q_EMIT signalChanged(input.number);
    Q_EMIT changed();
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
    if (anyChanged)
        Q_EMIT changed();
}
