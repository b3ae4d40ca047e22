/*
 * Turns requests to add, move or change blocks into edits of the show document. Most new blocks
 * are built as an EventElement and go through insertAfterCurrent(), which puts them below the
 * current row and selects them, so several added one after another keep their order. Slides for a
 * free block are inserted into whichever rundown scalettaOf() finds, while moving, removing,
 * re-templating and re-ordering act on the current rundown only. The current block and rundown are
 * read from the context at each call, never kept here.
 */
#include "show/blockediting.h"

#include "content/biblecache.h"
#include "content/biblelibrary.h"
#include "content/pastepassage.h"
#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "media/mediafiles.h"
#include "media/outsidefile.h"
#include "model/blockkinds.h"
#include "model/datakeys.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

// A live input's place on the 1920×1080 composition canvas.
struct Tile
{
    int input;
    int x;
    int y;
    int w;
    int h;
    int radius; // 0: square corners
};

// Equal margins across the canvas: the first tile ends at 40 + 900 = 940, the second starts 40
// further on and ends at 1880, 40 short of the edge.
constexpr std::array<Tile, 2> kTwo{{{1, 40, 280, 900, 506, 0}, {2, 980, 280, 900, 506, 0}}};
// The small tile lies within the full-canvas one, ending at 1320 + 520 = 1840 and 700 + 293 = 993.
constexpr std::array<Tile, 2> kCorner{{{1, 0, 0, 1920, 1080, 0}, {2, 1320, 700, 520, 293, 18}}};
// The rows span 20 to 526 and 554 to 1060, which leaves 20 above and below and 28 between them.
constexpr std::array<Tile, 4> kFour{{{1, 40, 20, 900, 506, 0},
                                     {2, 980, 20, 900, 506, 0},
                                     {3, 40, 554, 900, 506, 0},
                                     {4, 980, 554, 900, 506, 0}}};
constexpr std::array<Tile, 1> kOne{{{1, 0, 0, 1920, 1080, 0}}};

template<std::size_t N>
QVariantList tileMaps(const std::array<Tile, N> &tiles)
{
    QVariantList list;
    for (const Tile &t : tiles) {
        QVariantMap tile{{Keys::kind, QStringLiteral("ingresso")},
                         {Keys::name, BlockEditing::tr("Ingresso %1").arg(t.input)},
                         {QStringLiteral("ingresso"), t.input},
                         {QStringLiteral("x"), t.x},
                         {QStringLiteral("y"), t.y},
                         {QStringLiteral("w"), t.w},
                         {QStringLiteral("h"), t.h}};
        // The key is left out for square corners, so a reader of these maps must take its absence
        // as 0.
        if (t.radius > 0)
            tile.insert(QStringLiteral("raggio"), t.radius);
        list.append(tile);
    }
    return list;
}

QVariantList inputTiles(const QString &layout)
{
    if (layout == QStringLiteral("due"))
        return tileMaps(kTwo);
    if (layout == QStringLiteral("riquadro"))
        return tileMaps(kCorner);
    if (layout == QStringLiteral("quattro"))
        return tileMaps(kFour);
    // Any other name, the empty one included, gives a single input filling the canvas, so the
    // composition is never without tiles.
    return tileMaps(kOne);
}

// A template's elements with sample words in place of the placeholders, so the composition shows
// what each text box is for.
QVariantList compositionElements(const QVariantMap &templ)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QVariantList list;
    const QVariantList elements = templ.value(Keys::elements).toList();
    for (const QVariant &value : elements) {
        QVariantMap element = value.toMap();
        if (element.contains(Keys::content)) {
            QString text = element.value(Keys::content).toString();
            text.replace(TemplateElements::textPlaceholder, BlockEditing::tr("Testo"));
            text.replace(QStringLiteral("{riferimento}"), BlockEditing::tr("Riferimento"));
            text.replace(QStringLiteral("{titolo}"), BlockEditing::tr("Titolo"));
            // Must come after the known names are replaced, or it would strip them too. "{titolo}
            // - {altro}" ends as "Titolo - ", while a box holding only "{altro}" ends empty and
            // gets the sample word below. Trimming only decides whether the text is empty; the
            // spaces of kept text stay.
            text.remove(placeholder);
            element.insert(Keys::content,
                           text.trimmed().isEmpty() ? BlockEditing::tr("Testo") : text);
        }
        list.append(element);
    }
    return list;
}

QString slideKey(const QString &uid, const QString &slideId)
{
    return uid + QLatin1Char('/') + slideId;
}

} // namespace

BlockEditing::BlockEditing(ShowContext &context) : m_context(context) { }

bool BlockEditing::addSong(const QString &songId)
{
    if (!m_context.library().song(songId))
        return false;
    EventElement element;
    element.tipo = BlockKinds::song;
    element.canzone = songId;
    insertAfterCurrent(element);
    return true;
}

