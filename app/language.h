#pragma once

#include <QString>

class QQmlEngine;
class SettingsController;

// Switches the running program between the Italian source texts and the embedded catalogues.

// Removes the program's and the toolkit's translators, makes the code the default locale and
// installs the catalogues for the code. The code is used exactly as given: "it" and an empty code
// mean the source texts, with the Italian catalogue for the singular of the "%n" texts and the
// toolkit's Italian texts. True when the program's texts are in the requested language; false when
// its catalogue is missing, whatever the toolkit's catalogue gave.
bool applyLanguage(const QString &code);

// The start-up's console line for a code whose catalogue is missing.
QString languageWarning(const QString &code);

// The reaction to a changed language setting: applies the stored language (a missing catalogue
// is not reported) and re-evaluates every translated text of the loaded documents.
void followLanguageSetting(const SettingsController &settings, QQmlEngine &engine);
