// The back button of a screen that has a home button: the back key does what a tap on
// the home button does, through the same click the home button sends, so the scene's
// controller leaves as it does for home (an activity stops the toy first). While touch
// is off (the scene still opening, or already leaving) the home button takes no tap,
// and the back key does nothing either.
#pragma once

#include "input/BackButtonScript.h"

namespace Tarnvale {

class HomeBackButtonScript : public BackButtonScript {
 public:
  void Esc() override;
};

}  // namespace Tarnvale
