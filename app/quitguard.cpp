#include "app/quitguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QVariant>

QuitGuard::~QuitGuard() = default;

void QuitGuard::setControl(QObject *window)
{
    control = window;
}

bool QuitGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the GUI thread passes here: the type test comes first and is all most pay.
    if (event->type() != QEvent::Quit)
        return false;
    if (watched != QCoreApplication::instance())
        return false;
    if (control.isNull())
        return false;
    if (control->property("quitConfirmed").toBool())
        return false;
    event->ignore();
    // Queued: the question is asked from the event loop, after this filter has returned.
    QMetaObject::invokeMethod(control.data(), "askQuit", Qt::QueuedConnection);
    return true;
}
