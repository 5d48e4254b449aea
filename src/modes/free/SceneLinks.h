// What the Free Mode components need of their scene, found through the singletons; a
// scene without one of them is misbuilt and fails where it is first needed, naming it.
#pragma once

#include <string>

#include "modes/controls/CategoriesScript.h"

namespace Tarnvale::FreeMode {

class GameControllerScript;

namespace SceneLinks {

GameControllerScript& Controller();
CategoriesScript& Categories();
// The text of `key` in the current language, in upper case.
std::string UpperText(const std::string& key);

}  // namespace SceneLinks
}  // namespace Tarnvale::FreeMode
