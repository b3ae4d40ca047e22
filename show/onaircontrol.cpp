/*
 * Turns slide keys, block positions and background keys into calls on the live state. A slide key
 * begins with the uid of its block, so a step looks up the built block in the show context, finds
 * the slide by its full key and takes the one beside it. Slides the operator chooses go through
 * put(), which first takes the timer off the audience; refreshLive() goes straight to show(). The
 * position is read back from the live state on each call, because nothing is remembered here.
 */
#include "show/onaircontrol.h"

#include "audio/audioservice.h"
#include "audio/timerservice.h"
#include "content/showcontext.h"
#include "content/slidebuilder.h"
#include "media/backgroundservice.h"
#include "model/datakeys.h"
#include "model/keyedlistmodel.h"
#include "model/library.h"
#include "show/livekeys.h"
#include "show/livestate.h"

namespace {

// Set by nextSlide() only when the step leaves the block, with the title of the block it enters;
// without it the preview stays in the same block.
const QString nextBlockKey = QStringLiteral("blocco");

// The block uid of a slide key: what comes before the first "/", the whole key without one.
QString blockUidOf(const QString &slideKey)
{
    return slideKey.section(QLatin1Char('/'), 0, 0);
}

// The position of the slide with that key in the block; -1 when it has none.
qsizetype indexOf(const BuiltItem &item, const QString &slideKey)
{
    for (qsizetype i = 0; i < item.slides.size(); ++i) {
        if (item.slides.at(i).key == slideKey)
            return i;
    }
    return -1;
}

// What the stage display and the remote show of the slide that comes next.
QVariantMap preview(const BuiltSlide &slide)
{
    return {{LiveKeys::text, slide.testo},
            {LiveKeys::reference, slide.riferimento},
            {QStringLiteral("etichetta"), slide.etichetta}};
}

// A composition draws its own elements, carried in its style, on an empty full-size canvas.
QVariantMap compositionTemplate()
{
    return {{Keys::canvas, QVariantList{1920, 1080}}, {Keys::elements, QVariantList()}};
}

} // namespace

OnAirControl::OnAirControl(ShowContext &context, const KeyedListModel &blocks, LiveState &live,
                           BackgroundService &backgrounds)
    : m_context(context), m_blocks(blocks), m_live(live), m_backgrounds(backgrounds)
{ }

void OnAirControl::take(const QString &slideKey)
{
    // A key whose block is not built, or whose slide the block does not hold, leaves what is on
    // air as it is.
    const BuiltItem *item = m_context.builtItem(blockUidOf(slideKey));
    if (!item)
        return;
    const qsizetype index = indexOf(*item, slideKey);
    if (index < 0)
        return;
    // The key alone is not enough: the text must be on too, so taking a blanked slide again shows
    // it instead of clearing it once more.
    if (m_live.textOn() && m_live.textKey() == slideKey) {
        m_live.clearText();
        return;
    }
    put(*item, item->slides.at(index));
}

void OnAirControl::next()
{
    const BuiltItem *item = m_context.builtItem(m_context.currentUid());
    if (!item)
        return;
    // Counted from the last slide taken, also while the text is blanked.
    const QString last = m_live.lastTextKey();
    // The last slide taken counts only if it belongs to the current block. After the operator
    // selects another block the index is -1, and the step starts at that block's first slide; the
    // same happens when an edit removed the slide.
    const qsizetype index = blockUidOf(last) == item->key ? indexOf(*item, last) : -1;
    if (index < 0) {
        if (!item->slides.isEmpty())
            put(*item, item->slides.first());
        return;
    }
    // With three slides, index 1 shows index 2; at index 2 the test 3 < 3 fails and the step goes
    // on to the next block.
    if (index + 1 < item->slides.size()) {
        put(*item, item->slides.at(index + 1));
        return;
    }
    // A blanked text at a block's end stays there instead of starting the next block.
    if (m_live.textOn())
        enterBlockBeside(*item, 1);
}

void OnAirControl::prev()
{
    // Going back needs the block on air to be the selected one. With another block selected this
    // does nothing, where next() would start that block.
    const BuiltItem *item = m_context.builtItem(m_context.currentUid());
    if (!item || !m_live.textOn() || m_live.elementUid() != item->key)
        return;
    const qsizetype index = indexOf(*item, m_live.textKey());
    if (index > 0) {
        put(*item, item->slides.at(index - 1));
        return;
    }
    // An index of -1 means the slide on air is no longer in its block, so only a real first slide
    // leads back to the previous block.
    if (index == 0)
        enterBlockBeside(*item, -1);
}

void OnAirControl::clearText()
{
    m_live.clearText();
}

