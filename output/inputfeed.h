#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QVideoSink;

// Joins one video sink of a view to one live input: keeps the sink registered with the live
// inputs while it is alive, enabled and has a number, and tells the view whether that input has
// signal and what it is called. Opens nothing itself.
class InputFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(QObject *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(int maxFps READ maxFps WRITE setMaxFps NOTIFY maxFpsChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool hasSignal READ hasSignal NOTIFY signalChanged)
    Q_PROPERTY(QString name READ name NOTIFY signalChanged)

public:
    explicit InputFeed(QObject *parent = nullptr);
    ~InputFeed() override;

    int input() const { return m_input; }
    QObject *videoSink() const;
    int maxFps() const { return m_maxFps; }
    bool enabled() const { return m_enabled; }
    bool hasSignal() const;
    QString name() const;

    void setInput(int input);
    // An object that is not a video sink counts as none.
    void setVideoSink(QObject *sink);
    void setMaxFps(int maxFps);
    void setEnabled(bool enabled);

Q_SIGNALS:
    void inputChanged();
    void videoSinkChanged();
    void maxFpsChanged();
    void enabledChanged();
    void signalChanged();

private:
    // Brings the registration in step with the properties; every setter ends with it.
    void rewire();

    int m_input = 0;
    QPointer<QVideoSink> m_sink;
    int m_maxFps = 0;
    bool m_enabled = true;
};
