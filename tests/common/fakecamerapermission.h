#pragma once

#include "output/camerapermission.h"

#include <QPointer>

namespace TestSupport {

// A permission that answers what the test sets, and holds each request until the test answers.
class FakeCameraPermission : public CameraPermission
{
public:
    explicit FakeCameraPermission(Status status) : m_status(status) { }

    Status status() const override { return m_status; }
    void setStatus(Status status) { m_status = status; }

    void request(QObject *context, std::function<void(Status)> answer) override
    {
        ++requests;
        m_context = context;
        m_answer = std::move(answer);
    }
    // The operator answers the pending request; the status the system reports follows.
    void answer(Status status)
    {
        m_status = status;
        auto pending = std::exchange(m_answer, nullptr);
        if (pending && m_context)
            pending(status);
    }

    int requests = 0;

private:
    Status m_status;
    QPointer<QObject> m_context;
    std::function<void(Status)> m_answer;
};

} // namespace TestSupport
