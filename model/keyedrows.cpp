/*
 * Keeps the rows as given and rebuilds the keyed list from them whenever the rows or the key name
 * change, so either may be set first.
 */
#include "model/keyedrows.h"

#include "model/datakeys.h"

KeyedRows::KeyedRows(QObject *parent) : KeyedListModel(parent) { }

void KeyedRows::setKeyName(const QString &name)
{
    if (name == m_keyName)
        return;
    m_keyName = name;
    apply();
    Q_EMIT keyNameChanged();
}

void KeyedRows::setRows(const QVariantList &rows)
{
    m_input = rows;
    apply();
    Q_EMIT rowsChanged();
}

void KeyedRows::apply()
{
    QVariantList items;
    items.reserve(m_input.size());
    for (const QVariant &row : m_input) {
        QVariantMap map = row.toMap();
        // Overwrites an existing "key" entry, in the copy only; a missing `m_keyName` entry gives
        // an empty key, which setItems makes unique.
        map.insert(Keys::key, map.value(m_keyName).toString());
        items.append(QVariant(std::move(map)));
    }
    setItems(items);
}
