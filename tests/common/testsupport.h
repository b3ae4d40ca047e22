#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// Path of a file under tests/fixtures.
QString fixture(const QString &relative);

// Whole contents of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);

// Writes bytes to a file, creating its folder; false on failure.
bool writeAll(const QString &path, const QByteArray &bytes);

// Reads a JSON object from a file; empty when the file is missing or not an object.
QJsonObject readJsonObject(const QString &path);

// The JSON object a test writes as text; a text that is not one stops the test program.
QJsonObject parseJson(const char *text);

// An object as the library writes it: indented JSON.
QByteArray indented(const QJsonObject &object);

// Copies the test Bible texts into a folder under the file names of built-in translations: the
// Italian one as "riveduta", the English one as "web", the German one as "luther1912".
bool copyTestBibles(const QString &folder);

// Sets a file's modification time, so a test decides what is newer instead of waiting.
bool setModified(const QString &path, const QDateTime &time);

// Points HOME at the folder, for code that looks under the user's home; true when
// QDir::homePath follows it, as it does on this platform.
bool useHome(const QString &folder);

// The local time of a library whose clock a test sets, and that time's file-name stamp.
extern const QDateTime fixedNow;
extern const QString fixedStamp;

// A temporary folder that lives as long as the test object.
class ScratchDir
{
public:
    ScratchDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};

} // namespace TestSupport
