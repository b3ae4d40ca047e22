/*
 * Keeps the program's options in one persistent store and describes the attached screens and
 * cameras to the UI. Getters read the store at each call and supply the default themselves, so no
 * option is cached in a member. Most setters go through changeTo(), which writes and signals only
 * on a real change. The remote control's PIN, tokens and devices are written directly instead, and
 * keepStorePrivate() then limits the file to its owner. The constructor ties screen and camera
 * events to screensChanged and inputsChanged, the cue to read those lists again.
 */
#include "output/settingscontroller.h"

#include "output/cameradevices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>

// For a singleton declared through Qt's macros, a default constructor takes precedence over
// create(), and the engine would then build an instance of its own.
static_assert(!std::is_default_constructible_v<SettingsController>,
              "the UI engine must reach SettingsController only through create()");

namespace {

namespace Key {
// These strings are the stored format: after renaming one, a value saved under the old key is no
// longer found and the option reads as its default.
const QString outputPublic = QStringLiteral("uscite/pubblico");
const QString outputStage = QStringLiteral("uscite/palco");
const QString outputRegia = QStringLiteral("uscite/regia");
const QString stageTemplate = QStringLiteral("uscite/templatePalco");
const QString regiaMode = QStringLiteral("uscite/regiaModo");
const QString regiaTemplate = QStringLiteral("uscite/templateRegia");
const QString omtOn = QStringLiteral("rete/omt");
const QString omtName = QStringLiteral("rete/omtNome");
const QString omtContent = QStringLiteral("rete/omtContenuto");
const QString syphonOn = QStringLiteral("rete/syphon");
const QString remoteOn = QStringLiteral("telecomando/acceso");
const QString remotePin = QStringLiteral("telecomando/pin");
const QString remoteTokens = QStringLiteral("telecomando/gettoni");
const QString remoteDevices = QStringLiteral("telecomando/dispositivi");
const QString remotePort = QStringLiteral("telecomando/porta");
const QString recentMessages = QStringLiteral("messaggi/recenti");
const QString textFade = QStringLiteral("diretta/dissolvenzaTesto");
const QString backgroundFade = QStringLiteral("diretta/dissolvenzaSfondo");
const QString logoMode = QStringLiteral("diretta/tastoLogo");
const QString language = QStringLiteral("interfaccia/lingua");
const QString uiTheme = QStringLiteral("interfaccia/tema");
const QString panelPinned = QStringLiteral("interfaccia/pannelloFissato");
const QString backgroundsBarHeight = QStringLiteral("interfaccia/altezzaSfondi");
const QString activeInputs = QStringLiteral("sorgenti/attive");
const QString librarySyncNoticed = QStringLiteral("libreria/avvisoSincronizzata");
} // namespace Key

// Serves twice: as the value read when no name is stored, and as the replacement when a blank name
// is set.
const QString defaultOmtName = QStringLiteral("Brevano");
constexpr int maxRecentMessages = 8;
constexpr int maxTextFadeMs = 3000;
constexpr int maxBackgroundFadeMs = 5000;
constexpr int defaultTextFadeMs = 300;
constexpr int defaultBackgroundFadeMs = 900;

// A hand-edited or damaged value that is no number reads as the default, not as an instant cut.
int storedMs(const QSettings &store, const QString &key, int fallback)
{
    bool ok = false;
    // A text such as "abc" clears ok and gives the fallback. The range is not looked at here;
    // setFadeMs() applies it when writing.
    const int ms = store.value(key, fallback).toInt(&ok);
    return ok ? ms : fallback;
}

// Present when the iCloud Drive keeps the home folder's Desktop and Documents.
const QString syncedDocumentsFolder
    = QStringLiteral("/Library/Mobile Documents/com~apple~CloudDocs/Documents");

// A piece of a path and the service to report when the path contains it. The text must be in lower
// case with forward slashes, because syncService() brings the path into that form before
// searching.
struct SyncPattern
{
    QLatin1String text;
    QLatin1String service;
};

// Searched in this order in the lower-cased path; the first found decides.
constexpr SyncPattern syncPatterns[] = {
    {QLatin1String("/library/mobile documents/"), QLatin1String("iCloud Drive")},
    {QLatin1String("/onedrive"), QLatin1String("OneDrive")},
    {QLatin1String("/library/cloudstorage/dropbox"), QLatin1String("Dropbox")},
    {QLatin1String("/dropbox/"), QLatin1String("Dropbox")},
    {QLatin1String("/library/cloudstorage/googledrive"), QLatin1String("Google Drive")},
    {QLatin1String("/google drive/"), QLatin1String("Google Drive")},
    {QLatin1String("/library/cloudstorage/"), QLatin1String("cloud")},
};

} // namespace

