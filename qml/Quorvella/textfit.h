#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The size at which a plain text shrunk to fit its box is drawn, worked out once and shared by
// every view of the same text: the canvas, its miniatures and the director's views lay out the
// same text in the same box, and the toolkit's own fitting lays it out again and again at each
// trial size. The search is the toolkit's own, step for step, so a text drawn at the size given
// here at a fixed size looks exactly as the toolkit's fitting draws it; each whole size is laid
// out at most once, and the answers for the last texts are kept.
class TextFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextFit(QObject *parent = nullptr);

    // For a text item filling `width` × `height`, word-wrapped, with a proportional line height,
    // a font of `family`, `weight`, `capitals` (QFont::Capitalization) and `spacing` (absolute
    // letter spacing) from `maximum` pixels down to `minimum`: "size" is the pixel size the
    // toolkit's fitting picks, "shift" how far down to move the text drawn at that fixed size so
    // it lies where the fitting draws it (the fitting aligns by the line height of the largest
    // size). `hAlign` and `vAlign` are the text item's alignments. Sizes below 1 are the fitting's
    // own business: "size" is then 0 and the caller leaves the fitting to the text item.
    Q_INVOKABLE QVariantMap fit(const QString &text, const QString &family, int weight,
                                int capitals, qreal spacing, int maximum, int minimum,
                                qreal width, qreal height, qreal lineHeight, int hAlign,
                                int vAlign) const;

    // The same, as plain values.
    struct Result
    {
        int size = 0;
        qreal shift = 0;
    };
    static Result compute(const QString &text, const QFont &font, int minimum, qreal width,
                          qreal height, qreal lineHeight, int hAlign, int vAlign);

private:
    struct Entry
    {
        QString text;
        QFont font;
        int minimum;
        qreal width;
        qreal height;
        qreal lineHeight;
        int hAlign;
        int vAlign;
        Result result;
    };
    mutable QList<Entry> m_recent;
};
