#pragma once

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace TestSupport {

// A small 16:9 PDF of the given number of pages, each with a shape on it.
inline bool writePdf(const QString &path, int pages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(320, 180), QPageSize::Point));
    QPainter painter;
    for (int i = 0; i < pages; ++i) {
        if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
            return false;
        painter.fillRect(QRectF(20, 20, 100, 50), Qt::darkBlue);
    }
    return painter.end();
}

} // namespace TestSupport