SettingsController *SettingsController::s_instance = nullptr;

SettingsController::SettingsController(const QString &libraryDir, QObject *parent)
    : QObject(parent), m_libraryDir(libraryDir)
{
    const QString home = QDir::homePath();
    const bool documentsSynced = QDir(home + syncedDocumentsFolder).exists();
    // A link to a synchronised folder is judged by its target.
    QString libraryPath = QFileInfo(libraryDir).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; the path is then judged as it
    // was given.
    if (libraryPath.isEmpty())
        libraryPath = libraryDir;
    m_librarySync = syncService(libraryPath, home, documentsSynced);

    // The cast gives null under a plain QCoreApplication or with no application at all, where
    // there are no screens to follow.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watchScreen(screen);
        // A screen plugged in later is watched before it is announced, so its own later changes of
        // geometry or rate are signalled too.
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            Q_EMIT screensChanged();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &SettingsController::screensChanged);
    }

    m_cameras = createSystemCameraDevices(this);
    connect(m_cameras, &CameraDevices::changed, this, &SettingsController::inputsChanged);

    // A store written with wider permissions (by hand, or before the PIN was kept in it) is
    // closed now: later saves keep the file's permissions.
    if (m_store.contains(Key::remotePin))
        keepStorePrivate();
}

SettingsController *SettingsController::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would take ownership of the object that create() returns and could
    // delete it, although it belongs to the program. With no instance set, the engine receives
    // null.
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

// Names the synchronisation service whose folder holds the path, or returns an empty string. The
// known patterns are tried first; only when none is found does the Desktop and Documents rule
// apply, and only if the caller says that iCloud keeps those folders.
QString SettingsController::syncService(const QString &path, const QString &home,
                                        bool desktopAndDocumentsSynced)
{
    QString slashed = path;
    // Windows separators are turned round so that one set of patterns serves all platforms.
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString lower = slashed.toLower();
    // The order matters for paths that fit two entries: ".../Library/CloudStorage/Dropbox/songs"
    // meets the Dropbox entry before the general "/library/cloudstorage/" one, which would report
    // just "cloud".
    for (const SyncPattern &pattern : syncPatterns) {
        if (lower.contains(pattern.text))
            return pattern.service;
    }
    if (desktopAndDocumentsSynced) {
        // The slashes make whole folder names match: with the home "/Users/u",
        // "/Users/u/Documents/songs" is found but "/Users/u/Documents2/songs" is not. Unlike the
        // patterns, this comparison keeps upper and lower case apart.
        const QString base = home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
        if (slashed.startsWith(base + QLatin1String("Documents/"))
            || slashed.startsWith(base + QLatin1String("Desktop/")))
            return QStringLiteral("iCloud Drive");
    }
    return {};
}

// Takes ownership of the new device source and deletes the previous one, which also ends its
// connection. Null and the source already in use are ignored, so the member stays valid and the
// current source is never deleted under itself.
void SettingsController::setCameraDevices(CameraDevices *devices)
{
    if (!devices || devices == m_cameras)
        return;
    delete m_cameras;
    m_cameras = devices;
    m_cameras->setParent(this);
    connect(m_cameras, &CameraDevices::changed, this, &SettingsController::inputsChanged);
    // The new source may list other cameras, and it does not announce what it already had, so
    // listeners are told here.
    Q_EMIT inputsChanged();
}

