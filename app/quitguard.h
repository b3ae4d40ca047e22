#pragma once

#include <QObject>
#include <QPointer>

// Holds back the application's quit request until the director window has confirmed it: a quit
// by accident would switch off every output in the room. Installed as the application's event
// filter once the director window exists.
class QuitGuard : public QObject
{
public:
    QuitGuard() = default;
    ~QuitGuard() override;

    // The root object of the director window; it has "quitConfirmed" and "askQuit".
    void setControl(QObject *control);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> control;
};
