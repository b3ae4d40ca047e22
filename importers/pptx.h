#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// PowerPoint decks (OOXML packages) drawn into one PNG picture per visible slide, without an
// office program. Safe to call on any thread; nothing is shared between calls.
namespace Pptx {

// Why a slide the deck lists was left out, or drawn short, for a fault of the file.
enum class Fault {
    TooLarge, // its XML is over what the reader takes: not drawn
    Unreadable, // missing, damaged or not well-formed: not drawn
    Unrecognised, // drawn empty: its elements are named with prefixes other than "a:" and "p:"
    TextCut, // more text than a page shows: drawn up to there
};

struct SlideFault
{
    int slide = 0; // numbered from 1 in the deck's list, hidden slides included
    Fault fault = Fault::Unreadable;
    bool operator==(const SlideFault &) const = default;
};

struct Result
{
    QStringList pages; // full paths of the pages written, in slide order
    QStringList fonts; // families asked for and not installed, sorted, each once
    int notDrawn = 0; // pictures that do not decode, frames of a kind not drawn
    QList<SlideFault> faults; // in the deck's order
    QString error; // empty on success; may come with pages (cancelled part way)
};

// Every text body drawn: its page (from 1), its plain text and where it was painted, in page
// pixels. For tests; the program passes none.
using TextTrace = std::function<void(int page, const QString &text, const QRectF &rect)>;
// Told on the drawing thread each time the cancel flag is looked at inside a page, with the
// page's number (from 1). For tests; the program passes none.
using CancelProbe = std::function<void(int page)>;

// By the suffix only: pptx, ppsx, potx, pptm, ppsm, in any case.
bool isPptx(const QString &path);

// Pages "<folder>/pagina-001.png" ... `width` pixels wide; the folder is made when missing.
// `cancel` (may be null) is read before every slide and between the objects, paragraphs and
// runs of a page; a page it stops part way is not written.
Result render(const QString &path, const QString &folder, int width,
              const std::atomic<bool> *cancel, const TextTrace *trace = nullptr,
              const CancelProbe *probe = nullptr);

} // namespace Pptx
