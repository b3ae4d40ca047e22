/*
 * Keeps an entry for a file whose save failed and runs the stored action again until it reports
 * success or succeeded() is called for that path. The timer runs only while entries exist, and the
 * properties shown to the UI come from the same map, so file() and error() describe the first
 * failed path in path order.
 */
#include "model/savewatch.h"

#include <QFileInfo>
#include <QJSEngine>

SaveWatch *SaveWatch::s_instance = nullptr;

SaveWatch::SaveWatch(QObject *parent) : QObject(parent), timer(this)
{
    timer.setInterval(5000);
    timer.setSingleShot(false);
    connect(&timer, &QTimer::timeout, this, &SaveWatch::retry);
}

SaveWatch::~SaveWatch() = default;

SaveWatch *SaveWatch::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine takes ownership of what a singleton factory returns unless told otherwise,
    // and would delete this instance with itself.
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

void SaveWatch::failed(const QString &path, const QString &error, std::function<bool()> retryAction)
{
    const auto held = items.constFind(path);
    const bool isNew = held == items.constEnd();
    // Compared before the insert below overwrites the held text. A retry that fails with the same
    // text renews the action but emits nothing.
    const bool textChanged = isNew || held->error != error;
    items.insert(path, Item{error, std::move(retryAction)});
    if (!timer.isActive())
        timer.start();
    if (isNew) {
        // Two quick tries catch a passing lock before the 5 s rhythm takes over.
        QTimer::singleShot(100, this, &SaveWatch::retry);
        QTimer::singleShot(400, this, &SaveWatch::retry);
    }
    if (textChanged) {
        Q_EMIT saveFailed(path, error);
        Q_EMIT changed();
    }
}

void SaveWatch::succeeded(const QString &path)
{
    if (items.contains(path))
        forget(path);
}

bool SaveWatch::failing() const
{
    return !items.isEmpty();
}

QString SaveWatch::file() const
{
    return items.isEmpty() ? QString() : QFileInfo(items.firstKey()).fileName();
}

QStringList SaveWatch::failedPaths() const
{
    return items.keys();
}

QString SaveWatch::error() const
{
    return items.isEmpty() ? QString() : items.first().error;
}

int SaveWatch::count() const
{
    return int(items.size());
}

void SaveWatch::retry()
{
    // An action that leads back here must not start a second pass.
    if (retrying)
        return;
    retrying = true;
    const QStringList paths = items.keys();
    for (const QString &path : paths) {
        const auto held = items.constFind(path);
        if (held == items.constEnd() || !held->retryAction)
            continue;
        // A copy: the action may replace its own entry while it runs.
        const std::function<bool()> action = held->retryAction;
        // The action may already have dropped its entry through succeeded().
        if (action() && items.contains(path))
            forget(path);
    }
    retrying = false;
}

void SaveWatch::forget(const QString &path)
{
    items.remove(path);
    if (items.isEmpty())
        timer.stop();
    Q_EMIT changed();
}
