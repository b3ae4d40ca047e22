/*
 * Hashes a sample of a drawn frame's pixels, read back row by row through the current OpenGL
 * context, with each row's hash seeding the next, so the order of the rows counts too.
 */
#include "bench/readback.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace Bench {

quint64 pictureSum(QQuickWindow *window, int width, int height)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context || width <= 0 || height <= 0)
        return 0;
    // Runs the frame's recorded commands, so the framebuffer holds the picture.
    window->beginExternalCommands();
    QOpenGLFunctions *gl = context->functions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    QByteArray row(qsizetype(width) * 4, Qt::Uninitialized);
    size_t sum = 1;
    for (int y = 0; y < height; y += 8) {
        gl->glReadPixels(0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        sum = qHashBits(row.constData(), size_t(row.size()), sum);
    }
    window->endExternalCommands();
    // The low bit keeps a picture's sum from being 0, which stands for no picture.
    return quint64(sum) | 1;
}

} // namespace Bench
