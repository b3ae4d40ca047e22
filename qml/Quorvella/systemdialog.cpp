/*
 * Runs one widget dialog at a time for a subclass that builds it and reads its choice. While
 * m_dialog is set the chooser counts as visible; open fills it, and both the user's answer and
 * close lead to finish, which empties it and signals the outcome.
 */
#include "systemdialog.h"

#include <QApplication>
#include <QDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

namespace {

// Makes the dialog modal above host (when there is one), centred on it and whole on its screen,
// and opens it.
void openAbove(QDialog *dialog, QWindow *host)
{
    dialog->setWindowModality(Qt::WindowModal);
    if (host) {
        // The dialog's own window must exist before it can name the one it stays above.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(host);
        // Without an explicit resize, the size hint stands in for a size the unshown dialog does
        // not have yet.
        const QSize size = dialog->testAttribute(Qt::WA_Resized) ? dialog->size() : dialog->sizeHint();
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(host->geometry().center());
        if (const QScreen *screen = host->screen()) {
            const QRect area = screen->availableGeometry();
            // The left edge is applied last, so a dialog wider than the screen keeps its left side
            // in view.
            frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
            frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
        }
        dialog->move(frame.topLeft());
    }
    dialog->open();
}

} // namespace

SystemDialog::SystemDialog(QObject *parent)
    : QObject(parent)
{
}

SystemDialog::~SystemDialog()
{
    if (m_dialog)
        m_dialog->deleteLater();
}

void SystemDialog::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

bool SystemDialog::isVisible() const
{
    return !m_dialog.isNull();
}

QWindow *SystemDialog::hostWindow() const
{
    // An item that is in no window ends the walk with null, and openAbove then skips the placing.
    for (QObject *up = parent(); up; up = up->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(up))
            return item->window();
        if (auto *window = qobject_cast<QWindow *>(up))
            return window;
    }
    return nullptr;
}

void SystemDialog::open()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // Widgets need a QApplication; this path emits neither accepted nor rejected.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QTextStream(stdout) << "Avviso: finestra di dialogo non disponibile senza QApplication"
                            << Qt::endl;
        return;
    }
    QDialog *dialog = makeDialog();
    dialog->setObjectName(objectName());
    dialog->setWindowTitle(m_title);
    connect(dialog, &QDialog::finished, this,
            [this, dialog](int result) { finish(dialog, result); });
    m_dialog = dialog;
    openAbove(dialog, hostWindow());
    Q_EMIT visibleChanged();
}

void SystemDialog::close()
{
    if (m_dialog)
        m_dialog->reject();
}

void SystemDialog::finish(QDialog *dialog, int result)
{
    // Cleared before any signal, so handlers see the chooser closed and may open it again. The
    // deferred deletion keeps the dialog alive for take.
    if (m_dialog == dialog)
        m_dialog = nullptr;
    dialog->deleteLater();
    Q_EMIT visibleChanged();
    // An accepted dialog from which take gets no choice is reported as rejected.
    if (result == QDialog::Accepted && take(dialog))
        Q_EMIT accepted();
    else
        Q_EMIT rejected();
}