// Stores a value and emits the given signal, unless the option already has that value. The current
// value comes from the getter and so includes the default: setting "auto" for the audience output
// on an empty store writes nothing and emits nothing. The signal is passed as a member pointer,
// which lets several options share one.
template<typename T>
void SettingsController::changeTo(const QString &key, const T &current, const T &value,
                                  Notify notify)
{
    if (current == value)
        return;
    // Written before the signal, because listeners read the new value back through the getter.
    m_store.setValue(key, value);
    Q_EMIT(this->*notify)();
}

// Outputs.

QString SettingsController::outputPublic() const
{
    return m_store.value(Key::outputPublic, QStringLiteral("auto")).toString();
}

void SettingsController::setOutputPublic(const QString &value)
{
    changeTo(Key::outputPublic, outputPublic(), value, &SettingsController::outputsChanged);
}

QString SettingsController::outputStage() const
{
    return m_store.value(Key::outputStage, QStringLiteral("spenta")).toString();
}

void SettingsController::setOutputStage(const QString &value)
{
    changeTo(Key::outputStage, outputStage(), value, &SettingsController::outputsChanged);
}

QString SettingsController::stageTemplate() const
{
    return m_store.value(Key::stageTemplate, QStringLiteral("palco")).toString();
}

void SettingsController::setStageTemplate(const QString &value)
{
    changeTo(Key::stageTemplate, stageTemplate(), value, &SettingsController::outputsChanged);
}

QString SettingsController::outputRegia() const
{
    return m_store.value(Key::outputRegia, QStringLiteral("spenta")).toString();
}

void SettingsController::setOutputRegia(const QString &value)
{
    changeTo(Key::outputRegia, outputRegia(), value, &SettingsController::outputsChanged);
}

QString SettingsController::regiaMode() const
{
    return m_store.value(Key::regiaMode, QStringLiteral("nero")).toString();
}

void SettingsController::setRegiaMode(const QString &value)
{
    // Mode and template have a signal of their own, so changing them does not announce a change of
    // the screen choices.
    changeTo(Key::regiaMode, regiaMode(), value, &SettingsController::regiaChanged);
}

QString SettingsController::regiaTemplate() const
{
    return m_store.value(Key::regiaTemplate, QStringLiteral("regia")).toString();
}

void SettingsController::setRegiaTemplate(const QString &value)
{
    changeTo(Key::regiaTemplate, regiaTemplate(), value, &SettingsController::regiaChanged);
}

// Network video.

bool SettingsController::omtOn() const
{
    return m_store.value(Key::omtOn, false).toBool();
}

void SettingsController::setOmtOn(bool on)
{
    changeTo(Key::omtOn, omtOn(), on, &SettingsController::networkChanged);
}

QString SettingsController::omtName() const
{
    return m_store.value(Key::omtName, defaultOmtName).toString();
}

void SettingsController::setOmtName(const QString &name)
{
    // Trimmed before the comparison, so a name that differs from the stored one only in outer
    // spaces causes no write and no signal.
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        trimmed = defaultOmtName;
    changeTo(Key::omtName, omtName(), trimmed, &SettingsController::networkChanged);
}

QString SettingsController::omtContent() const
{
    return m_store.value(Key::omtContent, QStringLiteral("testo")).toString();
}

void SettingsController::setOmtContent(const QString &value)
{
    changeTo(Key::omtContent, omtContent(), value, &SettingsController::networkChanged);
}

bool SettingsController::syphonOn() const
{
    return m_store.value(Key::syphonOn, false).toBool();
}

void SettingsController::setSyphonOn(bool on)
{
    changeTo(Key::syphonOn, syphonOn(), on, &SettingsController::networkChanged);
}

// Messages.

QStringList SettingsController::recentMessages() const
{
    return m_store.value(Key::recentMessages).toStringList();
}

void SettingsController::setRecentMessages(const QStringList &messages)
{
    changeTo(Key::recentMessages, recentMessages(), messages,
             &SettingsController::recentMessagesChanged);
}