void OnAirControl::refreshLive()
{
    // Without this check an edit would send a blanked slide to showText().
    if (!m_live.textOn())
        return;
    const QString key = m_live.textKey();
    const BuiltItem *item = m_context.builtItem(blockUidOf(key));
    if (!item)
        return;
    const qsizetype index = indexOf(*item, key);
    // Uses show() and not put(), so an edit does not take a timer off the audience.
    if (index >= 0)
        show(*item, item->slides.at(index));
}

void OnAirControl::toggleLogo()
{
    if (!m_live.logoOn()) {
        // setMessages() takes both texts at once, so the stage message is handed back to keep it
        // while the audience one is emptied.
        m_live.setMessages(m_live.stageMessage(), QString());
        if (TimerService::s_instance)
            TimerService::s_instance->setOnAudience(false);
        // A fade-out already running is left to run out.
        AudioService *audio = AudioService::s_instance;
        if (audio && audio->playing() && !audio->fading())
            audio->stop();
    }
    m_live.toggleLogo();
}

void OnAirControl::toggleOutput()
{
    m_live.setOutputOn(!m_live.outputOn());
}

void OnAirControl::showMessage(const QString &text, bool stage, bool audience)
{
    const QString trimmed = text.trimmed();
    // Each call sets both messages: a target not chosen gets an empty text, so a message for the
    // stage alone removes the one on the audience.
    m_live.setMessages(stage ? trimmed : QString(), audience ? trimmed : QString());
}

void OnAirControl::clearMessages()
{
    m_live.setMessages(QString(), QString());
}

void OnAirControl::setBackground(const QString &key)
{
    if (key == m_live.backgroundKey()) {
        m_live.setBackground({});
        return;
    }
    const QVariantMap row = m_backgrounds.byKey(key);
    // An unknown key gives an empty row. It is not passed on, because an empty map is how the
    // background is cleared.
    if (!row.isEmpty())
        m_live.setBackground(row);
}

void OnAirControl::clearBackground()
{
    m_live.setBackground({});
}

void OnAirControl::prepareBackground(const QString &key)
{
    const QVariantMap row = m_backgrounds.byKey(key);
    if (!row.isEmpty() && key != m_live.backgroundKey())
        m_live.prepareBackground(row.value(Keys::url).toString());
}

QVariantMap OnAirControl::nextSlide() const
{
    const QString last = m_live.lastTextKey();
    const QString uid = blockUidOf(last);
    const BuiltItem *item = m_context.builtItem(uid);
    if (!item)
        return {};
    const qsizetype index = indexOf(*item, last);
    if (index >= 0 && index + 1 < item->slides.size())
        return preview(item->slides.at(index + 1));
    const BuiltItem *following = m_context.builtItem(blockBeside(uid, 1));
    if (!following || following->slides.isEmpty())
        return {};
    QVariantMap map = preview(following->slides.first());
    map.insert(nextBlockKey, following->titolo);
    return map;
}

QVariantMap OnAirControl::snapshot(const BuiltItem &item, const BuiltSlide &slide) const
{
    // Puts nothing on air, so it can be asked for a slide that is not live. The template is looked
    // up in the library by the block's name for it, except for a composition.
    return {{LiveKeys::key, slide.key},
            {LiveKeys::element, item.key},
            {LiveKeys::text, slide.testo},
            {LiveKeys::reference, slide.riferimento},
            {LiveKeys::style, slide.stile},
            {LiveKeys::templ,
             slide.composizione ? compositionTemplate() : m_context.library().templ(item.templ)},
            {LiveKeys::media, slide.media},
            {LiveKeys::mediaKind, slide.tipoMedia},
            {LiveKeys::mediaMissing, slide.mediaMancante},
            {LiveKeys::composition, slide.composizione}};
}

void OnAirControl::show(const BuiltItem &item, const BuiltSlide &slide)
{
    m_live.showText(snapshot(item, slide));
}

// The operator's latest action wins on the audience: a timer covering it gives way to the slide.
void OnAirControl::put(const BuiltItem &item, const BuiltSlide &slide)
{
    if (TimerService::s_instance)
        TimerService::s_instance->setOnAudience(false);
    show(item, slide);
}

void OnAirControl::enterBlockBeside(const BuiltItem &item, int delta)
{
    const QString uid = blockBeside(item.key, delta);
    if (uid.isEmpty())
        return;
    // The block is selected before its slides are looked at, so stepping onto a block without
    // slides moves the selection and leaves the slide on air. item is not read after this call.
    m_context.selectItem(uid);
    const BuiltItem *entered = m_context.builtItem(uid);
    if (entered && !entered->slides.isEmpty())
        put(*entered, delta > 0 ? entered->slides.first() : entered->slides.last());
}

QString OnAirControl::blockBeside(const QString &uid, int delta) const
{
    // An unknown uid has to stop here: from -1, a delta of 1 would land on row 0 and return the
    // first block.
    const int row = m_blocks.indexOfKey(uid);
    if (row < 0)
        return {};
    return m_blocks.get(row + delta).value(Keys::key).toString();
}
