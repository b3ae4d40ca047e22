#pragma once

#include "model/keyedlistmodel.h"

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

} // namespace TestSupport
