/*
 * Creates the three output windows from their QML documents and places each one full screen on its
 * chosen screen or as an ordinary window on the primary one. Placement runs at creation and again
 * whenever the settings report changed outputs or screens. Each run first collects the screens
 * occupied by other visible windows, then serves public, stage and regia in that order, so a
 * screen claimed by one counts as taken for the next. A saved choice is compared with the attached
 * screens from the strictest test to the loosest, and an event filter refuses to close these
 * windows except while the application quits.
 */
#include "output/outputmanager.h"

#include "output/settingscontroller.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Gives null when the document does not load or its root is not a window; in the second case the
// created object is deleted here, as nobody else holds it.
QQuickWindow *createWindow(QQmlEngine *engine, const QString &type, QList<QQmlError> &errors)
{
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Quorvella/%1.qml").arg(type)));
    QObject *object = component.isReady() ? component.create() : nullptr;
    errors = component.errors();
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (object && !window)
        delete object;
    return window;
}

} // namespace

OutputManager::OutputManager(QQmlEngine *engine, SettingsController *settings, QObject *parent)
    : QObject(parent), m_engine(engine), m_settings(settings)
{
    // These signals may arrive before create(): placeWindow() skips windows that do not exist yet.
    connect(settings, &SettingsController::outputsChanged, this, &OutputManager::place);
    connect(settings, &SettingsController::screensChanged, this, &OutputManager::place);
}

OutputManager::~OutputManager() = default;

void OutputManager::create()
{
    QList<QQmlError> publicErrors, stageErrors, regiaErrors;
    publicWindow = createWindow(m_engine, QStringLiteral("Output"), publicErrors);
    m_stageWindow = createWindow(m_engine, QStringLiteral("Stage"), stageErrors);
    m_regiaWindow = createWindow(m_engine, QStringLiteral("Regia"), regiaErrors);
    if (!publicErrors.isEmpty() || !stageErrors.isEmpty() || !regiaErrors.isEmpty())
        qWarning() << "Uscite: finestre non create:" << publicErrors << stageErrors << regiaErrors;
    // A window that failed to load is passed over, so the others still work.
    for (QQuickWindow *window : {publicWindow.data(), m_stageWindow.data(), m_regiaWindow.data()}) {
        if (window)
            window->installEventFilter(this);
    }
    // The quit event goes to the application object, so filters on the windows alone would not see
    // it.
    QCoreApplication::instance()->installEventFilter(this);
    place();
}

bool OutputManager::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the GUI thread passes here: the type tests come first.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        // A quit that got this far closes every window, and one refused close would stop it.
        // When something else stops it after all, the next turn of the event loop ends this.
        m_quitting = true;
        QTimer::singleShot(0, this, [this] { m_quitting = false; });
        return false;
    }
    if (event->type() != QEvent::Close || m_quitting)
        return false;
    if (watched == publicWindow || watched == m_stageWindow || watched == m_regiaWindow) {
        // Both steps count: returning true keeps the event from the window, and ignoring it tells
        // the sender that the close was refused.
        event->ignore();
        return true;
    }
    return false;
}

QScreen *OutputManager::publicScreen() const
{
    if (publicWindow)
        return publicWindow->screen();
    return QGuiApplication::primaryScreen();
}

OutputManager::ScreenDesc OutputManager::describe(const QScreen *screen)
{
    return {screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber(),
            screen->geometry()};
}

// Builds a text such as "kz1|M|P24|123|1920,0,1920,1080|HDMI-1": maker, model, serial, geometry
// and name. matchScreen() splits it by position, so the two must change together, and a new layout
// would no longer match choices already saved.
QString OutputManager::screenId(const ScreenDesc &desc)
{
    // Joined piece by piece: a "%" in a monitor's texts must stay literal.
    const QRect &g = desc.geometry;
    const QString bar = QStringLiteral("|");
    const QString comma = QStringLiteral(",");
    return QStringLiteral("kz1") + bar + desc.manufacturer + bar + desc.model + bar
           + desc.serialNumber + bar + QString::number(g.left()) + comma + QString::number(g.top())
           + comma + QString::number(g.width()) + comma + QString::number(g.height()) + bar
           + desc.name;
}

