#include "model/keyedlistmodel.h"

#include "model/datakeys.h"

#include <QSet>

KeyedListModel::KeyedListModel(QObject *parent) : QAbstractListModel(parent) { }

int KeyedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KeyedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    if (role == ItemRole)
        return m_rows.at(index.row());
    if (role == KeyRole)
        return m_keys.at(index.row());
    return {};
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return {{ItemRole, QByteArrayLiteral("item")}, {KeyRole, QByteArrayLiteral("key")}};
}

QVariantMap KeyedListModel::get(int i) const
{
    if (i < 0 || i >= m_rows.size())
        return {};
    return m_rows.at(i).toMap();
}

int KeyedListModel::indexOfKey(const QString &key) const
{
    return int(m_keys.indexOf(key));
}

QString KeyedListModel::keyOf(const QVariant &row)
{
    return row.toMap().value(Keys::key).toString();
}

void KeyedListModel::setItems(const QVariantList &items)
{
    // Normalise: every row a map with a unique string "key".
    QVariantList rows;
    QStringList keys;
    QSet<QString> taken;
    rows.reserve(items.size());
    keys.reserve(items.size());
    taken.reserve(items.size());
    for (const QVariant &item : items) {
        QVariantMap m = item.toMap();
        const auto stored = m.constFind(Keys::key);
        const QString base = stored == m.cend() ? QString() : stored->toString();
        QString k = base;
        for (int n = 2; taken.contains(k); ++n)
            k = base + QLatin1Char('#') + QString::number(n);
        // Writing the key into a map that already holds it as that string would only copy
        // the whole map.
        if (stored == m.cend() || stored->typeId() != QMetaType::QString || k != base)
            m.insert(Keys::key, k);
        taken.insert(k);
        keys.append(k);
        rows.append(QVariant(std::move(m)));
    }

    const qsizetype oldCount = m_rows.size();
    // Any removal, move, insertion or changed row leaves the rows unequal to the old ones.
    bool changed = false;

    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (taken.contains(m_keys.at(i)))
            continue;
        beginRemoveRows(QModelIndex(), int(i), int(i));
        m_rows.removeAt(i);
        m_keys.removeAt(i);
        endRemoveRows();
        changed = true;
    }

    for (qsizetype j = 0; j < rows.size(); ++j) {
        const QString &k = keys.at(j);
        if (j < m_rows.size() && m_keys.at(j) == k) {
            if (m_rows.at(j) != rows.at(j)) {
                m_rows[j] = rows.at(j);
                const QModelIndex at = index(int(j));
                Q_EMIT dataChanged(at, at, {ItemRole});
                changed = true;
            }
            continue;
        }
        changed = true;
        const qsizetype found = j + 1 < m_keys.size() ? m_keys.indexOf(k, j + 1) : -1;
        if (found >= 0) {
            beginMoveRows(QModelIndex(), int(found), int(found), QModelIndex(), int(j));
            m_rows.move(found, j);
            m_keys.move(found, j);
            endMoveRows();
            if (m_rows.at(j) != rows.at(j)) {
                m_rows[j] = rows.at(j);
                const QModelIndex at = index(int(j));
                Q_EMIT dataChanged(at, at, {ItemRole});
            }
        } else {
            beginInsertRows(QModelIndex(), int(j), int(j));
            m_rows.insert(j, rows.at(j));
            m_keys.insert(j, k);
            endInsertRows();
        }
    }

    if (m_rows.size() != oldCount)
        Q_EMIT countChanged();
    if (changed) {
        ++m_revision;
        Q_EMIT revisionChanged();
    }
}