// Puts a message at the head of the recent ones, without outer spaces. With A, B, C stored,
// remembering " B " gives B, A, C. Repeating the newest message leaves the list equal, so
// changeTo() neither writes nor signals.
void SettingsController::rememberMessage(const QString &text)
{
    const QString message = text.trimmed();
    if (message.isEmpty())
        return;
    QStringList messages = recentMessages();
    // Removed before it is put in front, so the message appears once and a repeat does not push an
    // older one out.
    messages.removeAll(message);
    messages.prepend(message);
    // The newest stand first, so cutting the tail drops the oldest: a ninth message removes the
    // one at the end.
    if (messages.size() > maxRecentMessages)
        messages.resize(maxRecentMessages);
    setRecentMessages(messages);
}

// The text has to equal an entry exactly, as it is not trimmed here. When nothing matches, the
// list stays equal and no signal goes out.
void SettingsController::forgetMessage(const QString &text)
{
    QStringList messages = recentMessages();
    messages.removeAll(text);
    setRecentMessages(messages);
}

// Remote control.

bool SettingsController::remoteOn() const
{
    return m_store.value(Key::remoteOn, false).toBool();
}

void SettingsController::setRemoteOn(bool on)
{
    changeTo(Key::remoteOn, remoteOn(), on, &SettingsController::remoteChanged);
}

// Not const, because the first read may have to create the PIN. It is stored at once, so later
// reads return the same one, and remoteChanged is not emitted for it.
QString SettingsController::remotePin()
{
    const QString stored = m_store.value(Key::remotePin).toString();
    // Any stored value that is not six characters long, a missing one included, is replaced by a
    // new PIN.
    if (stored.size() == 6)
        return stored;
    const QString pin = newRemotePin();
    m_store.setValue(Key::remotePin, pin);
    keepStorePrivate();
    return pin;
}

// Does not compare with the current PIN: setting the same one again still clears the tokens and
// devices and emits remoteChanged.
void SettingsController::setRemotePin(const QString &pin)
{
    m_store.setValue(Key::remotePin, pin);
    // A new PIN signs every phone out.
    m_store.remove(Key::remoteTokens);
    m_store.remove(Key::remoteDevices);
    keepStorePrivate();
    Q_EMIT remoteChanged();
}

QString SettingsController::newRemotePin()
{
    // The system source is cryptographically sound; scaling one 32-bit word keeps the PIN
    // within 100000..999999, so it never starts with 0.
    const quint64 word = QRandomGenerator::system()->generate();
    // A word of 0 gives 100000, 2147483648 (half the range) gives 550000 and the largest,
    // 4294967295, gives 999999. The word is held in 64 bits because the product reaches about
    // 3.9e15, far beyond 32 bits.
    return QString::number(100000 + ((word * 900000) >> 32));
}

QStringList SettingsController::remoteTokens() const
{
    return m_store.value(Key::remoteTokens).toStringList();
}

// Writes without comparing and without a signal, so a caller that needs others to know must tell
// them itself. The same holds for setRemoteDevices().
void SettingsController::setRemoteTokens(const QStringList &tokens)
{
    m_store.setValue(Key::remoteTokens, tokens);
    keepStorePrivate();
}

QVariantMap SettingsController::remoteDevices() const
{
    return m_store.value(Key::remoteDevices).toMap();
}

void SettingsController::setRemoteDevices(const QVariantMap &devices)
{
    m_store.setValue(Key::remoteDevices, devices);
    keepStorePrivate();
}

int SettingsController::remotePort() const
{
    return m_store.value(Key::remotePort, 8765).toInt();
}

