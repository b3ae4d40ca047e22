#pragma once

// Runs a probe program beside a variant of the stand-in network video library and reads what it
// printed and what the stand-in logged. The library loads once per process, so every situation
// is a process of its own, in a fresh folder, with a fresh settings store.

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace OmtProbes {

inline QList<QJsonObject> jsonLines(const QByteArray &text)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

struct Run
{
    QList<QJsonObject> printed;
    QList<QJsonObject> log;
    QString logPath;

    QList<QJsonObject> calls(const QString &call, qsizetype from = 0) const
    {
        QList<QJsonObject> found;
        for (qsizetype i = from; i < log.size(); ++i) {
            if (log[i].value(QStringLiteral("call")).toString() == call)
                found.append(log[i]);
        }
        return found;
    }
    // Index in the log of the first line with this call or mark, -1 when there is none.
    qsizetype indexOf(const QString &callOrMark, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < log.size(); ++i) {
            if (log[i].value(QStringLiteral("call")).toString() == callOrMark
                || log[i].value(QStringLiteral("mark")).toString() == callOrMark)
                return i;
        }
        return -1;
    }
};

// The probe copied into a fresh folder with `library` (if any) beside it as "libomt.so", run with
// the steps as arguments. The probe must end normally within a minute.
inline Run runProbe(const QString &probeFile, const QString &library, const QStringList &steps,
                    const QProcessEnvironment &extra = {}, bool withLog = true)
{
    Run run;
    QTemporaryDir folder;
    QTemporaryDir logFolder;
    QTemporaryDir configFolder;
    if (!folder.isValid() || !logFolder.isValid() || !configFolder.isValid())
        qFatal("no temporary folder");
    const QString probe = folder.filePath(QFileInfo(probeFile).fileName());
    if (!QFile::copy(probeFile, probe))
        qFatal("cannot copy the probe");
    if (!library.isEmpty() && !QFile::copy(library, folder.filePath(QStringLiteral("libomt.so"))))
        qFatal("cannot copy the library");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QUORVELLA_OMT_LOG"));
    environment.remove(QStringLiteral("OMTSTANDIN_RECEIVERS"));
    environment.remove(QStringLiteral("OMTSTANDIN_NO_SENDER"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder.path());
    run.logPath = logFolder.filePath(QStringLiteral("omt log.jsonl"));
    if (withLog)
        environment.insert(QStringLiteral("QUORVELLA_OMT_LOG"), run.logPath);
    environment.insert(extra);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(probe, steps);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        qFatal("the probe failed: %s", qPrintable(steps.join(QLatin1Char(' '))));
    run.printed = jsonLines(process.readAllStandardOutput());
    QFile log(run.logPath);
    if (log.open(QIODevice::ReadOnly))
        run.log = jsonLines(log.readAll());
    return run;
}

// The 112-byte frame record of one logged send.
inline QByteArray record(const QJsonObject &send)
{
    return QByteArray::fromHex(send.value(QStringLiteral("record")).toString().toLatin1());
}

template<typename T>
T field(const QByteArray &bytes, int offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

inline QProcessEnvironment environmentWith(const QString &name, const QString &value)
{
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

// What the probe programs themselves do: print one report a line, and mark a moment in the
// library's log so the test can tell what was sent after it.
inline void print(const QJsonObject &object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).append('\n').constData(),
               stdout);
    std::fflush(stdout);
}

// How many pictures the stand-in library has logged as sent, in all or since the last mark.
inline int sendsLogged(bool sinceLastMark = false)
{
    QFile log(QString::fromLocal8Bit(qgetenv("QUORVELLA_OMT_LOG")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    QByteArray text = log.readAll();
    if (const qsizetype mark = text.lastIndexOf(R"({"mark":)"); sinceLastMark && mark >= 0)
        text = text.mid(mark);
    return int(text.count(R"("call":"send")"));
}

inline void markLog(const QString &mark)
{
    QFile log(QString::fromLocal8Bit(qgetenv("QUORVELLA_OMT_LOG")));
    if (log.open(QIODevice::Append))
        log.write(QJsonDocument(QJsonObject{{QStringLiteral("mark"), mark}})
                      .toJson(QJsonDocument::Compact)
                      .append('\n'));
}

} // namespace OmtProbes
