#pragma once

#include <QAudioOutput>
#include <QObject>
#include <QPointer>

class QMediaPlayer;

// The sound of one media player of the documents (the type `PlayerSound`). The player gets an
// output only while its medium is meant to sound and `UsciteAudio` has one to give; it is asked
// for at every new medium, so sound comes back with the next video once a device is there, and
// taken away at once when the devices go.
class PlayerSound : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    Q_PROPERTY(bool sounding READ sounding NOTIFY soundingChanged)

public:
    explicit PlayerSound(QObject *parent = nullptr);
    ~PlayerSound() override;

    QObject *player() const;
    void setPlayer(QObject *player);
    bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    // The player holds an output.
    bool sounding() const { return m_output != nullptr; }

Q_SIGNALS:
    void playerChanged();
    void wantedChanged();
    void soundingChanged();

private:
    void update();
    void detach();

    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_output;
    bool m_wanted = true;
};