namespace {

// The only index not excluded that satisfies the test; -1 for none or several.
int onlyOne(const QList<OutputManager::ScreenDesc> &screens, const QSet<int> &excluded,
            const std::function<bool(const OutputManager::ScreenDesc &)> &test)
{
    int found = -1;
    for (int i = 0; i < screens.size(); ++i) {
        if (excluded.contains(i) || !test(screens.at(i)))
            continue;
        // A second hit ends the search without an answer: with two equal monitors, neither is
        // guessed.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

// Reads "left,top,width,height". Width and height only validate the text: "1920,0,1920,1080" gives
// the corner (1920, 0), while a width of 0 is rejected. Negative corners are accepted, as for a
// screen left of the primary one. On failure the corner stays untouched.
bool parseCorner(const QString &text, QPoint &corner)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() != 4)
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = pieces.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    if (values[2] < 1 || values[3] < 1)
        return false;
    corner = {values[0], values[1]};
    return true;
}

} // namespace

// Returns an index into screens, or -1. The full identifier and the serial number point to one
// particular monitor, so those two tests may return an excluded index; the looser tests after them
// skip excluded screens.
int OutputManager::matchScreen(const QString &value, const QList<ScreenDesc> &screens,
                               const QSet<int> &excluded)
{
    const QStringList parts = value.split(QLatin1Char('|'));
    // Anything not in the six-part layout is compared as a whole with the screen names.
    if (parts.size() != 6 || parts.at(0) != QLatin1String("kz1"))
        return onlyOne(screens, excluded, [&](const ScreenDesc &d) { return d.name == value; });

    const QString &maker = parts.at(1);
    const QString &model = parts.at(2);
    const QString &serial = parts.at(3);
    const auto sameModel
        = [&](const ScreenDesc &d) { return d.manufacturer == maker && d.model == model; };

    for (int i = 0; i < screens.size(); ++i) {
        if (screenId(screens.at(i)) == value)
            return i;
    }
    // Catches a monitor that moved or changed resolution since it was chosen. An empty serial is
    // skipped because it would match every screen of that model without one.
    if (!serial.isEmpty()) {
        for (int i = 0; i < screens.size(); ++i) {
            if (sameModel(screens.at(i)) && screens.at(i).serialNumber == serial)
                return i;
        }
    }
    // Position tells equal monitors without serials apart. The size is not compared, so a new
    // resolution at the same corner still matches.
    QPoint corner;
    if (parseCorner(parts.at(4), corner)) {
        for (int i = 0; i < screens.size(); ++i) {
            if (!excluded.contains(i) && sameModel(screens.at(i))
                && screens.at(i).geometry.topLeft() == corner)
                return i;
        }
    }
    // With both texts empty, every screen lacking maker and model would count as the same model.
    if (!maker.isEmpty() || !model.isEmpty()) {
        const int found = onlyOne(screens, excluded, sameModel);
        if (found >= 0)
            return found;
    }
    return onlyOne(screens, excluded, [&](const ScreenDesc &d) { return d.name == parts.at(5); });
}

QScreen *OutputManager::screenFor(const QString &choice, bool allowAuto,
                                  const QList<QScreen *> &taken) const
{
    const QList<QScreen *> screens = attachedScreens();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (allowAuto && choice == QLatin1String("auto")) {
        // The taken screens do not count here: the audience output wins over the director.
        for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
            // Searching from the end picks the last screen that is not primary: from primary, A, B
            // it takes B. With the primary alone the result is null, and the output opens in a
            // window.
            if (*it != primary)
                return *it;
        }
        return nullptr;
    }
    QList<ScreenDesc> descs;
    QSet<int> excluded;
    // descs and excluded use the same indices as screens, so the index found leads straight back
    // to the screen.
    for (int i = 0; i < screens.size(); ++i) {
        descs.append(describe(screens.at(i)));
        if (screens.at(i) == primary || taken.contains(screens.at(i)))
            excluded.insert(i);
    }
    const int index = matchScreen(choice, descs, excluded);
    return index >= 0 ? screens.at(index) : nullptr;
}

bool OutputManager::windowMode() const
{
    // Zero counts as a forced size; a negative side, as in a default QSize, turns the mode off.
    return forcedWindowSize.width() >= 0 && forcedWindowSize.height() >= 0;
}

