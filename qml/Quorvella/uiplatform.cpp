/*
 * Keeps the one platform object that the documents read and C++ code updates. The UI engine
 * reaches it through create(), which also registers the shadow image provider, while C++ callers
 * get the same object from instance(). Both setters announce real changes through one shared
 * signal.
 */
#include "uiplatform.h"
#include "shadowimage.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <type_traits>

static_assert(!std::is_default_constructible_v<UiPlatform>);

UiPlatform *UiPlatform::s_instance = nullptr;

UiPlatform::UiPlatform(QObject *parent)
    : QObject(parent)
#ifdef Q_OS_MACOS
    , m_mac(true)
#else
    , m_mac(false)
#endif
{
}

UiPlatform::~UiPlatform()
{
    // A later instance() call then builds a new object instead of returning a dangling pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

UiPlatform *UiPlatform::instance()
{
    if (!s_instance)
        s_instance = new UiPlatform(QCoreApplication::instance());
    return s_instance;
}

UiPlatform *UiPlatform::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    // The cards' shadows come with the module, whichever engine loads it.
    if (qmlEngine && !qmlEngine->imageProvider(QStringLiteral("ombra")))
        qmlEngine->addImageProvider(QStringLiteral("ombra"), new ShadowImageProvider);
    UiPlatform *platform = instance();
    // Without this the engine would take ownership of an object that already has a C++ parent.
    QQmlEngine::setObjectOwnership(platform, QQmlEngine::CppOwnership);
    return platform;
}

void UiPlatform::setMac(bool mac)
{
    if (mac == m_mac)
        return;
    m_mac = mac;
    Q_EMIT changed();
}

void UiPlatform::setColorScheme(const QString &scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    Q_EMIT changed();
}

bool UiPlatform::shaders()
{
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software")
        && QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}
