#pragma once

#include "model/clock.h"
#include "model/jsonfiles.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The JSON file of a service in the library folder ("timer.json", "playlist.json"). Its
// "formato" is written but not required on reading. A file that is there but cannot be read, or
// does not hold the service's list, is moved aside like every damaged library document, so no
// later save replaces what the operator may still want back. Writes are atomic and their outcome
// goes to the save watch when there is one.
class ServiceFile
{
public:
    enum class Read { Loaded, Missing, Unreadable };

    explicit ServiceFile(QString path);

    const QString &path() const { return m_path; }
    // Stamps the names of moved-aside files.
    void setClock(Clock clock);

    // The file's object, which holds an array under listKey; Missing when there is no file, and
    // Unreadable (the file moved aside) when it cannot be opened or parsed or lacks the list.
    Read read(const QString &listKey, QJsonObject *object);
    // Writes the object as indented JSON; a failure hands retry to the save watch.
    bool write(const QJsonObject &object, std::function<bool()> retry);
    // The two halves of write: the commit, which may run on a worker as long as one thread at a
    // time uses the file, and the report to the save watch, on the watch's thread.
    bool commit(const QJsonObject &object, QString *error);
    void report(bool written, const QString &error, std::function<bool()> retry);

private:
    QString m_path;
    JsonFiles m_files;
    QString m_error;
};
