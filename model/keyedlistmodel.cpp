/*
 * setItems gives every row a unique key, removes the rows whose key is gone, then walks the new
 * order placing one row at a time, with a notice for each row that is removed, moved, inserted or
 * changed. Meanwhile the rows are split over three parts, which count, rowAt and keyAt join again,
 * so a view reading during a notice finds the list as that notice describes it. The signals for
 * count and revision come last, once all rows are back in m_rows.
 */
#include "model/keyedlistmodel.h"

#include "model/datakeys.h"

#include <QSet>

#include <algorithm>

KeyedListModel::KeyedListModel(QObject *parent) : QAbstractListModel(parent) { }

int KeyedListModel::count() const
{
    return int(m_head.rows.size() + (m_to - m_from) + m_tail.rows.size());
}

const QVariant &KeyedListModel::rowAt(qsizetype i) const
{
    if (i < m_head.rows.size())
        return m_head.rows.at(i);
    i -= m_head.rows.size();
    if (i < m_to - m_from)
        return m_rows.at(m_from + i);
    i -= m_to - m_from;
    // The tail fills from the bottom up, so its last entry is the topmost: once C and B of A, B, C
    // are in it, view row 1 leaves i = 0 and reads index 1, which is B.
    return m_tail.rows.at(m_tail.rows.size() - 1 - i);
}

const QString &KeyedListModel::keyAt(qsizetype i) const
{
    if (i < m_head.keys.size())
        return m_head.keys.at(i);
    i -= m_head.keys.size();
    if (i < m_to - m_from)
        return m_keys.at(m_from + i);
    i -= m_to - m_from;
    return m_tail.keys.at(m_tail.keys.size() - 1 - i);
}

int KeyedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    if (role == ItemRole)
        return rowAt(index.row());
    if (role == KeyRole)
        return keyAt(index.row());
    return {};
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return {{ItemRole, QByteArrayLiteral("item")}, {KeyRole, QByteArrayLiteral("key")}};
}

QVariantMap KeyedListModel::get(int i) const
{
    if (i < 0 || i >= count())
        return {};
    return rowAt(i).toMap();
}

int KeyedListModel::indexOfKey(const QString &key) const
{
    // Keys are unique, so the first match is the only one.
    for (qsizetype i = 0, n = count(); i < n; ++i) {
        if (keyAt(i) == key)
            return int(i);
    }
    return -1;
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
        // Keys "a", "a", "a#2" become "a", "a#2", "a#2#2"; rows without a key get "", then "#2".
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

    // Removals from the bottom up; the rows that stay gather in the tail.
    m_from = 0;
    m_to = m_rows.size();
    m_tail.rows.reserve(m_to);
    m_tail.keys.reserve(m_to);
    while (m_to > 0) {
        const qsizetype i = m_to - 1;
        if (taken.contains(m_keys.at(i))) {
            // No notice is needed: the tail gains the row that m_to gives up, so its view position
            // stays.
            m_tail.rows.append(std::move(m_rows[i]));
            m_tail.keys.append(std::move(m_keys[i]));
            --m_to;
            continue;
        }
        // With the head empty and m_from at 0, the index in m_rows is also the view row.
        beginRemoveRows(QModelIndex(), int(i), int(i));
        --m_to;
        endRemoveRows();
        changed = true;
    }
    m_rows.clear();
    m_keys.clear();
    std::swap(m_rows, m_tail.rows);
    std::swap(m_keys, m_tail.keys);
    // The tail was gathered backwards; reversing it restores the order views already have.
    std::reverse(m_rows.begin(), m_rows.end());
    std::reverse(m_keys.begin(), m_keys.end());
    m_to = m_rows.size();

    // Then the new order from the top down: the rows placed gather in the head.
    const QSet<QString> old(m_keys.cbegin(), m_keys.cend());
    // Slots below m_from are left moved-out and must not be read again.
    const auto take = [this] {
        m_head.rows.append(std::move(m_rows[m_from]));
        m_head.keys.append(std::move(m_keys[m_from]));
        ++m_from;
    };
    // The row just placed takes its new content; true when that changed it.
    const auto refresh = [this](const QVariant &row) {
        if (m_head.rows.constLast() == row)
            return false;
        m_head.rows.last() = row;
        const QModelIndex at = index(int(m_head.rows.size() - 1));
        Q_EMIT dataChanged(at, at, {ItemRole});
        return true;
    };
    m_head.rows.reserve(rows.size());
    m_head.keys.reserve(rows.size());
    for (qsizetype j = 0; j < rows.size(); ++j) {
        const QString &k = keys.at(j);
        if (m_from < m_to && m_keys.at(m_from) == k) {
            take();
            // refresh comes first in the "or": behind a true `changed` it would be skipped and the
            // row would keep its old content.
            changed = refresh(rows.at(j)) || changed;
            continue;
        }
        changed = true;
        if (old.contains(k)) {
            // A later row of the old list: only the rows it passes shift.
            const qsizetype found = m_keys.indexOf(k, m_from + 1);
            // The head holds j rows here, so m_from is view row j. From A, C to C, A: j = 0, found
            // = 1, and row 1 moves to row 0.
            const int from = int(j + found - m_from);
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), int(j));
            std::rotate(m_rows.begin() + m_from, m_rows.begin() + found,
                        m_rows.begin() + found + 1);
            std::rotate(m_keys.begin() + m_from, m_keys.begin() + found,
                        m_keys.begin() + found + 1);
            take();
            endMoveRows();
            // The content changes only after the move has ended, as a notice of its own.
            refresh(rows.at(j));
        } else {
            beginInsertRows(QModelIndex(), int(j), int(j));
            m_head.rows.append(rows.at(j));
            m_head.keys.append(k);
            endInsertRows();
        }
    }
    // Each old key that survived the removals occurs once in the new list, so every row has been
    // taken.
    Q_ASSERT(m_from == m_to);
    m_rows = std::move(m_head.rows);
    m_keys = std::move(m_head.keys);
    m_head = Part();
    m_tail = Part();
    m_from = 0;
    m_to = m_rows.size();

    // Replacing one row by another leaves the count alone but still raises the revision.
    if (m_rows.size() != oldCount)
        Q_EMIT countChanged();
    if (changed) {
        ++m_revision;
        Q_EMIT revisionChanged();
    }
}