void OutputManager::place()
{
    QList<QScreen *> taken;
    const QWindowList topLevels = QGuiApplication::topLevelWindows();
    for (QWindow *window : topLevels) {
        // The three outputs are left out, otherwise a window already in place would block its own
        // screen on the next run.
        if (!window->isVisible() || !window->screen() || window == publicWindow
            || window == m_stageWindow || window == m_regiaWindow)
            continue;
        taken.append(window->screen());
    }

    const QString off = QStringLiteral("spenta");
    // The order of these three calls sets the priority, because taken grows from one call to the
    // next.
    placeWindow(publicWindow,
                {m_settings->outputPublic(),
                 true,
                 {0, 0},
                 1.0,
                 QT_TRANSLATE_NOOP("OutputManager", "Pubblico")},
                taken);
    // With a forced size only the public window is shown; this one and the next are treated as
    // switched off.
    placeWindow(m_stageWindow,
                {windowMode() ? off : m_settings->outputStage(),
                 false,
                 {0, 580},
                 0.75,
                 QT_TRANSLATE_NOOP("OutputManager", "Palco")},
                taken);
    placeWindow(m_regiaWindow,
                {windowMode() ? off : m_settings->outputRegia(),
                 false,
                 {740, 580},
                 0.75,
                 QT_TRANSLATE_NOOP("OutputManager", "Regia")},
                taken);
}

void OutputManager::placeWindow(QQuickWindow *window, const Placement &placement,
                                QList<QScreen *> &taken)
{
    if (!window)
        return;
    if (placement.choice == QLatin1String("spenta")) {
        window->hide();
        // Forgetting the window here makes its next opening compute a fresh position.
        m_windowed.remove(window);
        return;
    }

    QScreen *screen = nullptr;
    if (!windowMode()) {
        screen = screenFor(placement.choice, placement.allowAuto, taken);
        // No screen is a normal result for "auto" and "finestra"; for any other choice it means
        // the saved screen was not identified.
        if (!screen && placement.choice != QLatin1String("auto")
            && placement.choice != QLatin1String("finestra")) {
            // Placement repeats at every settings or screen change, so the message is sent once
            // and not again until the window has been placed normally.
            if (!m_reported.contains(window)) {
                m_reported.insert(window);
                Q_EMIT screenNotFound(
                    tr("Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile "
                       "con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e "
                       "schermi.")
                        .arg(tr(placement.name)));
            }
            placeInWindow(window, placement);
            return;
        }
    }
    m_reported.remove(window);

    // A choice that resolves to the primary screen opens as a window and does not claim that
    // screen.
    if (screen && screen != QGuiApplication::primaryScreen()) {
        taken.append(screen);
        m_windowed.remove(window);
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
        window->showFullScreen();
        return;
    }
    placeInWindow(window, placement);
}

void OutputManager::placeInWindow(QQuickWindow *window, const Placement &placement)
{
    // A window the operator has moved or resized since stays where they put it.
    if (m_windowed.contains(window) && window->isVisible()
        && !(window->windowStates() & Qt::WindowFullScreen))
        return;
    // Without a primary screen there is nowhere sensible to put it: it stays as it is.
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // Recorded only once a primary screen exists, so a run without one is tried again in full.
    m_windowed.insert(window);

    const QRect area = primary->availableGeometry();
    // Adding 0.5 before the cut rounds to the nearest pixel: scale 1.0 gives 960×540 and 0.75
    // gives 720×405.
    const QSize size
        = windowMode() ? forcedWindowSize
                       : QSize(int(placement.scale * 960 + 0.5), int(placement.scale * 540 + 0.5));
    window->setScreen(primary);
    // Full screen is left before the geometry is set, so the new size applies to the normal
    // window.
    if (window->windowStates() & Qt::WindowFullScreen)
        window->setWindowStates(Qt::WindowNoState);
    const int areaRight = area.left() + area.width() - 1;
    // Offsets count leftwards from the right edge. On an area 1920 wide starting at 0, the public
    // window begins at 1919 - 980 = 939 and regia at 1919 - 1480 = 439. On one 1280 wide regia
    // would reach -201, so the left edge of the area is used.
    const int left = std::max(area.left(), areaRight - (size.width() + placement.offset.x() + 20));
    const int top = area.top() + placement.offset.y() + 40;
    window->setGeometry(left, top, size.width(), size.height());
    window->show();
}
