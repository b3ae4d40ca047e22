/*
 * Gives tests their fixture paths, file contents, JSON objects and scratch folders. Fixture paths
 * hang off a directory fixed at compile time, and the Bible copies are taken from there. File
 * trouble comes back as an empty value or false, while parseJson ends the process.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

QString fixture(const QString &relative)
{
    return QStringLiteral(BREVANO_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure too.
    return file.write(bytes) == bytes.size();
}

bool useHome(const QString &folder)
{
    qputenv("HOME", QFile::encodeName(folder));
    // homePath returns a cleaned path, so "/tmp/x/" has to be compared as "/tmp/x".
    return QDir::homePath() == QDir::cleanPath(folder);
}

QJsonObject readJsonObject(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

QJsonObject parseJson(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // An array such as "[1]" parses without error, hence the second test.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool copyTestBibles(const QString &folder)
{
    const QList<std::pair<const char *, const char *>> files{{"italiano.xml", "riveduta-1927.xml"},
                                                             {"english.xml", "web.xml"},
                                                             {"deutsch.xml", "luther-1912.xml"}};
    for (const auto &[fixtureName, fileName] : files) {
        const QString target = folder + QLatin1Char('/') + QLatin1String(fileName);
        // QFile::copy neither overwrites nor creates folders: the folder must exist, and a second
        // call on it returns false.
        if (!QFile::copy(fixture(QStringLiteral("bibbie/") + QLatin1String(fixtureName)), target))
            return false;
    }
    return true;
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // ReadWrite keeps the contents, where WriteOnly alone would truncate them; a missing file is
    // created empty.
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(time, QFileDevice::FileModificationTime);
}

const QDateTime fixedNow(QDate(2024, 3, 5), QTime(10, 20, 30));
// The same moment as fixedNow, as yyyyMMdd-hhmmss; change both together.
const QString fixedStamp = QStringLiteral("20240305-102030");

ScratchDir::ScratchDir() : m_dir(QDir::tempPath() + QStringLiteral("/brevano-XXXXXX")) { }

} // namespace TestSupport
