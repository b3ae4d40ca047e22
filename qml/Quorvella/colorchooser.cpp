#include "colorchooser.h"
#include "dialogwindow.h"

#include <QColorDialog>

ColorChooser::ColorChooser(QObject *parent)
    : QObject(parent)
{
}

ColorChooser::~ColorChooser()
{
    if (m_dialog)
        m_dialog->deleteLater();
}

void ColorChooser::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void ColorChooser::setSelectedColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT selectedColorChanged();
}

void ColorChooser::open()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    if (!DialogWindow::available())
        return;

    auto *dialog = new QColorDialog(m_color);
    dialog->setObjectName(objectName());
    dialog->setWindowTitle(m_title);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        const QColor chosen = dialog->selectedColor();
        if (m_dialog == dialog)
            m_dialog = nullptr;
        dialog->deleteLater();
        Q_EMIT visibleChanged();
        if (result != QDialog::Accepted || !chosen.isValid()) {
            Q_EMIT rejected();
            return;
        }
        setSelectedColor(chosen);
        Q_EMIT accepted();
    });
    m_dialog = dialog;
    DialogWindow::openAbove(dialog, DialogWindow::hostOf(this));
    Q_EMIT visibleChanged();
}

void ColorChooser::close()
{
    if (m_dialog)
        m_dialog->reject();
}

bool ColorChooser::isVisible() const
{
    return !m_dialog.isNull();
}
