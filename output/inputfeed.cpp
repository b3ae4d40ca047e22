/*
 * Keeps one sink's registration with the shared live inputs in step with the feed's properties.
 * Each setter ignores an unchanged value, stores a new one, rewires and only then signals, so
 * handlers find the registration already updated. Signal state and name are read from the shared
 * instance on each call; without it they are false and empty.
 */
#include "output/inputfeed.h"

#include "output/liveinputs.h"

#include <QVideoSink>

InputFeed::InputFeed(QObject *parent) : QObject(parent)
{
    if (LiveInputs *inputs = LiveInputs::s_instance) {
        connect(inputs, &LiveInputs::signalChanged, this, [this](int number) {
            if (number == m_input)
                Q_EMIT signalChanged();
        });
        // A list, name or state change may alter what this feed shows.
        connect(inputs, &LiveInputs::changed, this, &InputFeed::signalChanged);
    }
}

InputFeed::~InputFeed()
{
    // The live inputs register the sink, not this feed, so a sink that outlives the feed would
    // keep receiving frames.
    if (LiveInputs::s_instance)
        LiveInputs::s_instance->detach(m_sink);
}

QObject *InputFeed::videoSink() const
{
    return m_sink.data();
}

bool InputFeed::hasSignal() const
{
    return LiveInputs::s_instance && LiveInputs::s_instance->hasSignal(m_input);
}

QString InputFeed::name() const
{
    return LiveInputs::s_instance ? LiveInputs::s_instance->name(m_input) : QString();
}

void InputFeed::setInput(int input)
{
    if (input == m_input)
        return;
    m_input = input;
    rewire();
    Q_EMIT inputChanged();
    Q_EMIT signalChanged();
}

void InputFeed::setVideoSink(QObject *object)
{
    QVideoSink *sink = qobject_cast<QVideoSink *>(object);
    if (sink == m_sink.data())
        return;
    // Must come before the assignment: rewire sees only the new sink and would leave the old one
    // registered.
    if (LiveInputs::s_instance)
        LiveInputs::s_instance->detach(m_sink);
    m_sink = sink;
    rewire();
    Q_EMIT videoSinkChanged();
}

void InputFeed::setMaxFps(int maxFps)
{
    if (maxFps == m_maxFps)
        return;
    m_maxFps = maxFps;
    rewire();
    Q_EMIT maxFpsChanged();
}

void InputFeed::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rewire();
    Q_EMIT enabledChanged();
}

void InputFeed::rewire()
{
    LiveInputs *inputs = LiveInputs::s_instance;
    if (!inputs || !m_sink)
        return;
    // attach drops the sink's earlier registration itself, so going from input 1 to 2 needs no
    // detach here.
    if (m_enabled && m_input > 0)
        inputs->attach(m_input, m_sink, m_maxFps);
    else
        inputs->detach(m_sink);
}
