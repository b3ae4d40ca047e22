/*
 * Loads and saves one JSON document and tells how it went. read() takes a file only if it parses
 * to an object with an array under the given key, and sets aside any other that exists. write()
 * joins commit(), which does the disk work, with report(), which passes the outcome to SaveWatch.
 */
#include "audio/servicefile.h"

#include "model/savewatch.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

ServiceFile::ServiceFile(QString path) : m_path(std::move(path))
{
    // The observer leaves the error text in m_error, where commit() picks it up after the write.
    m_files.setWriteObserver([this](const QString &, const QString &error) { m_error = error; },
                             nullptr);
}

void ServiceFile::setClock(Clock clock)
{
    m_files.setClock(std::move(clock));
}

ServiceFile::Read ServiceFile::read(const QString &listKey, QJsonObject *object)
{
    if (!QFileInfo::exists(m_path))
        return Read::Missing;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // Closed before setAside() may move the file.
        file.close();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()
            && document.object().value(listKey).isArray()) {
            if (object)
                *object = document.object();
            return Read::Loaded;
        }
    }
    m_files.setAside(m_path);
    return Read::Unreadable;
}

bool ServiceFile::write(const QJsonObject &object, std::function<bool()> retry)
{
    QString error;
    const bool written = commit(object, &error);
    report(written, error, std::move(retry));
    return written;
}

bool ServiceFile::commit(const QJsonObject &object, QString *error)
{
    // Cleared first, or an earlier write's error could be returned with this one.
    m_error.clear();
    const bool written = m_files.write(m_path, object, false);
    if (error)
        *error = m_error;
    return written;
}

void ServiceFile::report(bool written, const QString &error, std::function<bool()> retry)
{
    if (SaveWatch *watch = SaveWatch::s_instance) {
        if (written)
            watch->succeeded(m_path);
        else
            watch->failed(m_path, error, std::move(retry));
    }
}
