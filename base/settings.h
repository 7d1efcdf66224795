// base/settings.h -- the settings that the 752-byte preferences record has
// no room for, as text values in $XDG_CONFIG_HOME/ferrowick/settings.ini.
#pragma once

#include <string>

// The file the settings live in.
std::string settingsPath();
// The value stored under key ("group/name"), or fallback when there is none.
std::string readSetting(const std::string& key, const std::string& fallback = "");
// Stores the value at once; false when the file could not be written.
bool writeSetting(const std::string& key, const std::string& value);