bool BlockEditing::addPassage(const QString &query)
{
    const QString bibleId = m_context.bibleId();
    const Passage passage = m_context.bibleById(bibleId).lookup(query);
    if (!passage.ok) {
        m_context.postFailure(passage.error);
        return false;
    }
    EventElement element;
    element.tipo = BlockKinds::bible;
    // The block stores the title the lookup gives back, not the words the operator typed.
    element.riferimento = passage.title();
    // The default (first) translation is stored as none.
    if (bibleId != kBibles.front().id)
        element.versione = bibleId;
    insertAfterCurrent(element);
    return true;
}

bool BlockEditing::pastePassage(const QString &text)
{
    EventElement element;
    QString error;
    // The paste is parsed against the event's own translation setting, not the context's current
    // bibleId() that addPassage() uses.
    if (!PastePassage::parse(text, m_context.document().event().versioneBibbia, &element, &error)) {
        m_context.postFailure(error);
        return false;
    }
    insertAfterCurrent(element);
    m_context.post(tr("Passo incollato: %1").arg(element.titolo));
    return true;
}

bool BlockEditing::addSongAt(const QString &songId, int index)
{
    if (!m_context.library().song(songId))
        return false;
    EventElement element;
    element.tipo = BlockKinds::song;
    element.canzone = songId;
    const QString uid
        = m_context.document().insertElement(m_context.currentScaletta(), index, element);
    // An empty uid means the document did not take the block, so the selection stays where it was.
    if (uid.isEmpty())
        return false;
    m_context.selectItem(uid);
    return true;
}

void BlockEditing::addEmptyBlock()
{
    addFreeBlock(tr("Blocco vuoto"));
}

void BlockEditing::addNewText()
{
    SongData song;
    song.titolo = tr("Nuovo blocco");
    song.templ = TemplateIds::songs;
    song.fonte = tr("scritto in Brevano");
    // The group and the arrangement must carry the same code, since an arrangement names its
    // groups by it.
    const QString code = QStringLiteral("T");
    song.gruppi.append(
        SongGroupData{tr("Testo"), code, {SongSlide{newId(), tr("Scrivi qui il testo"), {}}}});
    song.arrangiamenti.append({QStringLiteral("Predefinito"), {code}});

    // The text becomes a song of the library first; the block only refers to it by id, so without
    // an id no block is added.
    const QString id = m_context.document().createSong(song);
    if (!id.isEmpty())
        addSong(id);
}

QString BlockEditing::addFreeBlock(const QString &title, const QString &uid)
{
    EventElement element;
    // The uid is made here rather than left to the document, because it is returned whether or not
    // the insertion succeeds.
    element.uid = uid.isEmpty() ? newId() : uid;
    element.tipo = BlockKinds::free;
    element.titolo = title.trimmed();
    // Checked after trimming, so a title of spaces alone also gets the default name.
    if (element.titolo.isEmpty())
        element.titolo = tr("Blocco");
    insertAfterCurrent(element);
    return element.uid;
}

void BlockEditing::addFreeTextSlide(const QString &uid)
{
    const FreeSlide slide{newId(), SlideKinds::text, tr("Testo"), {}, {}};
    // The block may sit in a rundown other than the current one, hence the search; -1 as the
    // position appends.
    m_context.document().insertFreeSlides(scalettaOf(m_context, uid), uid, -1, {slide});
}

QString BlockEditing::addComposition(const QString &uid, const QString &fromTemplate)
{
    QVariantMap style;
    if (!fromTemplate.isEmpty()) {
        const QVariantList elements = compositionElements(m_context.library().templ(fromTemplate));
        // Without elements the key is not set at all, and the composition is still added, with an
        // empty style.
        if (!elements.isEmpty())
            style.insert(Keys::elements, elements);
    }
    return appendComposition(uid, style);
}

QString BlockEditing::addInputComposition(const QString &uid, const QString &layout)
{
    return appendComposition(uid, {{Keys::elements, inputTiles(layout)}});
}

void BlockEditing::renameItem(const QString &uid, const QString &title)
{
    m_context.document().renameElement(scalettaOf(m_context, uid), uid, title);
}

void BlockEditing::removeItem(const QString &uid)
{
    m_context.document().removeElement(m_context.currentScaletta(), uid);
}

void BlockEditing::moveItem(const QString &uid, int delta)
{
    const int row = rowOf(uid);
    // rowOf() gives -1 for a block outside the current rundown; without this check a delta of 1
    // would turn that into row 0.
    if (row >= 0)
        m_context.document().moveElement(m_context.currentScaletta(), uid, row + delta);
}

void BlockEditing::moveItemTo(const QString &uid, int index)
{
    // Here index is the target position itself, not a distance as in moveItem().
    if (rowOf(uid) >= 0)
        m_context.document().moveElement(m_context.currentScaletta(), uid, index);
}

