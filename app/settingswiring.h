#pragma once

#include <QString>

class LiveInputs;
class LiveState;
class SettingsController;
class ShowController;

// The reactions the entry function ties between services that do not know each other. Each runs
// once at start-up and then on every change signal.
namespace SettingsWiring {

// Qt 6.4 has no colour-scheme override, so the scheme is ours and reaches the controls through
// the application palette.
enum class ColorScheme { Unknown, Light, Dark };

// "chiaro" is light, "sistema" follows the system, anything else is dark.
ColorScheme colorSchemeFor(const QString &theme);
void applyColorScheme(ColorScheme scheme);

// True exactly for "nero".
bool logoBlackFor(const QString &logoMode);

void applyTheme(const SettingsController &settings);
void applyLiveOptions(LiveState &live, const SettingsController &settings);
void handInputs(ShowController &show, LiveInputs &inputs);

} // namespace SettingsWiring
