#pragma once

#include <QtGlobal>

class QQuickWindow;

namespace Bench {

// A checksum of every eighth row of the frame a window has just drawn, read back from its own
// framebuffer before the swap (on its render thread, from afterRendering); width and height in
// pixels. 0 where the window is not drawn with OpenGL.
quint64 pictureSum(QQuickWindow *window, int width, int height);

} // namespace Bench
