#include "output/offscreenview.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

namespace {

const QString renderControlFailed = QStringLiteral("QQuickRenderControl non si inizializza");
const QString textureFailed = QStringLiteral("texture fuori schermo non creata");
const QString renderTargetFailed = QStringLiteral("render target non creato");
const QString notVisual = QStringLiteral("il documento non è un elemento visivo");

} // namespace

class OffscreenView::Backend
{
public:
    virtual ~Backend() = default;
    // Initialises the render control and points the scene window at the back end's target.
    // False, with the reason, when any step fails.
    virtual bool prepare(QQuickRenderControl *control, QQuickWindow *window, const QSize &size,
                         QString *error)
        = 0;
    // The last render's pixels, top row first, in a picture that owns them; null when nothing
    // came back.
    virtual QImage readBack() = 0;
    // Frees what the back end made on the graphics device, before the scene window goes.
    virtual void release() { }
};

namespace {

// The software renderer paints into a picture in memory and repaints only what changed, so the
// picture is kept from frame to frame. It draws no shader effects and no video.
class SoftwareBackend final : public OffscreenView::Backend
{
public:
    bool prepare(QQuickRenderControl *control, QQuickWindow *window, const QSize &size,
                 QString *error) override
    {
        // Nothing to initialise: on Qt 6.4 initialize() would look for a graphics device the
        // software renderer never uses, and fail without one.
        Q_UNUSED(control);
        // The raster engine's own format; the hand-over converts once per picture anyway.
        m_canvas = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (m_canvas.isNull()) {
            *error = textureFailed;
            return false;
        }
        m_canvas.fill(Qt::transparent);
        window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&m_canvas));
        return true;
    }

    QImage readBack() override
    {
        return m_canvas.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    }

private:
    QImage m_canvas;
};

// OpenGL on a context of the view's own: the scene renders into a texture, which is read back
// through a framebuffer of ours. OpenGL's rows run bottom to top, so the picture is flipped.
class OpenGlBackend final : public OffscreenView::Backend
{
public:
    ~OpenGlBackend() override { release(); }

    bool prepare(QQuickRenderControl *control, QQuickWindow *window, const QSize &size,
                 QString *error) override
    {
        m_context.setFormat(QSurfaceFormat::defaultFormat());
        if (!m_context.create()) {
            *error = renderControlFailed;
            return false;
        }
        m_surface.setFormat(m_context.format());
        m_surface.create();
        window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&m_context));
        if (!control->initialize() || !m_context.makeCurrent(&m_surface)) {
            *error = renderControlFailed;
            return false;
        }

        QOpenGLFunctions *gl = m_context.functions();
        while (gl->glGetError() != GL_NO_ERROR) { }
        gl->glGenTextures(1, &m_texture);
        gl->glBindTexture(GL_TEXTURE_2D, m_texture);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const GLint internal = m_context.isOpenGLES() ? GL_RGBA : GL_RGBA8;
        gl->glTexImage2D(GL_TEXTURE_2D, 0, internal, size.width(), size.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        if (!m_texture || gl->glGetError() != GL_NO_ERROR) {
            *error = textureFailed;
            return false;
        }

        gl->glGenFramebuffers(1, &m_readFramebuffer);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, m_readFramebuffer);
        gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture,
                                   0);
        const bool complete
            = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl->glBindFramebuffer(GL_FRAMEBUFFER, m_context.defaultFramebufferObject());
        if (!complete) {
            *error = renderTargetFailed;
            return false;
        }

        // The scene window adds the depth-stencil buffer to a texture target itself.
        window->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(m_texture, size));
        m_rows = QImage(size, QImage::Format_RGBA8888_Premultiplied);
        return true;
    }

    QImage readBack() override
    {
        if (!m_readFramebuffer || !m_context.makeCurrent(&m_surface))
            return {};
        QOpenGLFunctions *gl = m_context.functions();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, m_readFramebuffer);
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glReadPixels(0, 0, m_rows.width(), m_rows.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                         m_rows.bits());
        gl->glBindFramebuffer(GL_FRAMEBUFFER, m_context.defaultFramebufferObject());
        // The flipped copy owns its pixels, so the read-back rows serve the next frame.
        return m_rows.mirrored();
    }

    void release() override
    {
        if ((!m_texture && !m_readFramebuffer) || !m_context.makeCurrent(&m_surface))
            return;
        QOpenGLFunctions *gl = m_context.functions();
        gl->glDeleteFramebuffers(1, &m_readFramebuffer);
        gl->glDeleteTextures(1, &m_texture);
        m_readFramebuffer = 0;
        m_texture = 0;
        m_context.doneCurrent();
    }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    GLuint m_texture = 0;
    GLuint m_readFramebuffer = 0;
    QImage m_rows;
};

} // namespace

