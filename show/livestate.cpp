/*
 * Keeps what is on air as a few maps and flags that change through plain calls, each change
 * followed by a signal so that bound outputs read it again. The logo is the gate: while it is on,
 * a new text is stored but not shown and a new background waits in m_pendingBackground, and
 * toggleLogo() brings both back. Outside the logo, setBackground() keeps the background it
 * replaces, which backgroundFailed() can put back once. s_instance has to be set before QML asks
 * create() for the object.
 */
#include "show/livestate.h"

#include "model/datakeys.h"
#include "show/livekeys.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QUrl>

#include <type_traits>

static_assert(!std::is_default_constructible_v<LiveState>,
              "the QML engine must reach LiveState only through create()");

namespace {

const QString builtInLogo = QStringLiteral("qrc:/qt/qml/Quorvella/risorse/logo.png");

// Reports of the same slide medium pass at most once in this time.
constexpr qint64 slideFailureQuietMs = 5000;

// The key of a background row.
QString keyIn(const QVariantMap &map)
{
    // A map without a key gives an empty string, so an empty background equals "nothing on air" in
    // the comparisons below.
    return map.value(Keys::key).toString();
}

} // namespace

QString mediaName(const QString &url)
{
    const QUrl u(url, QUrl::TolerantMode);
    const QString path = u.isLocalFile() ? u.toLocalFile() : u.path(QUrl::FullyDecoded);
    return QFileInfo(path).fileName();
}

LiveState *LiveState::s_instance = nullptr;

LiveState::LiveState(QObject *parent) : QObject(parent), m_logoUrl(builtInLogo) { }

