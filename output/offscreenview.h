#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

// Renders one UI document into pictures in memory, with no window on any screen, at a size fixed
// when the view is made, and emits each picture. It renders only when the scene asks for it, so
// a still scene costs nothing. Pictures are RGBA8888 premultiplied, top row first; whatever the
// document leaves uncovered is transparent.
class OffscreenView : public QObject
{
    Q_OBJECT

public:
    // The graphics seam: where the scene is drawn and how its pixels come back. The software
    // renderer draws into a picture in memory; OpenGL into a texture that is read back.
    class Backend;

    // Where the documents of the module "Quorvella" are: "<base><Type>.qml".
    static QUrl moduleBase();

    // Construction reports a failure only through isReady() and error(), which the owner reads
    // right afterwards. The engine must outlive the view.
    OffscreenView(QQmlEngine *engine, const QString &type, const QVariantMap &initialProperties,
                  const QSize &size, QObject *parent, const QUrl &base = moduleBase());
    ~OffscreenView() override;

    // Renders one frame at once; also what a scheduled render runs.
    void renderNow();
    // One render on a coming pass of the event loop, however many times it is asked for.
    void scheduleRender();

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    QImage lastFrame() const { return m_lastFrame; }
    // The document's root; the owner may set its properties later. Null when creation failed.
    QQuickItem *rootItem() const { return m_root; }

Q_SIGNALS:
    void frame(const QImage &picture);

private:
    void setUp(QQmlEngine *engine, const QUrl &document, const QVariantMap &initialProperties);

    QQuickRenderControl *m_renderControl = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_root = nullptr;
    std::unique_ptr<Backend> m_backend;
    QTimer m_renderTimer;
    QSize m_size;
    QImage m_lastFrame;
    bool m_ready = false;
    QString m_error;
};
