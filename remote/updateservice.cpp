/*
 * Checks for a newer version on a timer or on request and keeps what it learns in an INI file. A
 * valid answer is saved as raw bytes and then read back through the same parse used at startup, so
 * the release in memory comes from the stored copy. A failed fetch changes neither that copy nor
 * the time of the last check. Whether the release is offered is worked out on each call by
 * comparing it with the running version.
 */
#include "remote/updateservice.h"

#include "output/settingscontroller.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

UpdateService *UpdateService::s_instance = nullptr;

namespace {

const QString FileKey = QStringLiteral("file");
const QString LastCheckKey = QStringLiteral("ultimo_controllo");
const QString EnabledKey = QStringLiteral("controlla");
const QString IgnoredKey = QStringLiteral("ignorata");

} // namespace

UpdateService::UpdateService(const QString &stateFolder, const QUrl &feed,
                             const QString &currentVersion, SettingsController *settings,
                             QObject *parent)
    : QObject(parent),
      m_iniPath(stateFolder + QStringLiteral("/aggiornamenti.ini")),
      m_currentVersion(currentVersion),
      m_feed(feed),
      m_settings(settings)
{
    // The folder has to exist before any setting can be written to the file.
    QDir().mkpath(stateFolder);
    // Restores the release saved by an earlier run, so it can be offered before any fetch.
    reparse();
    if (m_settings) {
        // The notes are chosen by language during parsing, so a language change needs a new parse
        // of the stored feed, not a new download.
        connect(m_settings, &SettingsController::languageChanged, this, [this] {
            reparse();
            Q_EMIT changed();
        });
    }
    // Only the interval is set here; the timer runs from the first start().
    m_repeat.setInterval(RepeatMs);
    connect(&m_repeat, &QTimer::timeout, this, [this] { start(0); });
}

