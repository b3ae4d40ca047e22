#pragma once

#include "output/cameradevices.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVideoFrame>

#include <memory>
#include <vector>

class CameraPermission;
class QJSEngine;
class QQmlEngine;
class QTimer;
class QVideoSink;
class SettingsController;

// The live video inputs: up to four cameras chosen in the settings, numbered 1 to 4 in the
// order chosen, or generated test patterns in their place. Each camera is opened once and stays
// open while it is chosen; a chosen camera that is not connected stays in the list as absent and
// opens at the next reload. Every frame of an input is fanned out to the video sinks attached to
// its number, each with its own frame-rate cap.
class LiveInputs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList inputs READ inputs NOTIFY changed)
    Q_PROPERTY(QString permission READ permission NOTIFY changed)
    Q_PROPERTY(int maxInputs READ maxInputs CONSTANT)

public:
    enum Mode : qint32 { FromSettings, TestInputs, NoInputs };
    Q_ENUM(Mode)

    LiveInputs(SettingsController *settings, Mode mode, QObject *parent);
    ~LiveInputs() override;

    static LiveInputs *s_instance;
    static LiveInputs *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The format a camera is opened with: the largest that fits 1920×1080 (else the smallest),
    // then the higher frame rate, then not motion JPEG; on a tie the earlier one. -1 for none.
    static int chooseFormat(const QList<CameraFormat> &formats);
    // The frame rate an input shows and compares: rounded, at most 60.
    static int roundedFrameRate(float maxFrameRate);

    QVariantList inputs() const;
    QString permission() const { return m_permission; }
    int maxInputs() const { return 4; }

    // Whether a viewer with this cap that was last sent a frame at `lastSentAt` (-1: never) takes
    // a frame at `now`. Times in ms; a cap below 1 takes every frame.
    static bool takesFrame(qint64 lastSentAt, qint64 now, int maxFps);

    // Replaces the system's camera permission (tests); the next reload asks it.
    void setCameraPermission(std::unique_ptr<CameraPermission> permission);

    // Rebuilds the inputs from the mode, asks for the camera permission when a camera waits for
    // it, and opens the inputs not open yet.
    void reload();

    // Makes the sink a viewer of input `number` (replacing its earlier registration) and shows
    // that input's last frame at once; number 0 or a null sink only detaches.
    void attach(int number, QVideoSink *sink, int maxFps);
    // Removes the sink, and every sink already destroyed, from the viewers.
    void detach(QVideoSink *sink);

    // How many viewers with a live sink show input `number`.
    int viewers(int number) const;
    // Display name and signal flag of input `number`; empty and false when there is none.
    QString name(int number) const;
    bool hasSignal(int number) const;

Q_SIGNALS:
    void changed();
    void signalChanged(int number);

private:
    struct Input;
    struct Viewer
    {
        int number = 0;
        QPointer<QVideoSink> sink;
        int maxFps = 0;
        qint64 lastSentAt = -1;
    };

    Input *byNumber(int number) const;
    void open(Input &input);
    void openCamera(Input &input);
    void askPermission();
    void paintTest(Input &input);
    void deliver(Input &input, const QVideoFrame &frame);
    void checkSignals();

    SettingsController *m_settings;
    const Mode m_mode;
    std::vector<std::unique_ptr<Input>> m_inputs;
    std::vector<Viewer> m_viewers;
    std::unique_ptr<CameraPermission> m_permissionSource;
    // Empty: granted or never needed; "attesa": asked, no answer yet; "negato": refused.
    QString m_permission;
    // Set while the reload that an answer runs: it does not ask again.
    bool m_answering = false;
    QElapsedTimer m_clock;
    QTimer *m_signalTimer;
};