// Limits the store's file to reading and writing by its owner. It is called after each write of
// the PIN, tokens or devices, and at construction when a PIN is already stored.
void SettingsController::keepStorePrivate()
{
    // Pending values are written out first, so that the file exists by the time its permissions
    // are set.
    m_store.sync();
    const QString file = m_store.fileName();
    // Where the settings do not live in a file, as in the Windows registry, there are no
    // permissions to change.
    if (QFileInfo(file).isFile())
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// Live options.

int SettingsController::textFadeMs() const
{
    return storedMs(m_store, Key::textFade, defaultTextFadeMs);
}

void SettingsController::setTextFadeMs(int ms)
{
    setFadeMs(Key::textFade, textFadeMs(), ms, maxTextFadeMs);
}

int SettingsController::backgroundFadeMs() const
{
    return storedMs(m_store, Key::backgroundFade, defaultBackgroundFadeMs);
}

void SettingsController::setBackgroundFadeMs(int ms)
{
    setFadeMs(Key::backgroundFade, backgroundFadeMs(), ms, maxBackgroundFadeMs);
}

// Common path of both fade setters; it stores the requested time limited to 0..bound. For the text
// fade, 5000 is stored as 3000 and -10 as 0.
void SettingsController::setFadeMs(const QString &key, int current, int requested, int bound)
{
    // Compared before clamping: asking for more than the bound again rewrites the bound.
    if (requested == current)
        return;
    m_store.setValue(key, std::clamp(requested, 0, bound));
    // Shared by both fades and the logo mode, so a listener cannot tell from the signal which of
    // them changed.
    Q_EMIT liveChanged();
}

QString SettingsController::logoMode() const
{
    return m_store.value(Key::logoMode, QStringLiteral("logo")).toString();
}

void SettingsController::setLogoMode(const QString &value)
{
    changeTo(Key::logoMode, logoMode(), value, &SettingsController::liveChanged);
}

// Interface.

QString SettingsController::language() const
{
    return m_store.value(Key::language, QStringLiteral("it")).toString();
}

void SettingsController::setLanguage(const QString &value)
{
    changeTo(Key::language, language(), value, &SettingsController::languageChanged);
}

QString SettingsController::uiTheme() const
{
    return m_store.value(Key::uiTheme, QStringLiteral("scuro")).toString();
}

void SettingsController::setUiTheme(const QString &value)
{
    changeTo(Key::uiTheme, uiTheme(), value, &SettingsController::uiThemeChanged);
}

bool SettingsController::panelPinned() const
{
    return m_store.value(Key::panelPinned, false).toBool();
}

void SettingsController::setPanelPinned(bool pinned)
{
    // Uses the theme's signal: whoever listens to uiThemeChanged is also told about the pinned
    // panel.
    changeTo(Key::panelPinned, panelPinned(), pinned, &SettingsController::uiThemeChanged);
}

int SettingsController::backgroundsBarHeight() const
{
    return m_store.value(Key::backgroundsBarHeight, 92).toInt();
}

void SettingsController::setBackgroundsBarHeight(int height)
{
    changeTo(Key::backgroundsBarHeight, backgroundsBarHeight(), height,
             &SettingsController::backgroundsBarHeightChanged);
}

// Live inputs.

QVariantList SettingsController::videoInputs() const
{
    // Built anew from the camera source at each call. With no camera the list is empty;
    // inputsChanged tells when to ask again.
    QVariantList list;
    const QList<CameraDevice> devices = m_cameras->devices();
    list.reserve(devices.size());
    for (const CameraDevice &device : devices) {
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromUtf8(device.id)},
                                {QStringLiteral("nome"), device.description},
                                {QStringLiteral("predefinita"), device.isDefault}});
    }
    return list;
}

QStringList SettingsController::activeInputs() const
{
    return m_store.value(Key::activeInputs).toStringList();
}

void SettingsController::setActiveInputs(const QStringList &ids)
{
    // Written and announced even unchanged: the live inputs reopen on it.
    m_store.setValue(Key::activeInputs, ids);
    Q_EMIT inputsChanged();
}

// Library and program.

bool SettingsController::librarySyncNoticed() const
{
    return m_store.value(Key::librarySyncNoticed, false).toBool();
}

void SettingsController::setLibrarySyncNoticed(bool noticed)
{
    changeTo(Key::librarySyncNoticed, librarySyncNoticed(), noticed,
             &SettingsController::librarySyncNoticedChanged);
}

QString SettingsController::version() const
{
    return QCoreApplication::applicationVersion();
}

void SettingsController::revealLibrary() const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_libraryDir));
}

