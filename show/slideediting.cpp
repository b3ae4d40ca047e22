#include "show/slideediting.h"

#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "content/songimport.h"
#include "model/blockkinds.h"
#include "model/library.h"
#include "model/showdocument.h"
#include "show/blockediting.h"

namespace {

const QString kType = QStringLiteral("tipo");
const QString kText = QStringLiteral("testo");
const QString kStyle = QStringLiteral("stile");
const QString kMedia = QStringLiteral("media");
const QString kRichText = QStringLiteral("riccoTesto");

// The parts of a slide's style that belong to that slide alone, in the order they are restored.
const QStringList kOwnParts{QStringLiteral("ricco"),  QStringLiteral("riccoTesto"),
                            QStringLiteral("inizio"), QStringLiteral("fine"),
                            QStringLiteral("loop"),   kText};

// The position of the first built slide with the key, -1 when there is none.
int indexOfKey(const BuiltItem &item, const QString &key)
{
    for (qsizetype i = 0; i < item.slides.size(); ++i) {
        if (item.slides.at(i).key == key)
            return int(i);
    }
    return -1;
}

// A copy of the built block of the uid (every edit rebuilds the built blocks, so nothing read from
// them may be kept across one) and the position of its slide with the key; -1 when the block is
// not built or has no such slide.
int findSlide(const ShowContext &context, const QString &uid, const QString &key, BuiltItem *item)
{
    const BuiltItem *found = context.builtItem(uid);
    const int index = found ? indexOfKey(*found, key) : -1;
    if (index >= 0)
        *item = *found;
    return index;
}

QVariantMap clipboardEntry(const BuiltSlide &slide)
{
    QString kind = SlideKinds::text;
    if (slide.composizione)
        kind = SlideKinds::composition;
    else if (!slide.tipoMedia.isEmpty())
        kind = slide.tipoMedia;
    return {{kType, kind}, {kText, slide.testo}, {kStyle, slide.stile}, {kMedia, slide.mediaPath}};
}

// The id part of a slide key ("uid/id", "uid/id/n").
QString slideIdOf(const QString &key)
{
    return key.section(QLatin1Char('/'), 1, 1);
}

} // namespace

QVariantMap withOwnParts(const QVariantMap &applied, const QVariantMap &own)
{
    QVariantMap style = applied;
    for (const QString &part : kOwnParts) {
        style.remove(part);
        const auto found = own.constFind(part);
        if (found != own.cend())
            style.insert(part, found.value());
    }
    return style;
}

SlideEditing::SlideEditing(ShowContext &context, std::function<void()> clipboardChanged)
    : m_context(context), m_clipboardChanged(std::move(clipboardChanged))
{ }

void SlideEditing::moveSlide(const QString &uid, const QString &slideKey, int newIndex)
{
    m_context.document().moveFreeSlide(BlockEditing::scalettaOf(m_context, uid), uid,
                                       slideIdOf(slideKey), newIndex);
}

void SlideEditing::removeSlides(const QString &uid, const QStringList &keys)
{
    QStringList ids;
    for (const QString &key : keys)
        ids.append(slideIdOf(key));
    m_context.document().removeFreeSlides(BlockEditing::scalettaOf(m_context, uid), uid, ids);
}

void SlideEditing::copySlides(const QString &uid, const QStringList &keys)
{
    const BuiltItem *item = m_context.builtItem(uid);
    if (!item)
        return;
    QList<BuiltSlide> copied;
    for (const BuiltSlide &slide : item->slides) {
        if (keys.contains(slide.key))
            copied.append(slide);
    }
    m_clipboard.clear();
    for (const BuiltSlide &slide : std::as_const(copied))
        m_clipboard.append(clipboardEntry(slide));
    // The system clipboard is not touched: the board duplicates through here, and what the
    // operator copied elsewhere must survive that. The director window writes its own text.
    ++m_serial;
    if (m_clipboardChanged)
        m_clipboardChanged();
    m_context.post(tr("Copiate %n slide", nullptr, int(m_clipboard.size())));
}

bool SlideEditing::pasteSlides(const QString &uid, const QString &afterKey)
{
    const BuiltItem *found = m_context.builtItem(uid);
    if (!found || m_clipboard.isEmpty())
        return false;
    // The edit rebuilds the built blocks: what is read after it comes from a copy.
    const BuiltItem item = *found;

    if (item.tipo == BlockKinds::song)
        return pasteIntoSong(item, afterKey);
    if (item.tipo != BlockKinds::free) {
        m_context.postFailure(tr("Nei passi biblici non si incolla: usa un blocco vuoto"));
        return false;
    }

    QList<FreeSlide> slides;
    for (const QVariant &value : std::as_const(m_clipboard)) {
        const QVariantMap entry = value.toMap();
        slides.append(FreeSlide{newId(), entry.value(kType).toString(),
                                entry.value(kText).toString(), entry.value(kMedia).toString(),
                                entry.value(kStyle).toMap()});
    }
    const int after = indexOfKey(item, afterKey);
    m_context.document().insertFreeSlides(BlockEditing::scalettaOf(m_context, item.key), item.key,
                                          after < 0 ? -1 : after + 1, slides);
    m_context.post(tr("Incollate %n slide", nullptr, int(slides.size())));
    return true;
}

