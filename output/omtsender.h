#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QThread;

// Publishes one stream of pictures as an Open Media Transport video source. The owner hands in
// every new picture; the sender's own thread ("omt") converts the latest one and sends it again
// and again until stopped. The library is loaded at run time from the application's folder only;
// until it loads with its send functions, network video is not offered.
class OmtSender : public QObject
{
    Q_OBJECT

public:
    explicit OmtSender(QObject *parent);
    ~OmtSender() override;

    // Loads the library on first use; the answer holds for the whole run.
    static bool available();
    // Why the library is not usable ("libomt non trovata", the loader's own text, or
    // "libomt senza le funzioni di invio"); empty when it is.
    static QString libraryError();

    // Stops a running sender first. False, with nothing changed, when the library is unusable.
    bool start(const QString &name, int frameRate);
    // Waits for the sender thread without a time limit.
    void stop();
    // Only a reference-counted assignment: the pixels are converted on the sender thread.
    void setFrame(const QImage &frame);

    // The picture as the library takes it: premultiplied BGRA, top row first, rows of exactly
    // width × 4 bytes.
    static void toBgra(const QImage &picture, QByteArray *pixels);

    QString address() const;
    // Also true after the library refused a sender, until stop().
    bool isRunning() const { return m_thread != nullptr; }
    // The library gave no sender in this run: the thread has ended and nothing goes out.
    bool refused() const { return m_refused.load(); }
    int connections() const { return m_connections.load(); }

private:
    void loop();

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_refused{false};
    std::atomic<std::int32_t> m_connections{0};
    mutable QMutex m_mutex;
    QImage m_frame;
    quint64 m_frameCounter = 0;
    QString m_name;
    QString m_address;
    int m_frameRate = 30;
};
