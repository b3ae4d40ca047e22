#pragma once

#include "model/records.h"

#include <QCoreApplication>
#include <QString>

// Bible text pasted from elsewhere, read into a "passo" block.
class PastePassage
{
    Q_DECLARE_TR_FUNCTIONS(PastePassage)

public:
    PastePassage() = delete;

    // Reads an optional reference line ("Gv 3:16-18 NR") and the numbered verses after it.
    // False with a text in *error (when given) when there is no text or no verse; the element
    // is written only on success.
    static bool parse(const QString &text, const QString &defaultVersion, EventElement *element,
                      QString *error = nullptr);
};
