// What the menus' components need of their scene, found through the singletons: the
// texts, the button click, the sound effects and the two warnings that keep the menu
// quiet. A scene without a piece that a component cannot do without fails where it is
// first needed, naming it.
#pragma once

#include <string>

namespace Tarnvale::MenuLinks {

// The text of `key` in the current language, in upper case.
std::string UpperText(const std::string& key);

// Starts the scene's button click from the beginning; silent in a scene without one.
void PlayClickSound();

// Plays a sound effect once at `volume`.
void PlayEffect(const std::string& clipName, float volume);
// The same at the effect player's reference volume.
void PlayEffect(const std::string& clipName);

// The headphones warning or the volume warning is open: what the toy should hear must
// not be covered by the menu's own sounds then. A scene without a warning has none open.
bool IsNoticeOpen();

// Touch input and camera touch together, as every menu switches them.
void DisableInput();
void EnableInput();

}  // namespace Tarnvale::MenuLinks