// Turns screen facts into the maps the UI receives, in the order given. It is handed all it needs
// and asks the system nothing, so it also works with screens that are not attached.
QVariantList SettingsController::screenEntries(const QList<ScreenFacts> &screens)
{
    // All names are gathered first, because an entry is marked as a double when its name occurs at
    // least twice in the whole list, later screens included.
    QStringList names;
    for (const ScreenFacts &screen : screens)
        names.append(screen.desc.name);

    QVariantList list;
    for (const ScreenFacts &screen : screens) {
        const QRect &geometry = screen.desc.geometry;
        // Qt's geometry is in device-independent pixels; the scale turns it into real ones. A
        // screen of 1440 by 900 at scale 2 is listed as 2880 by 1800.
        const int width = qRound(geometry.width() * screen.scale);
        const int height = qRound(geometry.height() * screen.scale);
        // The greatest common divisor reduces the ratio: 1920 and 1080 share 120, which gives
        // 16:9. It is 0 only when both sides are 0, and the ratio then stays empty instead of
        // dividing by zero.
        const int divisor = std::gcd(width, height);
        const QString ratio
            = divisor == 0 ? QString()
                           : QStringLiteral("%1:%2").arg(width / divisor).arg(height / divisor);
        // A tolerance, because some panels only come close: 1366 by 768 reduces to 683:384, yet
        // its 1.7786 is within 0.02 of 1.7778 and counts as wide. 1920 by 1200, at 1.6, does not.
        const bool wide
            = height != 0 && std::abs(double(width) / double(height) - 16.0 / 9.0) < 0.02;
        list.append(QVariantMap{
            {QStringLiteral("nome"), screen.desc.name},
            {QStringLiteral("id"), OutputManager::screenId(screen.desc)},
            {QStringLiteral("posizione"),
             QStringLiteral("%1,%2").arg(geometry.left()).arg(geometry.top())},
            {QStringLiteral("doppio"), names.count(screen.desc.name) >= 2},
            {QStringLiteral("larghezza"), width},
            {QStringLiteral("altezza"), height},
            {QStringLiteral("hz"), qRound(screen.refreshRate)},
            {QStringLiteral("scala"), double(screen.scale)},
            {QStringLiteral("principale"), screen.primary},
            {QStringLiteral("proporzioni"), ratio},
            {QStringLiteral("sedicinoni"), wide},
        });
    }
    return list;
}

QVariantList SettingsController::screens() const
{
    QList<ScreenFacts> facts;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        // Primacy is added beside the description, which leaves it out: a screen keeps its id when
        // another becomes the primary one.
        facts.append({OutputManager::describe(screen), screen->devicePixelRatio(),
                      screen->refreshRate(), screen == QGuiApplication::primaryScreen()});
    }
    return screenEntries(facts);
}

// Translates a saved choice into the present id of the screen it designates, so that it equals an
// id listed by screens(). A choice that matches no screen comes back unchanged and is not lost
// while its monitor is unplugged.
QString SettingsController::screenChoice(const QString &saved) const
{
    QList<OutputManager::ScreenDesc> descs;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        descs.append(OutputManager::describe(screen));
    // Nothing is excluded here, so the primary screen can match as well.
    const int index = OutputManager::matchScreen(saved, descs, {});
    return index >= 0 ? OutputManager::screenId(descs.at(index)) : saved;
}

void SettingsController::refreshScreens()
{
    // The signal is enough, since screens() keeps no list and asks the system again when read.
    Q_EMIT screensChanged();
}

// Passes changes of a screen's geometry and refresh rate on as screensChanged. The unique
// connections keep a second call for the same screen from doubling the signals.
void SettingsController::watchScreen(QScreen *screen)
{
    // The connections end with the screen object.
    connect(screen, &QScreen::geometryChanged, this, &SettingsController::screensChanged,
            Qt::UniqueConnection);
    connect(screen, &QScreen::refreshRateChanged, this, &SettingsController::screensChanged,
            Qt::UniqueConnection);
}

// Writes pending changes out now; QSettings otherwise does so in its own time, from the event loop
// or when it is destroyed.
void SettingsController::sync()
{
    m_store.sync();
}
