/*
 * Flattens a variant holding a JavaScript value, a URL, a string or a list of these into one list
 * of paths. Arrays and lists recurse through the same function, so nested ones come out flat and
 * in order.
 */
#include "media/localpaths.h"

#include <QJSValue>
#include <QList>
#include <QUrl>

namespace {

// A URL's local file path when it is a local-file URL, else its text.
QString localPath(const QUrl &url)
{
    // A bare path such as "/a/b.png" has no scheme, so it is not a local-file URL and returns as
    // text.
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

} // namespace

QStringList LocalPaths::of(const QVariant &files)
{
    QStringList paths;
    if (files.canConvert<QJSValue>() && files.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = files.value<QJSValue>();
        if (value.isArray()) {
            const int length = value.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < length; ++i)
                paths << of(value.property(quint32(i)).toVariant());
        } else {
            paths << of(value.toVariant());
        }
    } else if (files.metaType() == QMetaType::fromType<QList<QUrl>>()) {
        for (const QUrl &url : files.value<QList<QUrl>>())
            paths << localPath(url);
    } else if (files.metaType() == QMetaType::fromType<QUrl>()) {
        const QUrl url = files.toUrl();
        paths << (url.isLocalFile() ? url.toLocalFile() : files.toString());
    } else if (files.metaType() == QMetaType::fromType<QVariantList>()
               || files.metaType() == QMetaType::fromType<QStringList>()) {
        for (const QVariant &file : files.toList())
            paths << of(file);
    } else if (files.canConvert<QString>()) {
        // Tested after the lists, since a QStringList also claims conversion to QString.
        const QString text = files.toString();
        if (!text.isEmpty())
            paths << localPath(QUrl(text));
    }
    // An empty QUrl yields an empty string, dropped here at every recursion level.
    paths.removeAll(QString());
    return paths;
}