UpdateService::~UpdateService()
{
    if (m_reply) {
        // Its answer must not reach a service that is going away.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

// Nothing is built here, so s_instance must be set before the QML engine asks for it. C++
// ownership keeps the engine from deleting it.
UpdateService *UpdateService::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

QUrl UpdateService::defaultUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVELLA_URL_VERSIONE");
    if (!fromEnvironment.isEmpty())
        return QUrl(fromEnvironment, QUrl::TolerantMode);
    return QUrl(
        QStringLiteral("https://%1/download/versione.json").arg(UpdateCheck::publisherHost()),
        QUrl::TolerantMode);
}

void UpdateService::start(int delayMs)
{
    // Armed even while checks are disabled; each tick comes back through start(0) and meets the
    // conditions below again.
    if (!m_repeat.isActive())
        m_repeat.start();
    if (!enabled() || busy())
        return;
    // Only successes are stamped. After one at hour 0, the ticks at hours 6, 12 and 18 fall within
    // the 20 quiet hours and the one at 24 fetches; after a failure the next tick may already try
    // again.
    const QDateTime last
        = QSettings(m_iniPath, QSettings::IniFormat).value(LastCheckKey).toDateTime();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A time in the future means the clock was set back: check all the same.
    if (last.isValid() && last <= now && last.secsTo(now) < QuietSeconds)
        return;
    QTimer::singleShot(qMax(delayMs, 0), this, [this] { fetch(false); });
}

bool UpdateService::enabled() const
{
    return QSettings(m_iniPath, QSettings::IniFormat).value(EnabledKey, true).toBool();
}

// Turning checks on starts one without delay, but still subject to the quiet time.
void UpdateService::setEnabled(bool on)
{
    if (on == enabled())
        return;
    QSettings(m_iniPath, QSettings::IniFormat).setValue(EnabledKey, on);
    Q_EMIT changed();
    if (on)
        start(0);
}

// After the program is updated the stored feed may describe the running version; the comparison
// then gives 0 and nothing is offered.
bool UpdateService::available() const
{
    return m_valid && UpdateCheck::compare(m_release.version, m_currentVersion) > 0;
}

// Dismissing silences one version only: with 2.1 ignored, a feed that brings 2.2 is flagged again.
bool UpdateService::flagged() const
{
    if (!available() || !enabled())
        return false;
    return QSettings(m_iniPath, QSettings::IniFormat).value(IgnoredKey).toString()
           != m_release.version;
}

QString UpdateService::version() const
{
    return available() ? m_release.version : QString();
}

QString UpdateService::notes() const
{
    return available() ? m_release.notes : QString();
}

QString UpdateService::date() const
{
    return available() ? m_release.date : QString();
}

// Skips the enabled setting and the quiet time, but does nothing while a fetch is in progress.
void UpdateService::checkNow()
{
    fetch(true);
}

void UpdateService::download()
{
    if (available())
        QDesktopServices::openUrl(m_release.download);
}

// Needs only a valid feed, not a newer version, unlike download().
void UpdateService::openPage()
{
    if (m_valid)
        QDesktopServices::openUrl(m_release.page);
}

// The version stays available and can still be downloaded; only flagged() turns false.
void UpdateService::dismiss()
{
    if (!available())
        return;
    QSettings(m_iniPath, QSettings::IniFormat).setValue(IgnoredKey, m_release.version);
    Q_EMIT changed();
}

QString UpdateService::language() const
{
    return m_settings ? m_settings->language() : QStringLiteral("it");
}

// With nothing stored the parse fails and m_valid turns false. A failed parse leaves m_release as
// it was, so m_valid must be tested before it is read.
void UpdateService::reparse()
{
    const QByteArray stored
        = QSettings(m_iniPath, QSettings::IniFormat).value(FileKey).toByteArray();
    m_valid = UpdateCheck::parse(stored, language(), m_release, UpdateCheck::Platform);
}

// One request at a time: m_reply marks the service busy until finished() clears it.
void UpdateService::fetch(bool manual)
{
    if (busy())
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_feed);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Brevano/%1").arg(m_currentVersion));
    QNetworkReply *reply = m_network->get(request);
    // Set before busyChanged is emitted, so listeners already read busy() as true.
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, manual] { finished(reply, manual); });
    m_outcome.clear();
    Q_EMIT busyChanged();
}

void UpdateService::finished(QNetworkReply *reply, bool manual)
{
    // Deferred because this runs inside the reply's own signal.
    reply->deleteLater();
    // A network error gives an empty body, which fails the parse like any invalid feed. Reading
    // stops at 65536 bytes.
    const QByteArray body
        = reply->error() == QNetworkReply::NoError ? reply->read(MaxFeedBytes) : QByteArray();
    UpdateCheck::Release arrived;
    // The language affects only the notes, which aren't used from this copy; reparse() picks them
    // in the operator's language.
    const bool valid
        = UpdateCheck::parse(body, QStringLiteral("it"), arrived, UpdateCheck::Platform);
    m_reply = nullptr;

    if (valid) {
        // Must be computed before reparse() replaces m_release. If 2.1 was already on offer and
        // arrives again, it isn't announced a second time.
        const bool news = !available() || arrived.version != m_release.version;
        {
            QSettings state(m_iniPath, QSettings::IniFormat);
            state.setValue(FileKey, body);
            state.setValue(LastCheckKey, QDateTime::currentDateTimeUtc());
            state.sync();
        }
        reparse();
        // flagged() also requires checks to be enabled and the version not to be dismissed, so a
        // manual check with them off updates the properties without this signal.
        if (news && flagged())
            Q_EMIT found(m_release.version);
    }
    // The outcome is reported only for a check the operator asked for. "aggiornata" means a valid
    // feed arrived, whether or not it is newer; "nessuna_rete" covers every failure, an unusable
    // document included.
    if (manual)
        m_outcome = valid ? QStringLiteral("aggiornata") : QStringLiteral("nessuna_rete");
    else
        m_outcome.clear();
    Q_EMIT changed();
    Q_EMIT busyChanged();
}