QUrl OffscreenView::moduleBase()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quorvella/"));
}

OffscreenView::OffscreenView(QQmlEngine *engine, const QString &type,
                             const QVariantMap &initialProperties, const QSize &size,
                             QObject *parent, const QUrl &base)
    : QObject(parent), m_size(size)
{
    setUp(engine, base.resolved(QUrl(type + QStringLiteral(".qml"))), initialProperties);
}

void OffscreenView::setUp(QQmlEngine *engine, const QUrl &document,
                          const QVariantMap &initialProperties)
{
    m_renderControl = new QQuickRenderControl(this);
    m_window = new QQuickWindow(m_renderControl);
    m_window->setColor(Qt::transparent);
    m_window->setGeometry(0, 0, m_size.width(), m_size.height());

    QQmlComponent component(engine, document, QQmlComponent::PreferSynchronous);
    QObject *created
        = component.isReady()
              ? component.createWithInitialProperties(initialProperties, engine->rootContext())
              : nullptr;
    m_root = qobject_cast<QQuickItem *>(created);
    if (!m_root) {
        if (created)
            m_error = notVisual;
        else if (component.isError())
            m_error = component.errorString().trimmed();
        else
            m_error = document.toString();
        delete created;
        return;
    }
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(m_size);

    // What the toolkit would render with anyway: the software renderer, or OpenGL on this system.
    // The graphics interface still names OpenGL when the software renderer was chosen.
    if (QQuickWindow::sceneGraphBackend() == QLatin1String("software")
        || QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
        m_backend = std::make_unique<SoftwareBackend>();
    else
        m_backend = std::make_unique<OpenGlBackend>();
    if (!m_backend->prepare(m_renderControl, m_window, m_size, &m_error))
        return;

    m_renderTimer.setSingleShot(true);
    m_renderTimer.setInterval(0);
    connect(&m_renderTimer, &QTimer::timeout, this, &OffscreenView::renderNow);
    connect(m_renderControl, &QQuickRenderControl::renderRequested, this,
            &OffscreenView::scheduleRender);
    connect(m_renderControl, &QQuickRenderControl::sceneChanged, this,
            &OffscreenView::scheduleRender);

    m_ready = true;
    m_renderTimer.start();
}

OffscreenView::~OffscreenView()
{
    m_renderTimer.stop();
    delete m_root;
    if (m_backend)
        m_backend->release();
    delete m_window;
    delete m_renderControl;
    // The OpenGL context goes last: the render control's graphics state lived on it.
    m_backend.reset();
}

void OffscreenView::scheduleRender()
{
    if (m_ready && !m_renderTimer.isActive())
        m_renderTimer.start();
}

void OffscreenView::renderNow()
{
    if (!m_ready)
        return;
    m_renderControl->polishItems();
    m_renderControl->beginFrame();
    m_renderControl->sync();
    m_renderControl->render();
    m_renderControl->endFrame();

    const QImage picture = m_backend->readBack();
    if (picture.isNull())
        return;
    m_lastFrame = picture;
    Q_EMIT frame(m_lastFrame);
}
