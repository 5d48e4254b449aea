// Headphones plugged in or pulled out of the headless device, as on a phone.
#pragma once

namespace Tarnvale::Scripting {

// The detector's answer changes and the plug notice goes to the scene's headset monitor,
// which announces it on the next frame; a scene without a monitor only has the answer
// change.
void PlugHeadphones(bool plugged);

}  // namespace Tarnvale::Scripting
