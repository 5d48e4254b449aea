// The languages a script can set the device to, by the prefix of their resource folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace Tarnvale::Scripting {

// The device language whose texts come from the folder `prefix` ("tk": Turkish); none
// for a prefix the app has no texts for.
std::optional<Engine::SystemLanguage> LanguageOfPrefix(std::string_view prefix);
// "en it de fr es pt nl pl tk", for messages.
std::string LanguagePrefixes();

}  // namespace Tarnvale::Scripting
