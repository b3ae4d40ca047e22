/*
 * Turns what a list model holds and what it signals into plain lists that a test can compare with
 * expected ones. The two functions read the rows as they stand at the call. ModelLog starts
 * gathering when it is built, so it has to exist before the change under test, and its entries are
 * read after that change.
 */
#pragma once

#include "model/keyedlistmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace TestSupport {

// The "key" of every row of a list model, in order.
inline QStringList keysOf(const KeyedListModel *model)
{
    QStringList keys;
    for (int i = 0; i < model->count(); ++i)
        keys << model->get(i).value(QStringLiteral("key")).toString();
    return keys;
}

// One entry of every row of a list model, in order.
inline QVariantList columnOf(const KeyedListModel *model, const QString &name)
{
    QVariantList values;
    for (int i = 0; i < model->count(); ++i)
        values << model->get(i).value(name);
    return values;
}

// Every notice the model sends, in order, in a form a test can compare.
class ModelLog : public QObject
{
public:
    explicit ModelLog(KeyedListModel *model)
    {
        // With this object as the context, each connection ends when the log is destroyed, so a
        // model that outlives it calls no dead lambda. Row ranges include both ends: one row
        // removed at 2 gives "remove 2-2".
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    entries << QStringLiteral("remove %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    entries << QStringLiteral("insert %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                    // The target is Qt's destination row, counted before the rows leave their
                    // place: row 0 moved to just after row 1 gives "move 0-0>2", not ">1".
                    entries << QStringLiteral("move %1-%2>%3").arg(first).arg(last).arg(to);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // Roles are written as numbers in the order sent. An empty list, which in Qt
                    // means that all roles may have changed, gives "[]".
                    QStringList r;
                    for (int role : roles)
                        r << QString::number(role);
                    entries << QStringLiteral("change %1-%2 [%3]")
                                   .arg(from.row())
                                   .arg(to.row())
                                   .arg(r.join(QLatin1Char(',')));
                });
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] { entries << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::layoutChanged, this,
                [this] { entries << QStringLiteral("layout"); });
        connect(model, &KeyedListModel::countChanged, this,
                [this] { entries << QStringLiteral("count"); });
        connect(model, &KeyedListModel::revisionChanged, this,
                [this] { entries << QStringLiteral("revision"); });
    }
    QStringList entries;
};

} // namespace TestSupport
