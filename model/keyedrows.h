#pragma once

#include "model/keyedlistmodel.h"

// A keyed list that a document fills itself: each row's key is its entry named by `keyName`
// ("id" unless set), so a view over it keeps the delegates of the rows that stay whenever the
// rows are set again, and only rows that really changed see their `item` change.
class KeyedRows : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString keyName READ keyName WRITE setKeyName NOTIFY keyNameChanged)
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    explicit KeyedRows(QObject *parent = nullptr);

    QString keyName() const { return m_keyName; }
    void setKeyName(const QString &name);
    QVariantList rows() const { return m_input; }
    void setRows(const QVariantList &rows);

Q_SIGNALS:
    void keyNameChanged();
    void rowsChanged();

private:
    void apply();

    QString m_keyName = QStringLiteral("id");
    QVariantList m_input;
};
