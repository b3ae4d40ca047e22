#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QQuickTextDocument;

// Character formats of parts of a rich-text field, and the stored markup and plain text of its
// document. The UI engine makes the one instance itself (singleton `RichText`); it keeps no state
// between calls.
class RichTextTools : public QObject
{
    Q_OBJECT

public:
    explicit RichTextTools(QObject *parent = nullptr);

    // Sets, over [start, end), only the properties whose keys `fmt` holds ("font", "peso",
    // "corsivo", "colore"); an empty or off value removes its property.
    Q_INVOKABLE void apply(QQuickTextDocument *doc, int start, int end,
                           const QVariantMap &fmt) const;
    // Removes the four properties over [start, end).
    Q_INVOKABLE void clear(QQuickTextDocument *doc, int start, int end) const;
    // The format of the first character of the range (of the one before a caret).
    Q_INVOKABLE QVariantMap formatAt(QQuickTextDocument *doc, int start, int end) const;
    // The stored form of the text: "" when nothing in it is formatted.
    Q_INVOKABLE QString markup(QQuickTextDocument *doc) const;
    Q_INVOKABLE QString plain(QQuickTextDocument *doc) const;
    // Keeps every paragraph's shaped glyphs after its layout: the field's drawing then reuses them
    // instead of shaping each paragraph again at each change. New paragraphs need another call.
    Q_INVOKABLE void keepShapes(QQuickTextDocument *doc) const;
    // The text escaped as the markup writes it, ready to load into a rich-text field.
    Q_INVOKABLE static QString fromPlain(const QString &text);
};
