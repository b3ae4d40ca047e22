#pragma once

#include "media/outsidefile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Outside files the operator brought, looked at before any importer opens them: pipes, devices,
// sockets and folders where a file is expected, and files on a volume that does not answer, are
// refused in the operator's words.
class OutsideFiles
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    // The paths that may be opened, in order: regular files, and those missing or unreadable,
    // which their importer names as such. The others are named in *refused. *statuses, when
    // given, gets what each path kept is (its size -1 when unknown).
    static QStringList openable(const QStringList &paths, QStringList *refused,
                                QList<OutsideFile::Status> *statuses = nullptr);
    // Why a file was not read, in the operator's words ("non leggibile", "troppo grande"…).
    static QString reason(OutsideFile::Kind kind);
    // A file refused for what it is or where it lies: "«%1» non è un file" or "%1 (%2)".
    static QString refusal(const QString &path, OutsideFile::Kind kind);
};
