#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A list of maps identified by their "key" entry. The owner hands in the whole list on every
// change; setItems turns the difference into single-row removals, moves, insertions and change
// notices, so views keep the delegates of rows that stay. Never reset.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("si ottiene da Show")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Roles { ItemRole = Qt::UserRole + 1, KeyRole };

    explicit KeyedListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    int revision() const { return m_revision; }

    Q_INVOKABLE QVariantMap get(int i) const;
    Q_INVOKABLE int indexOfKey(const QString &key) const;

    void setItems(const QVariantList &items);
    // The rows in order, each with its "key".
    QVariantList items() const { return m_rows; }
    static QString keyOf(const QVariant &row);

Q_SIGNALS:
    void countChanged();
    void revisionChanged();

private:
    // Rows in order with their keys.
    struct Part
    {
        QVariantList rows;
        QStringList keys;
    };

    // While setItems runs, the rows a view sees are m_head, then m_rows[m_from, m_to), then
    // m_tail backwards: each single-row notice then moves one row between the parts instead of
    // shifting every row behind it. Outside setItems only m_rows holds rows.
    const QVariant &rowAt(qsizetype i) const;
    const QString &keyAt(qsizetype i) const;

    QVariantList m_rows;
    QStringList m_keys; // m_keys[i] is the "key" of m_rows[i]
    Part m_head;
    Part m_tail;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    int m_revision = 0;
};
