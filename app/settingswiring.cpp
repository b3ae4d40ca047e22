/*
 * Carries stored settings and live inputs to the objects that act on them. The theme text is first
 * turned into a colour scheme, and the scheme then into a palette for the whole application. Fade
 * times and the logo mode go to the live state in one call. Nothing is remembered here, so a later
 * change takes effect only when the matching function is called again.
 */
#include "app/settingswiring.h"

#include "media/backgroundservice.h"
#include "output/liveinputs.h"
#include "output/settingscontroller.h"
#include "show/livestate.h"
#include "show/showcontroller.h"

#include <QGuiApplication>
#include <QPalette>

namespace SettingsWiring {

namespace {

QPalette darkPalette()
{
    // The constructor takes the button colour first, then the window colour, and derives the
    // remaining roles from them; the calls below replace those that need exact values.
    QPalette palette(QColor(0x23, 0x23, 0x29), QColor(0x14, 0x14, 0x18));
    palette.setColor(QPalette::Base, QColor(0x18, 0x18, 0x1D));
    palette.setColor(QPalette::AlternateBase, QColor(0x14, 0x14, 0x18));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xF2));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xF2));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xF2));
    palette.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x8A, 0x94));
    return palette;
}

QPalette lightPalette()
{
    // Same argument order as in the dark palette: button, then window.
    QPalette palette(QColor(0xEC, 0xED, 0xF0), QColor(0xF6, 0xF7, 0xF9));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF7, 0xF9));
    palette.setColor(QPalette::Text, QColor(0x1A, 0x1A, 0x1F));
    palette.setColor(QPalette::WindowText, QColor(0x1A, 0x1A, 0x1F));
    palette.setColor(QPalette::ButtonText, QColor(0x1A, 0x1A, 0x1F));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6E, 0x6E, 0x78));
    return palette;
}

} // namespace

// Matching is exact, and any other text, an empty one included, gives the dark scheme.
ColorScheme colorSchemeFor(const QString &theme)
{
    if (theme == QLatin1String("chiaro"))
        return ColorScheme::Light;
    if (theme == QLatin1String("sistema"))
        return ColorScheme::Unknown;
    return ColorScheme::Dark;
}

void applyColorScheme(ColorScheme scheme)
{
    switch (scheme) {
    case ColorScheme::Dark:
        QGuiApplication::setPalette(darkPalette());
        break;
    case ColorScheme::Light:
        QGuiApplication::setPalette(lightPalette());
        break;
    case ColorScheme::Unknown:
        // A palette that sets no role gives the platform's own back.
        QGuiApplication::setPalette(QPalette());
        break;
    }
}

// Any value but "nero" counts as not black, so an unknown mode needs no handling.
bool logoBlackFor(const QString &logoMode)
{
    return logoMode == QLatin1String("nero");
}

void applyTheme(const SettingsController &settings)
{
    applyColorScheme(colorSchemeFor(settings.uiTheme()));
}

void applyLiveOptions(LiveState &live, const SettingsController &settings)
{
    const int textFade = settings.textFadeMs();
    const int backgroundFade = settings.backgroundFadeMs();
    const bool logoBlack = logoBlackFor(settings.logoMode());
    live.setOptions(textFade, backgroundFade, logoBlack);
}

// The show must already have its background service, since the pointer is used directly.
void handInputs(ShowController &show, LiveInputs &inputs)
{
    show.backgroundService()->setInputs(inputs.inputs());
}

} // namespace SettingsWiring
