#include "output/audiooutputs.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QJSEngine>
#include <QMediaDevices>

namespace {

class SystemAudioDevices : public AudioDevices
{
public:
    explicit SystemAudioDevices(QObject *parent)
        : AudioDevices(parent), m_watcher(new QMediaDevices(this))
    {
        connect(m_watcher, &QMediaDevices::audioOutputsChanged, this, &AudioDevices::changed);
    }

    bool present() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    QAudioOutput *open(QObject *parent) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return nullptr;
        // The back end opens its own sink later and never looks whether it did: one that does
        // not open here (a server that is listed but gone) would not open there either.
        QAudioSink probe(device, device.preferredFormat());
        if (!probe.start() || probe.error() != QAudio::NoError)
            return nullptr;
        probe.stop();
        return new QAudioOutput(device, parent);
    }

private:
    QMediaDevices *m_watcher;
};

} // namespace

AudioDevices *createSystemAudioDevices(QObject *parent)
{
    return new SystemAudioDevices(parent);
}

AudioOutputs *AudioOutputs::s_instance = nullptr;

AudioOutputs::AudioOutputs(QObject *parent) : QObject(parent)
{
    setDevices(createSystemAudioDevices(this));
}

AudioOutputs::~AudioOutputs()
{
    if (s_instance == this)
        s_instance = nullptr;
}

AudioOutputs *AudioOutputs::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void AudioOutputs::setDevices(AudioDevices *devices)
{
    if (!devices)
        return;
    delete m_devices;
    m_devices = devices;
    m_devices->setParent(this);
    connect(m_devices, &AudioDevices::changed, this, &AudioOutputs::update);
    update();
}

QString AudioOutputs::noticeText()
{
    return tr("Nessuna uscita audio: la musica e l'audio dei video non si sentono");
}

QAudioOutput *AudioOutputs::open(QObject *parent)
{
    QAudioOutput *output = m_available ? m_devices->open(parent) : nullptr;
    if (!output) {
        silent();
        return nullptr;
    }
    m_handedOut.removeAll(nullptr);
    m_handedOut.append(output);
    return output;
}

void AudioOutputs::update()
{
    const bool available = m_devices->present();
    if (available == m_available)
        return;
    m_available = available;
    // A device that comes back earns a new notice when it goes again.
    if (available)
        m_noticed = false;
    // Sound that was playing goes quiet now (its players let go of their outputs at the signal).
    m_handedOut.removeAll(nullptr);
    const bool silenced = !available && !m_handedOut.isEmpty();
    Q_EMIT availableChanged();
    if (silenced)
        silent();
}

void AudioOutputs::silent()
{
    if (m_noticed)
        return;
    m_noticed = true;
    Q_EMIT notice(noticeText());
}
