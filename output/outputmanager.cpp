#include "output/outputmanager.h"

#include "output/settingscontroller.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

namespace {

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
    place();
}

QScreen *OutputManager::publicScreen() const
{
    if (publicWindow)
        return publicWindow->screen();
    return QGuiApplication::primaryScreen();
}

QScreen *OutputManager::screenFor(const QString &choice, bool allowAuto,
                                  const QList<QScreen *> &taken) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (allowAuto && choice == QLatin1String("auto")) {
        // The taken screens do not count here: the audience output wins over the director.
        for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
            if (*it != primary)
                return *it;
        }
        return nullptr;
    }
    // A name tells two screens apart only when it is unique among those still free.
    QScreen *found = nullptr;
    for (QScreen *screen : screens) {
        if (screen == primary || taken.contains(screen) || screen->name() != choice)
            continue;
        if (found)
            return nullptr;
        found = screen;
    }
    return found;
}

bool OutputManager::windowMode() const
{
    return forcedWindowSize.width() >= 0 && forcedWindowSize.height() >= 0;
}

void OutputManager::place()
{
    QList<QScreen *> taken;
    const QWindowList topLevels = QGuiApplication::topLevelWindows();
    for (QWindow *window : topLevels) {
        if (!window->isVisible() || !window->screen() || window == publicWindow
            || window == m_stageWindow || window == m_regiaWindow)
            continue;
        taken.append(window->screen());
    }

    const QString off = QStringLiteral("spenta");
    placeWindow(publicWindow,
                {m_settings->outputPublic(),
                 true,
                 {0, 0},
                 1.0,
                 QT_TRANSLATE_NOOP("OutputManager", "Pubblico")},
                taken);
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
        m_windowed.remove(window);
        return;
    }

    QScreen *screen = nullptr;
    if (!windowMode()) {
        screen = screenFor(placement.choice, placement.allowAuto, taken);
        if (!screen && placement.choice != QLatin1String("auto")
            && placement.choice != QLatin1String("finestra")) {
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
    m_windowed.insert(window);

    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary) {
        window->show();
        return;
    }
    const QRect area = primary->availableGeometry();
    const QSize size
        = windowMode() ? forcedWindowSize
                       : QSize(int(placement.scale * 960 + 0.5), int(placement.scale * 540 + 0.5));
    window->setScreen(primary);
    if (window->windowStates() & Qt::WindowFullScreen)
        window->setWindowStates(Qt::WindowNoState);
    const int areaRight = area.left() + area.width() - 1;
    const int left = std::max(area.left(), areaRight - (size.width() + placement.offset.x() + 20));
    const int top = area.top() + placement.offset.y() + 40;
    window->setGeometry(left, top, size.width(), size.height());
    window->show();
}
