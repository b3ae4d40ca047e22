#pragma once

#include "model/records.h"

#include <QList>
#include <QString>

// The box a template gives its main text; Bible slides are packed to fit it.
struct TextBox
{
    double w = 1600;
    double h = 600;
    QString font = QStringLiteral("Montserrat");
    qint32 peso = 700;
    double max = 72; // the size slides are packed for
    double min = 44; // the smallest size a verse may be shrunk to
    double interlinea = 1.15;
};

// One slide of split Bible text.
struct BibleSlide
{
    QString text;
    qint32 first = 0;
    qint32 last = 0;
    bool continued = false; // a piece of a cut verse that goes on on the next slide

    bool operator==(const BibleSlide &) const = default;
};

namespace BibleSplit {

// Packs verses into as few slides as fit the box at its largest size; a verse that needs a
// smaller size stands alone, one too long even at the smallest size is cut into pieces
// ending in " (segue)".
QList<BibleSlide> split(const QList<Verse> &verses, const TextBox &box, bool numbers);

// True when the text, laid out with word wrapping at this pixel size, fits the box.
bool fits(const QString &text, const TextBox &box, double size);

// "Giovanni 3:16-18 · Riveduta"
QString reference(const QString &book, int chapter, const BibleSlide &slide,
                  const QString &translation);

// 16 -> "¹⁶"
QString superscript(int number);

} // namespace BibleSplit
