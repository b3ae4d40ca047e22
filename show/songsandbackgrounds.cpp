/*
 * Carries out the operator's edits to library songs and background files, and tells the operator
 * how they went. Song changes go through the document, with the library used for lookups;
 * background changes go to the library directly, followed by a new scan of the background folder.
 * The live state is brought along when the background being shown is deleted or renamed. Pointers
 * from the library are used for reading, and edits are made on copies.
 */
#include "show/songsandbackgrounds.h"

#include "content/showcontext.h"
#include "content/songimport.h"
#include "media/backgroundservice.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/livestate.h"

#include <QCoreApplication>

// The operator's messages are the controller's texts and are translated under its name.

SongsAndBackgrounds::SongsAndBackgrounds(ShowContext &context, LiveState &live,
                                         BackgroundService &backgrounds)
    : m_context(context), m_live(live), m_backgrounds(backgrounds)
{ }

// Returns the id given by the document, or an empty text when parsing finds no groups. A title of
// blanks only counts as none, and the one parsed from the text stays.
QString SongsAndBackgrounds::createSong(const QString &title, const QString &text)
{
    Song parsed = SongImport::parse(text);
    const QString given = title.trimmed();
    if (!given.isEmpty())
        parsed.title = given;
    if (parsed.groups.isEmpty()) {
        m_context.postFailure(
            QCoreApplication::translate("ShowController", "La canzone non ha testo"));
        return {};
    }
    SongData song = SongData::fromImport(
        parsed, QCoreApplication::translate("ShowController", "testo incollato"));
    // Set after fromImport(), so a pasted song gets the songs template whatever the conversion
    // chose.
    song.templ = TemplateIds::songs;
    return m_context.document().createSong(song);
}

QString SongsAndBackgrounds::songText(const QString &songId) const
{
    const SongData *song = m_context.library().song(songId);
    return song ? song->asText() : QString();
}

bool SongsAndBackgrounds::updateSongText(const QString &songId, const QString &text)
{
    const SongData *current = m_context.library().song(songId);
    if (!current) {
        // The dialog keeps the text open, so the operator can still copy it somewhere.
        m_context.postFailure(QCoreApplication::translate(
            "ShowController", "Canzone non trovata: il testo non è stato salvato"));
        return false;
    }
    const Song parsed = SongImport::parse(text);
    if (parsed.groups.isEmpty()) {
        m_context.postFailure(
            QCoreApplication::translate("ShowController", "La canzone non ha testo"));
        return false;
    }
    // The library's song is const here: the new text goes into a copy, and replaceSong() makes the
    // change under the name given for it.
    SongData changed = *current;
    changed.replaceText(parsed);
    m_context.document().replaceSong(
        changed, QCoreApplication::translate("ShowDocument", "Modifica canzone"));
    // refreshLive is a callback that may be unset, so it is tested before the call. In modes other
    // than "prepara" this edit asks for no refresh.
    if (m_context.mode() == QStringLiteral("prepara") && m_context.refreshLive)
        m_context.refreshLive();
    return true;
}

int SongsAndBackgrounds::songUses(const QString &songId) const
{
    return int(songBlocks(songId).size());
}

// Pairs of rundown index and block uid, one per block and not per rundown: two blocks in rundown 0
// and one in rundown 2 give three pairs, and songUses() returns 3.
QList<QPair<int, QString>> SongsAndBackgrounds::songBlocks(const QString &songId) const
{
    const ShowDocument &document = m_context.document();
    QList<QPair<int, QString>> blocks;
    for (int i = 0; i < document.scalettaCount(); ++i) {
        for (const EventElement &block : document.scaletta(i)->elementi) {
            if (block.tipo == BlockKinds::song && block.canzone == songId)
                blocks.append({i, block.uid});
        }
    }
    return blocks;
}

void SongsAndBackgrounds::deleteSong(const QString &songId)
{
    ShowDocument &document = m_context.document();
    const SongData *song = m_context.library().song(songId);
    if (!song)
        return;
    // Copied now, as the messages need the title after the song has left the library.
    const QString title = song->titolo;

    // The blocks and the song come back together with one undo.
    document.beginMacro(QCoreApplication::translate("ShowDocument", "Elimina «%1»").arg(title));
    // The list is complete before the first removal, and it names blocks by uid, so removing one
    // doesn't shift the others.
    for (const auto &[index, uid] : songBlocks(songId))
        document.removeElement(index, uid);
    document.deleteSong(songId);
    document.endMacro();

    // Looking the song up again is how a failed deletion is noticed: if the library still has it,
    // the failure is posted in place of the success message.
    if (m_context.library().song(songId)) {
        m_context.postFailure(
            QCoreApplication::translate(
                "ShowController",
                "Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria")
                .arg(title));
        return;
    }
    // The hint is written with the Mac key and shown with Windows' one; the title stays as it is.
    m_context.post(
        QCoreApplication::translate("ShowController",
                                    "«%1» spostata nel cestino della libreria (⌘Z per riaverla)")
            .replace(QStringLiteral("⌘"), QStringLiteral("Ctrl+"))
            .arg(title));
}

bool SongsAndBackgrounds::deleteBackground(const QString &key)
{
    // The special entries of the background meta map are no files.
    if (key.startsWith(QStringLiteral("__")))
        return false;
    // The live background is cleared before the library moves the file, so the live state no
    // longer refers to it by then.
    if (key == m_live.backgroundKey())
        m_live.setBackground({});
    if (!m_context.library().removeBackground(key))
        return false;
    // Scans the same folder with the same H.264 preference, so the list drops the removed entry
    // and nothing else about it changes.
    m_backgrounds.scan(m_backgrounds.folder(), m_backgrounds.preferH264());
    m_context.post(QCoreApplication::translate("ShowController",
                                               "Sfondo spostato nel cestino della libreria"));
    return true;
}

// Returns the key the library gave the renamed file, which later calls must use, or an empty text
// when the library refused the name.
QString SongsAndBackgrounds::renameBackground(const QString &key, const QString &name)
{
    // Asked before renaming, while the old key is still the one to compare with.
    const bool onAir = key == m_live.backgroundKey();
    const QString renamed = m_context.library().renameBackground(key, name);
    if (renamed.isEmpty()) {
        m_context.postFailure(
            QCoreApplication::translate("ShowController", "Nome non valido o già usato"));
        return {};
    }
    // The order takes the new key before the scan, so the entry can keep its place under it.
    m_backgrounds.renameInOrder(key, renamed);
    m_backgrounds.scan(m_backgrounds.folder(), m_backgrounds.preferH264());
    // Looked up after the scan, under the new key, so the live state gets the renamed entry in
    // place of the old one.
    if (onAir)
        m_live.setBackground(m_backgrounds.byKey(renamed));
    return renamed;
}
