#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// PowerPoint decks (OOXML packages) drawn into one PNG picture per visible slide, without an
// office program. Safe to call on any thread; nothing is shared between calls.
namespace Pptx {

struct Result
{
    QStringList pages; // full paths of the pages written, in slide order
    QStringList fonts; // families asked for and not installed, sorted, each once
    int notDrawn = 0; // pictures that do not decode, frames of a kind not drawn
    QList<int> tooLarge; // slides (numbered from 1 in the deck's order) left out for their size
    QString error; // empty on success; may come with pages (cancelled part way)
};

// Every text body drawn: its page (from 1), its plain text and where it was painted, in page
// pixels. For tests; the program passes none.
using TextTrace = std::function<void(int page, const QString &text, const QRectF &rect)>;

// By the suffix only: pptx, ppsx, potx, pptm, ppsm, in any case.
bool isPptx(const QString &path);

// Pages "<folder>/pagina-001.png" ... `width` pixels wide; the folder is made when missing.
// `cancel` (may be null) is read once before every slide, so the page being drawn is finished.
Result render(const QString &path, const QString &folder, int width,
              const std::atomic<bool> *cancel, const TextTrace *trace = nullptr);

} // namespace Pptx
