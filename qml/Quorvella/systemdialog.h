#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QDialog;
class QWindow;

// What the program's file and colour choosers share: one of the toolkit's widget dialogs at a
// time, made at each opening, a window of its own, modal above the window of the document that
// holds the chooser and whole on its screen.
class SystemDialog : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    explicit SystemDialog(QObject *parent = nullptr);
    ~SystemDialog() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isVisible() const;

    // Opens the dialog; an open one only comes to the front.
    Q_INVOKABLE void open();
    // Closes an open dialog as if cancelled.
    Q_INVOKABLE void close();
    Q_INVOKABLE void reject() { close(); }

Q_SIGNALS:
    void titleChanged();
    void visibleChanged();
    void accepted();
    void rejected();

protected:
    // The dialog to show, set up from the chooser's properties.
    virtual QDialog *makeDialog() = 0;
    // Takes the choice of an accepted dialog; false when it holds none.
    virtual bool take(QDialog *dialog) = 0;

private:
    void finish(QDialog *dialog, int result);
    // The window of the nearest item among the chooser's parents.
    QWindow *hostWindow() const;

    QString m_title;
    QPointer<QDialog> m_dialog;
};
