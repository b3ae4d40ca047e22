#pragma once

#include "output/audiooutputs.h"

#include <QAudioOutput>

namespace TestSupport {

// A device list the test sets: whether the system lists an output, and whether a sink opens on
// it. The outputs it hands out are real objects that must never be played through.
class FakeAudioDevices : public AudioDevices
{
public:
    using AudioDevices::AudioDevices;

    bool present() const override { return m_present; }
    QAudioOutput *open(QObject *parent) override
    {
        ++opens;
        return m_present && m_sinkOpens ? new QAudioOutput(parent) : nullptr;
    }

    void setPresent(bool present)
    {
        m_present = present;
        Q_EMIT changed();
    }
    void setSinkOpens(bool opens) { m_sinkOpens = opens; }

    int opens = 0;

private:
    bool m_present = false;
    bool m_sinkOpens = true;
};

} // namespace TestSupport
