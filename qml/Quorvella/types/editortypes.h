#pragma once

// The editors' rich-text tools: unlike the core's services, the UI engine makes this singleton
// itself with the default constructor and owns it.

#include "editors/richtexttools.h"

#include <QQmlEngine>

struct RichTextToolsForeign
{
    Q_GADGET
    QML_FOREIGN(RichTextTools)
    QML_NAMED_ELEMENT(RichText)
    QML_SINGLETON
};

static_assert(std::is_default_constructible_v<RichTextTools>);
