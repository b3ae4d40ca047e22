#pragma once

#include "audio/audioservice.h"
#include "model/keyedlistmodel.h"

#include <QHash>
#include <QPointer>

// The rows of one playlist's tracks as the audio service gives them, kept up to date by the list
// itself: on every change of that playlist only the tracks that changed (or came, went, moved)
// reach the views, and a track that stays keeps its row as it was.
class AudioTrackRows : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
    // The rows as a list, made only when read.
    Q_PROPERTY(QVariantList rows READ items NOTIFY rowsChanged)

public:
    // Follows the given service, else the one instance.
    explicit AudioTrackRows(QObject *parent = nullptr);
    AudioTrackRows(AudioService *service, QObject *parent);

    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString &id);

    // Reads the playlist again from the service.
    void refresh();

Q_SIGNALS:
    void playlistIdChanged();
    void rowsChanged();

private:
    struct Shown
    {
        AudioService::Track track;
        bool there = false;
        QVariant row;
    };

    QPointer<AudioService> m_service;
    QString m_playlistId;
    QHash<QString, Shown> m_shown; // by track id
};
