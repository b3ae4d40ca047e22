#pragma once

#include <QImage>
#include <QVideoFrame>

// A video frame holding a copy of the picture: RGBX 8888 stays as it is, every other format
// becomes BGRA 8888. Qt 6.4 cannot wrap a picture in a frame, so a frame of the same layout is
// mapped and the rows copied in. Invalid when the frame cannot be mapped.
QVideoFrame videoFrameOf(const QImage &image);
