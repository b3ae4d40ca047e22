/*
 * Sets the variable through the process environment; empty counts as unset.
 */
#include "app/mediabackend.h"

#include <QByteArray>
#include <QtGlobal>

void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
}