void BlockEditing::setItemTemplate(const QString &uid, const QString &templateId)
{
    m_context.document().setElementTemplate(m_context.currentScaletta(), uid, templateId);
}

bool BlockEditing::setItemOrder(const QString &uid, const QString &orderText)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const BuiltItem *item = m_context.builtItem(uid);
    // A block that is not built, or whose song is not in the library, ends in the same null and is
    // refused without a message.
    const SongData *song = item ? m_context.library().song(item->songId) : nullptr;
    if (!song)
        return false;

    QStringList order;
    // Spaces and commas separate alike and in runs: "A, B  C" gives A, B and C. A blank text gives
    // no parts, so the order ends up empty, which is how the song's own order is stored.
    const QStringList parts = orderText.split(separators, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // One unknown group refuses the whole text before anything is stored, so a block never
        // gets half an order.
        const int g = song->groupIndex(part);
        if (g < 0) {
            m_context.postFailure(tr("Nella canzone non c'è il gruppo %1").arg(part));
            return false;
        }
        // Takes the song's own code for the group instead of the typed part, so the comparison
        // with the song's arrangement below is between codes of the same form.
        order.append(song->gruppi.at(g).sigla);
    }
    // The song's own order is stored as none, so the block follows later changes of the song.
    if (order == song->arrangement(QString()))
        order.clear();
    m_context.document().setElementOrder(m_context.currentScaletta(), uid, order);
    return true;
}

bool BlockEditing::transferItem(const QString &uid, int toScaletta, bool move)
{
    ShowDocument &document = m_context.document();
    const Scaletta *target = document.scaletta(toScaletta);
    // Copied before the transfer, so the message below does not need the pointer after the edit
    // has changed the document.
    const QString name = target ? target->nome : QString();
    if (document.transferElement(scalettaOf(m_context, uid), uid, toScaletta, move).isEmpty())
        return false;
    m_context.post(move ? tr("Spostato in «%1»").arg(name) : tr("Copiato in «%1»").arg(name));
    return true;
}

void BlockEditing::insertAfterCurrent(const EventElement &element)
{
    // When the current block is not in this rundown, or there is none, the row is -1 and the new
    // block goes to -1 + 1 = 0, the top.
    const int row = rowOf(m_context.currentUid());
    const QString uid
        = m_context.document().insertElement(m_context.currentScaletta(), row + 1, element);
    if (!uid.isEmpty())
        m_context.selectItem(uid);
}

// A known list is used only when it has one entry per path. The default empty list, or one of
// another length, leads to a fresh check, which keeps statuses and paths paired by index in the
// loop.
QList<FreeSlide> BlockEditing::mediaSlides(const QStringList &paths,
                                           const QList<OutsideFile::Status> &known)
{
    // Asked off the GUI thread, all at once; pipes and folders make no slide.
    const QList<OutsideFile::Status> statuses
        = known.size() == paths.size() ? known : OutsideFile::check(paths);
    QList<FreeSlide> slides;
    QStringList linked;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const OutsideFile::Kind kind = statuses.at(i).kind;
        // Unreadable files still get a slide and a place in the linked list; every other kind but
        // a regular file is passed over.
        if (kind != OutsideFile::Kind::Regular && kind != OutsideFile::Kind::Unreadable)
            continue;
        const QString &path = paths.at(i);
        // The slide and the linked list must hold the same spelling of the path, so it is made
        // absolute and cleaned once: "/a/b/../c.png" becomes "/a/c.png".
        const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        linked << absolute;
        const bool video = MediaFiles::isVideo(path);
        slides.append(
            FreeSlide{newId(), video ? SlideKinds::video : SlideKinds::picture, {}, absolute, {}});
    }
    // One write of the linked list for the whole drop.
    m_context.library().addLinked(linked);
    return slides;
}

int BlockEditing::scalettaOf(ShowContext &context, const QString &uid)
{
    const ShowDocument &document = context.document();
    for (int i = 0; i < document.scalettaCount(); ++i) {
        // The first rundown in index order that holds the block wins. A caller cannot tell a match
        // in the current rundown from the fallback below.
        if (document.scaletta(i)->indexOf(uid) >= 0)
            return i;
    }
    return context.currentScaletta();
}

QString BlockEditing::appendComposition(const QString &uid, const QVariantMap &style)
{
    // The slide id is made before the insertion, so that the key returned can be built from it.
    const FreeSlide slide{newId(), SlideKinds::composition, {}, {}, style};
    m_context.document().insertFreeSlides(scalettaOf(m_context, uid), uid, -1, {slide});
    return slideKey(uid, slide.id);
}

int BlockEditing::rowOf(const QString &uid)
{
    const Scaletta *rundown = m_context.document().scaletta(m_context.currentScaletta());
    // A current index with no rundown behind it gives -1 too, the same answer as for a block that
    // is not there.
    return rundown ? rundown->indexOf(uid) : -1;
}
