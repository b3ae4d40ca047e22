#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class ShowContext;
struct BuiltItem;

// The slides of one block: moving and removing slides of a free block, the slide clipboard
// (copy, and paste into a free block or a song), editing one slide's text and style, and a style
// applied to a whole group or block. Slides are named by their keys and found among the built
// slides of the current rundown, so the operations see what the slide board shows.
class SlideEditing
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    // clipboardChanged runs whenever slides were copied.
    SlideEditing(ShowContext &context, std::function<void()> clipboardChanged);

    // The copied slides, in board order: maps of "tipo", "testo", "stile" and "media". Kept in
    // memory only, across events.
    const QVariantList &slideClipboard() const { return m_clipboard; }
    bool canPaste() const { return !m_clipboard.isEmpty(); }
    // Raised by every copy, also one that leaves the clipboard empty.
    int clipboardSerial() const { return m_serial; }

    void moveSlide(const QString &uid, const QString &slideKey, int newIndex);
    void removeSlides(const QString &uid, const QStringList &keys);
    void copySlides(const QString &uid, const QStringList &keys);
    bool pasteSlides(const QString &uid, const QString &afterKey);
    // The whole text and style of one slide; edits with one merge key are one undo step, written
    // a moment after the last of them.
    void editSlide(const QString &itemUid, const QString &slideKey, const QString &text,
                   const QVariantMap &style, const QString &mergeKey);
    // scope "blocco": every slide of the block; otherwise the chosen slide's group (songs) or,
    // in other blocks, also every slide.
    void applyStyle(const QString &itemUid, const QString &slideKey, const QVariantMap &style,
                    const QString &scope);

private:
    bool pasteIntoSong(const BuiltItem &item, const QString &afterKey);
    void refreshLive();

    ShowContext &m_context;
    std::function<void()> m_clipboardChanged;
    QVariantList m_clipboard;
    int m_serial = 0;
};

// The applied style with the slide's own parts (formatted text, video cut, edited text) kept as
// the slide has them.
QVariantMap withOwnParts(const QVariantMap &applied, const QVariantMap &own);
