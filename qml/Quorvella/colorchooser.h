#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QColorDialog;

// The toolkit's full colour dialog, in the interface language through the toolkit's catalogues:
// a window of its own, modal above the window that holds the chooser.
class ColorChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    explicit ColorChooser(QObject *parent = nullptr);
    ~ColorChooser() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QColor selectedColor() const { return m_color; }
    void setSelectedColor(const QColor &color);
    bool isVisible() const;

    // Opens the dialog on selectedColor; an open one only comes to the front.
    Q_INVOKABLE void open();
    // Closes an open dialog as if cancelled.
    Q_INVOKABLE void close();
    Q_INVOKABLE void reject() { close(); }

Q_SIGNALS:
    void titleChanged();
    void selectedColorChanged();
    void visibleChanged();
    void accepted();
    void rejected();

private:
    QString m_title;
    QColor m_color = Qt::white;
    QPointer<QColorDialog> m_dialog;
};
