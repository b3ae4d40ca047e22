#pragma once

// The names under which the program presents itself. Organisation and application name together
// select the per-user settings store; on Linux that is the file
// $XDG_CONFIG_HOME/Brevano/Brevano.conf (usually ~/.config/Brevano/Brevano.conf).
namespace AppIdentity {

inline constexpr char organisationName[] = "Brevano";
inline constexpr char applicationName[] = "Brevano";
inline constexpr char version[] = BREVANO_VERSION;

// Gives the application object these names, the display name and the version. Call it right
// after creating the application object, before any settings handle is opened.
void apply();

} // namespace AppIdentity
