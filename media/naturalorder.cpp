#include "media/naturalorder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace NaturalOrder {

void sort(QStringList &texts)
{
    // The C locale's collator compares code points and has no numeric mode.
    const QLocale locale
        = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    std::sort(texts.begin(), texts.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
}

} // namespace NaturalOrder
