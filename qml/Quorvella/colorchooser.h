#pragma once

#include "systemdialog.h"

#include <QColor>

// The toolkit's full colour dialog, in the interface language through the toolkit's catalogues.
class ColorChooser : public SystemDialog
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)

public:
    using SystemDialog::SystemDialog;

    QColor selectedColor() const { return m_color; }
    void setSelectedColor(const QColor &color);

Q_SIGNALS:
    void selectedColorChanged();

protected:
    QDialog *makeDialog() override;
    bool take(QDialog *dialog) override;

private:
    QColor m_color = Qt::white;
};
