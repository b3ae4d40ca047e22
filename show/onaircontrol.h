#pragma once

#include <QString>
#include <QVariantMap>

class BackgroundService;
class KeyedListModel;
class LiveState;
class ShowContext;
struct BuiltItem;
struct BuiltSlide;

// What puts things on air: slides taken one by one or stepped through across the blocks of the
// current rundown, blanking, the logo, the messages, the output switch and the backgrounds. It
// turns the built blocks and the background rows into calls of the on-air state and keeps no
// state of its own; what it did shows only in `Live`.
class OnAirControl
{
public:
    // The blocks model gives the order of the blocks of the current rundown.
    OnAirControl(ShowContext &context, const KeyedListModel &blocks, LiveState &live,
                 BackgroundService &backgrounds);

    // Shows the slide of that key; the slide on air is taken off instead. An unknown key does
    // nothing, and the selection stays.
    void take(const QString &slideKey);
    // The slide after the last one taken, into the next block while the text is on.
    void next();
    // While the text is on: the slide before the one on air, into the previous block.
    void prev();
    void clearText();
    // The slide on air again from its built block, after an edit.
    void refreshLive();
    // Switching the logo on also clears the audience message, takes the timer off the audience
    // and fades the music out.
    void toggleLogo();
    void toggleOutput();
    void showMessage(const QString &text, bool stage, bool audience);
    void clearMessages();
    // The background on air chosen again goes off.
    void setBackground(const QString &key);
    void clearBackground();
    void prepareBackground(const QString &key);

    // What the next step forward would show: "testo", "riferimento", "etichetta", and "blocco"
    // when it enters the next block; empty when there is nothing.
    QVariantMap nextSlide() const;
    // The on-air text map of a slide of a built block.
    QVariantMap snapshot(const BuiltItem &item, const BuiltSlide &slide) const;

private:
    // Puts the slide on air as it is now; an edit's refresh of the slide on air uses it as well.
    void show(const BuiltItem &item, const BuiltSlide &slide);
    // A take: as show(), and the timer leaves the audience screen.
    void put(const BuiltItem &item, const BuiltSlide &slide);
    // Selects the block delta rows away and shows its first slide going forward, its last going
    // back; nothing beyond the rundown's ends, and nothing shown for a block without slides.
    void enterBlockBeside(const BuiltItem &item, int delta);
    // The key of the block delta rows away from the block of that uid; empty outside the rows.
    QString blockBeside(const QString &uid, int delta) const;

    ShowContext &m_context;
    const KeyedListModel &m_blocks;
    LiveState &m_live;
    BackgroundService &m_backgrounds;
};