bool SlideEditing::pasteIntoSong(const BuiltItem &item, const QString &afterKey)
{
    QList<SongSlide> slides;
    int skipped = 0;
    for (const QVariant &value : std::as_const(m_clipboard)) {
        const QVariantMap entry = value.toMap();
        if (entry.value(kType).toString() != SlideKinds::text) {
            ++skipped;
            continue;
        }
        slides.append(SongSlide{{}, entry.value(kText).toString(), entry.value(kStyle).toMap()});
    }
    if (slides.isEmpty()) {
        m_context.postFailure(
            tr("In una canzone si incollano solo slide di testo: per immagini e video "
               "usa un blocco vuoto"));
        return false;
    }

    const int after = indexOfKey(item, afterKey);
    m_context.document().insertSongSlides(
        item.songId, after < 0 ? QString() : item.slides.at(after).slideId, slides);
    QString text = tr("Incollate %n slide nella canzone", nullptr, int(slides.size()));
    if (skipped > 0)
        text += tr(" (%n immagini o video saltati)", nullptr, skipped);
    m_context.post(text);
    return true;
}

void SlideEditing::editSlide(const QString &itemUid, const QString &slideKey, const QString &text,
                             const QVariantMap &style, const QString &mergeKey)
{
    BuiltItem item;
    const int index = findSlide(m_context, itemUid, slideKey, &item);
    if (index < 0)
        return;
    const QString &uid = item.key;
    const BuiltSlide &slide = item.slides.at(index);

    ShowDocument &document = m_context.document();
    document.setDeferSave(!mergeKey.isEmpty());
    const QString plain = SongImport::plainText(text);
    // The formatted text was made from the text as typed; stored beside the cleaned text it
    // must name that text, or every reader would drop the formatting.
    QVariantMap ownStyle = style;
    if (plain != text && style.value(kRichText).toString() == text
        && style.contains(kRichText))
        ownStyle.insert(kRichText, plain);
    if (item.tipo == BlockKinds::song) {
        document.setSongSlide(item.songId, slide.slideId, plain, ownStyle, mergeKey);
    } else if (item.tipo == BlockKinds::free) {
        document.setFreeSlide(BlockEditing::scalettaOf(m_context, uid), uid, slide.slideId, plain,
                              ownStyle, mergeKey);
    } else {
        // Bible text is never changed: an edited text is the slide's own override, and the
        // text as split (or none) brings the Bible's text back.
        QVariantMap override = ownStyle;
        if (!plain.trimmed().isEmpty() && plain != slide.passageText)
            override.insert(kText, plain);
        else
            override.remove(kText);
        bool number = false;
        const int slideIndex = slide.slideId.toInt(&number, 10);
        document.setElementStyle(BlockEditing::scalettaOf(m_context, uid), uid,
                                 number ? slideIndex : 0, override);
    }
    document.setDeferSave(false);
    refreshLive();
}

void SlideEditing::applyStyle(const QString &itemUid, const QString &slideKey,
                              const QVariantMap &style, const QString &scope)
{
    // Each edit below rebuilds the built blocks, which the arguments may come from too: the
    // loops walk copies.
    BuiltItem item;
    const int index = findSlide(m_context, itemUid, slideKey, &item);
    if (index < 0)
        return;
    const QString &uid = item.key;
    const QVariantMap applied = style;
    ShowDocument &document = m_context.document();
    const bool wholeBlock = scope == QStringLiteral("blocco");

    if (item.tipo == BlockKinds::song) {
        const SongData *stored = m_context.library().song(item.songId);
        if (!stored)
            return;
        SongData song = *stored;
        const QString group = item.slides.at(index).etichetta;
        for (SongGroupData &g : song.gruppi) {
            if (!wholeBlock && g.sigla != group)
                continue;
            for (SongSlide &s : g.slide)
                s.stile = withOwnParts(applied, s.stile);
        }
        document.replaceSong(song,
                             wholeBlock ? tr("Stile a tutta la canzone") : tr("Stile al gruppo"));
    } else if (item.tipo == BlockKinds::free) {
        const int rundown = BlockEditing::scalettaOf(m_context, uid);
        for (const BuiltSlide &s : item.slides) {
            document.setFreeSlide(rundown, uid, s.slideId, s.testo, withOwnParts(applied, s.stile),
                                  {});
        }
    } else {
        const int rundown = m_context.currentScaletta();
        for (qsizetype j = 0; j < item.slides.size(); ++j) {
            document.setElementStyle(rundown, uid, int(j),
                                     withOwnParts(applied, item.slides.at(j).stile));
        }
    }
    refreshLive();
}

void SlideEditing::refreshLive()
{
    if (m_context.mode() == QStringLiteral("prepara") && m_context.refreshLive)
        m_context.refreshLive();
}