LiveState *LiveState::create(QQmlEngine *, QJSEngine *)
{
    // The object belongs to C++, so the JavaScript engine must not delete it. The constructor does
    // not set s_instance; until someone does, this returns null.
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

QString LiveState::textKey() const
{
    // Empty while the text is off, although m_text still holds the last slide; lastTextKey() reads
    // it regardless.
    return m_textOn ? m_text.value(LiveKeys::key).toString() : QString();
}

QString LiveState::elementUid() const
{
    return m_text.value(LiveKeys::element).toString();
}

QString LiveState::backgroundKey() const
{
    return keyIn(m_onAirBackground);
}

QString LiveState::backgroundUrl() const
{
    return m_onAirBackground.value(Keys::url).toString();
}

QString LiveState::backgroundThumb() const
{
    return m_onAirBackground.value(Keys::thumbnail).toString();
}

bool LiveState::backgroundLight() const
{
    return m_onAirBackground.value(Keys::tone).toString() == Tones::light;
}

void LiveState::setTextFadeMs(int ms)
{
    if (ms == m_textFadeMs)
        return;
    m_textFadeMs = ms;
    Q_EMIT optionsChanged();
}

void LiveState::setBackgroundFadeMs(int ms)
{
    if (ms == m_backgroundFadeMs)
        return;
    m_backgroundFadeMs = ms;
    Q_EMIT optionsChanged();
}

void LiveState::setLogoBlack(bool black)
{
    if (black == m_logoBlack)
        return;
    m_logoBlack = black;
    Q_EMIT optionsChanged();
}

void LiveState::backgroundFailed(const QString &url, const QString &error, bool whilePlaying)
{
    // Only the background now on air can fail: a late report for one already replaced, or one
    // arriving under the logo, is dropped.
    if (url.isEmpty() || url != backgroundUrl() || m_logoOn)
        return;
    // A previous background with the same URL would fail the same way, so it does not count as a
    // fallback.
    const bool hasFallback = !m_previousBackground.isEmpty()
                             && m_previousBackground.value(Keys::url).toString() != url;
    // A background that broke while fully visible stays when there is nothing to go back to.
    if (!whilePlaying || hasFallback) {
        m_onAirBackground = hasFallback ? m_previousBackground : QVariantMap();
        // The fallback is used up here. If A replaced B and fails, B returns; if B then fails
        // before fully showing, the background becomes empty instead of going back to A.
        m_previousBackground.clear();
        Q_EMIT backgroundChanged();
    }
    Q_EMIT mediaFailed(mediaName(url), error, true);
}

void LiveState::slideMediaFailed(const QString &url, const QString &error)
{
    if (url.isEmpty())
        return;
    const QDateTime now = timeOf(m_clock);
    // A clock set back never silences a medium for longer than the quiet time.
    const qint64 since = m_lastFailedMediaAt.isValid() ? m_lastFailedMediaAt.msecsTo(now) : -1;
    // The quiet time runs from the last report let through, as a silenced one leaves the stored
    // time alone. Failures of one medium at 0, 3 and 6 seconds pass at 0 and 6.
    if (url == m_lastFailedMedia && since >= 0 && since < slideFailureQuietMs)
        return;
    m_lastFailedMedia = url;
    m_lastFailedMediaAt = now;
    Q_EMIT mediaFailed(mediaName(url), error, false);
}

void LiveState::showText(const QVariantMap &text)
{
    // Tells toggleLogo() that this text was taken under the logo and may appear when the logo goes
    // off.
    if (m_logoOn)
        m_takenUnderLogo = true;
    m_text = text;
    m_textOn = !m_logoOn;
    Q_EMIT textChanged();
}

void LiveState::clearText()
{
    if (!m_textOn)
        return;
    // m_text stays, so lastTextKey() still tells which slide was shown last.
    m_textOn = false;
    Q_EMIT textChanged();
}

QString LiveState::lastTextKey() const
{
    return m_text.value(LiveKeys::key).toString();
}

void LiveState::setBackground(const QVariantMap &background)
{
    if (m_logoOn) {
        m_pendingBackground = background;
        return;
    }
    // Compared by key alone: the same background with other details is not a change here, and
    // refreshBackground() carries those details in.
    if (keyIn(background) == keyIn(m_onAirBackground))
        return;
    m_previousBackground = m_onAirBackground;
    m_onAirBackground = background;
    Q_EMIT backgroundChanged();
}

void LiveState::refreshBackground(const QVariantMap &background)
{
    const QString key = keyIn(background);
    // A waiting empty map means "no background"; the contains() test keeps it from matching a row
    // whose key is empty.
    if (m_logoOn && m_pendingBackground && m_pendingBackground->contains(Keys::key)
        && keyIn(*m_pendingBackground) == key)
        m_pendingBackground = background;
    // Under the logo the on-air map is empty, so a refresh then reaches only the waiting
    // background. m_previousBackground is left as it is.
    if (key.isEmpty() || key != keyIn(m_onAirBackground) || background == m_onAirBackground)
        return;
    m_onAirBackground = background;
    Q_EMIT backgroundChanged();
}

void LiveState::prepareBackground(const QString &url)
{
    if (url == m_preparedBackground)
        return;
    m_preparedBackground = url;
    Q_EMIT preparedChanged();
}

void LiveState::setLogoUrl(const QString &url)
{
    const QString next = url.isEmpty() ? builtInLogo : url;
    if (next == m_logoUrl)
        return;
    m_logoUrl = next;
    Q_EMIT logoChanged();
}

void LiveState::toggleLogo()
{
    // The logo does not remember what was on air before it: only what was taken or chosen
    // while it was on comes back.
    if (!m_logoOn) {
        m_takenUnderLogo = false;
        m_pendingBackground.reset();
        m_textOn = false;
        m_onAirBackground.clear();
        m_previousBackground.clear();
        m_logoOn = true;
    } else {
        m_logoOn = false;
        // With A on air, logo on, B taken, logo off: B shows. Without B the text stays off, even
        // though m_text still holds A.
        m_textOn = m_takenUnderLogo && !m_text.isEmpty();
        m_onAirBackground = m_pendingBackground.value_or(QVariantMap());
        m_pendingBackground.reset();
        m_previousBackground.clear();
    }
    // The signals go out after every field is set, so a slot reading text, background and logo
    // together never sees half a switch.
    Q_EMIT textChanged();
    Q_EMIT backgroundChanged();
    Q_EMIT logoChanged();
}

void LiveState::setMessages(const QString &stage, const QString &audience)
{
    if (stage == m_stageMessage && audience == m_audienceMessage)
        return;
    m_stageMessage = stage;
    m_audienceMessage = audience;
    Q_EMIT messagesChanged();
}

void LiveState::setOptions(int textFadeMs, int backgroundFadeMs, bool logoBlack)
{
    // The three values are set together and announced once, without a comparison, unlike the
    // single setters above.
    m_textFadeMs = textFadeMs;
    m_backgroundFadeMs = backgroundFadeMs;
    m_logoBlack = logoBlack;
    Q_EMIT optionsChanged();
}

void LiveState::setOutputOn(bool on)
{
    if (on == m_outputOn)
        return;
    m_outputOn = on;
    Q_EMIT outputOnChanged();
}

void LiveState::setClock(Clock clock)
{
    m_clock = std::move(clock);
}
