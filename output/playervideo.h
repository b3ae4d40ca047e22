#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// The pictures of one media player of the documents (the type `PlayerVideo`), handed to its
// `VideoOutput` on the GUI thread. Qt 6.4's video item takes each frame on the decoder's own
// thread while the scene graph copies it on the GUI thread, unguarded: a frame replaced under
// that copy frees memory still in use, and a busy machine turns that into a corrupted heap. The
// player draws into a sink of ours instead; only its newest frame waits for the GUI thread.
class PlayerVideo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(QObject *output READ output WRITE setOutput NOTIFY outputChanged)

public:
    explicit PlayerVideo(QObject *parent = nullptr);
    ~PlayerVideo() override;

    QObject *player() const;
    void setPlayer(QObject *player);
    QObject *output() const { return m_output; }
    void setOutput(QObject *output);

Q_SIGNALS:
    void playerChanged();
    void outputChanged();

private:
    struct Mailbox;
    void deliver();
    QVideoSink *outputSink() const;

    std::shared_ptr<Mailbox> m_mailbox;
    QVideoSink *m_sink;
    QPointer<QMediaPlayer> m_player;
    QPointer<QObject> m_output;
};
