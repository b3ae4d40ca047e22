#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVideoFrame>

#include <memory>
#include <vector>

class QCamera;
class QJSEngine;
class QMediaCaptureSession;
class QQmlEngine;
class QTimer;
class QVideoSink;
class SettingsController;

// The live video inputs: up to four cameras chosen in the settings, numbered 1 to 4 in the
// order chosen. Each camera is opened once and stays open while it is chosen; a chosen camera
// that is not connected stays in the list as absent and opens at the next reload.
class LiveInputs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList inputs READ inputs NOTIFY changed)
    Q_PROPERTY(QString permission READ permission NOTIFY changed)
    Q_PROPERTY(int maxInputs READ maxInputs CONSTANT)

public:
    enum Mode : qint32 { FromSettings, TestInputs, NoInputs };
    Q_ENUM(Mode)

    // One candidate camera format, as the format choice compares it.
    struct Format
    {
        int width = 0;
        int height = 0;
        float maxFrameRate = 0;
        bool jpeg = false;
    };

    LiveInputs(SettingsController *settings, Mode mode, QObject *parent);
    ~LiveInputs() override;

    static LiveInputs *s_instance;
    static LiveInputs *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The format a camera is opened with: the largest that fits 1920×1080 (else the smallest),
    // then the higher frame rate, then not motion JPEG; on a tie the earlier one. -1 for none.
    static int chooseFormat(const QList<Format> &formats);
    // The frame rate an input shows and compares: rounded, at most 60.
    static int roundedFrameRate(float maxFrameRate);

    QVariantList inputs() const;
    QString permission() const { return m_permission; }
    int maxInputs() const { return 4; }

    // Rebuilds the inputs from the mode and opens the ones not open yet.
    void reload();

Q_SIGNALS:
    void changed();
    void signalChanged(int number);

private:
    struct Input;

    void open(Input &input);
    void openCamera(Input &input);
    void deliver(Input &input, const QVideoFrame &frame);
    void checkSignals();

    SettingsController *m_settings;
    const Mode m_mode;
    std::vector<std::unique_ptr<Input>> m_inputs;
    // Empty: granted (this Qt has no camera permission to ask for).
    QString m_permission;
    QElapsedTimer m_clock;
    QTimer *m_signalTimer;
};
