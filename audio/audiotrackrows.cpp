/*
 * Turns one playlist of the audio service into keyed rows for the views. A change signal for that
 * playlist, or its loss from the service, leads to refresh(), which reads the tracks again. Tracks
 * that are unchanged get their cached row back, and setItems() takes the whole list.
 */
#include "audio/audiotrackrows.h"

#include "model/datakeys.h"

AudioTrackRows::AudioTrackRows(QObject *parent) : AudioTrackRows(AudioService::s_instance, parent)
{
}

AudioTrackRows::AudioTrackRows(AudioService *service, QObject *parent)
    : KeyedListModel(parent), m_service(service)
{
    connect(this, &KeyedListModel::revisionChanged, this, &AudioTrackRows::rowsChanged);
    if (!service)
        return;
    connect(service, &AudioService::tracksChanged, this, [this](const QString &id) {
        if (id == m_playlistId)
            refresh();
    });
    // A deleted playlist leaves no rows behind.
    connect(service, &AudioService::playlistsChanged, this, [this] {
        // Only a lost id with rows still showing matters here; changes to other playlists are left
        // alone.
        if (count() > 0 && m_service->find(m_playlistId) < 0)
            refresh();
    });
}

void AudioTrackRows::setPlaylistId(const QString &id)
{
    if (id == m_playlistId)
        return;
    // The id is set before refresh() reads it, and listeners of playlistIdChanged already find the
    // new rows.
    m_playlistId = id;
    refresh();
    Q_EMIT playlistIdChanged();
}

void AudioTrackRows::refresh()
{
    QList<bool> there;
    const QList<AudioService::Track> tracks =
        m_service ? m_service->trackList(m_playlistId, &there) : QList<AudioService::Track>();
    QHash<QString, Shown> shown;
    shown.reserve(tracks.size());
    QVariantList rows;
    rows.reserve(tracks.size());
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        const AudioService::Track &track = tracks.at(i);
        // A track seen unchanged gives the same row again: the model compares it at no cost.
        const auto was = m_shown.constFind(track.id);
        // The flag from trackList() is compared too, so a change in it alone makes a new row.
        if (was != m_shown.cend() && was->there == there.at(i) && was->track.file == track.file
            && was->track.titolo == track.titolo && was->track.durata == track.durata) {
            rows.append(was->row);
            shown.insert(track.id, *was);
            continue;
        }
        QVariantMap row = AudioService::trackRow(track, there.at(i));
        row.insert(Keys::key, track.id);
        const QVariant made(std::move(row));
        rows.append(made);
        shown.insert(track.id, Shown{track, there.at(i), made});
    }
    // Holds only this pass's tracks, which drops removed ones.
    m_shown = std::move(shown);
    setItems(rows);
}
