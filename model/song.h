#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One group of imported lyrics (verse, chorus, bridge ...).
struct SongGroup
{
    QString name;
    QString abbreviation;
    QStringList slides;

    bool operator==(const SongGroup &) const = default;
};

// The result of a lyrics import, before it becomes a stored song.
struct Song
{
    QString title;
    QString authors;
    QString copyright;
    QString ccli;
    QStringList order;
    QList<SongGroup> groups;

    // First group whose abbreviation equals the given one ignoring case; null when none.
    SongGroup *group(const QString &abbreviation);
    const SongGroup *group(const QString &abbreviation) const;

    bool operator==(const Song &) const = default;
};
