/*
 * Ties a toolkit dialog to the window that hosts the object asking for it. The host is found by
 * climbing the object's parents; the dialog is then attached to it, placed on its screen and
 * opened without blocking the caller. Whether widgets can exist at all is a separate question, to
 * be asked before a dialog is built.
 */
#include "dialogwindow.h"

#include <QApplication>
#include <QDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

namespace DialogWindow {

bool available()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    QTextStream(stdout) << "Avviso: finestra di dialogo non disponibile senza QApplication"
                        << Qt::endl;
    return false;
}

QWindow *hostOf(const QObject *object)
{
    for (QObject *up = object ? object->parent() : nullptr; up; up = up->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(up))
            return item->window();
        if (auto *window = qobject_cast<QWindow *>(up))
            return window;
    }
    return nullptr;
}

void openAbove(QDialog *dialog, QWindow *host)
{
    dialog->setWindowModality(Qt::WindowModal);
    if (host) {
        // The dialog's own window must exist before it can name the one it stays above.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(host);
        // A size set explicitly counts; otherwise the size hint stands in, since the dialog has
        // not been shown yet.
        const QSize size = dialog->testAttribute(Qt::WA_Resized) ? dialog->size() : dialog->sizeHint();
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(host->geometry().center());
        // Whole on the host's screen, however small the host or near an edge.
        if (const QScreen *screen = host->screen()) {
            const QRect area = screen->availableGeometry();
            // On an area from 0 to 1919, a 980 wide dialog at 1200 moves to 940. The outer max
            // wins when the dialog is wider than the area, so its left edge stays visible.
            frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
            frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
        }
        dialog->move(frame.topLeft());
    }
    dialog->open();
}

} // namespace DialogWindow
