#pragma once

#include <QList>
#include <QPair>
#include <QString>

class BackgroundService;
class LiveState;
class ShowContext;

// Library songs from the song dialogs and the background files from the backgrounds panel:
// a song made from typed or pasted text, its text read and replaced, its uses counted, its
// deletion together with the blocks of the open event that show it; a background removed or
// renamed, with the background on air kept in step.
class SongsAndBackgrounds
{
public:
    SongsAndBackgrounds(ShowContext &context, LiveState &live, BackgroundService &backgrounds);

    // Songs.
    QString createSong(const QString &title, const QString &text);
    QString songText(const QString &songId) const;
    bool updateSongText(const QString &songId, const QString &text);
    int songUses(const QString &songId) const;
    void deleteSong(const QString &songId);

    // Background files.
    bool deleteBackground(const QString &key);
    QString renameBackground(const QString &key, const QString &name);

private:
    // Rundown index and uid of every block of the open event that shows the song, in flat order.
    QList<QPair<int, QString>> songBlocks(const QString &songId) const;

    ShowContext &m_context;
    LiveState &m_live;
    BackgroundService &m_backgrounds;
};
