// The popup demo: a plain activity-like scene with the notice popups over it, opened
// one after the other as the child closes them. Registered as "PopupDemo".
#pragma once

namespace Tarnvale::Scenes {

class PopupDemoScene {
 public:
  static constexpr const char* NAME = "PopupDemo";

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
