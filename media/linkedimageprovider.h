#pragma once

#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>

// Pictures of linked files (absolute paths outside the library) for the UI, under the image
// provider id "collegati". Every picture is decoded on a worker thread of its file's volume, so a
// picture on a slow or vanished volume only stays empty and never stalls a window.
class LinkedImageProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id,
                                              const QSize &requestedSize) override;

    // The absolute path an id names: URL-safe Base64 (padding optional) of its UTF-8 bytes.
    static QString pathOf(const QString &id);

    // The size to decode a picture of the stored size at: the requested size only ever shrinks
    // it. A requested dimension below 1 is not given.
    static QSize decodeSize(const QSize &stored, const QSize &requested);

    // Worker threads serving a volume, and jobs waiting for one: for tests and diagnostics.
    static int workerCount(const QString &volume);
    static int queuedCount(const QString &volume);
};
