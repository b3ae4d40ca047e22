#pragma once

#include "model/records.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// One track of an audio playlist: a file that stays where it is.
struct AudioTrack
{
    QString id;
    QString file;
    QString titolo;
    // Milliseconds; 0 while unknown.
    qint64 durata = 0;

    // A new track for a file, its path absolute and cleaned, titled by its name without the last
    // suffix, its length not known yet. Any thread may make them: workers make many at once.
    static AudioTrack of(const QString &path)
    {
        const QFileInfo info(path);
        return AudioTrack{newId(), QDir::cleanPath(info.absoluteFilePath()),
                          info.completeBaseName(), 0};
    }

    static QList<AudioTrack> of(const QStringList &paths)
    {
        QList<AudioTrack> tracks;
        tracks.reserve(paths.size());
        for (const QString &path : paths)
            tracks.append(of(path));
        return tracks;
    }
};
