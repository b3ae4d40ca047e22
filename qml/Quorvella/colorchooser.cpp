/*
 * Holds one colour, which seeds each new dialog and is replaced by the dialog's valid answer.
 */
#include "colorchooser.h"

#include <QColorDialog>

void ColorChooser::setSelectedColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT selectedColorChanged();
}

QDialog *ColorChooser::makeDialog()
{
    return new QColorDialog(m_color);
}

bool ColorChooser::take(QDialog *dialog)
{
    const QColor chosen = static_cast<QColorDialog *>(dialog)->selectedColor();
    // An invalid colour leaves the held one as it was.
    if (!chosen.isValid())
        return false;
    setSelectedColor(chosen);
    return true;
}
