#pragma once

#include <QImage>
#include <QString>

// Texture sharing with other programs exists on other systems only. Here every operation is
// inert, so code that would publish through it needs no branch of its own.
class SyphonSender
{
public:
    SyphonSender();
    ~SyphonSender();
    SyphonSender(const SyphonSender &) = delete;
    SyphonSender &operator=(const SyphonSender &) = delete;

    static bool available() { return false; }
    bool start(const QString &name);
    void stop() { }
    bool running() const { return false; }
    bool hasClients() const { return false; }
    void publish(const QImage &picture);
    QImage receiveOnce(int timeoutMs);

private:
    void *m_server = nullptr;
};
