// LayoutCheck: reads the layout of the loaded scenes as the runtime layer computed it
// (rectangles, the measured texts at the sizes best fit gives them, draw order, hit
// testing) and says what a child would find broken on this screen:
//
// - a text that does not fit its box at the size it ends up with, or is drawn below
//   the readable floor (in canvas units and in screen pixels), or runs off the screen;
// - two texts whose lines overlap;
// - a button or block the child needs that is partly off the screen, smaller than the
//   touch floor on its shorter side, or covered by another one drawn after it (or, at
//   its centre, by anything else that takes the taps there).
//
// What lies under a layer that covers the whole screen and takes every tap (the dark
// background of an open popup, the input blocker of a running program) is out of the
// child's reach: its buttons are not needed now, and its texts are compared only with
// the texts of their own layer. What is drawn fully see-through counts as not there.
//
// Texts are measured with whatever measurer is installed: the caller installs the
// desktop's real fonts first.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarnvale::Screens {

struct LayoutFloors {
  // A text after best fit, in units of the 1920 x 1080 reference canvas, and on the screen.
  float textUnits = 28;
  float textPixels = 14;
  // The shorter side of a button or block a child needs, in canvas units, after every
  // screen-shape scaling.
  float targetUnits = 96;
};

struct LayoutFinding {
  std::string object;  // the object's path from its root, "Canvas/ActionButtons/ActionUp"
  std::string problem;
};
// "Canvas/ActionButtons/ActionUp is partly off the screen ...", as messages show it (and
// test output prints it).
std::ostream& operator<<(std::ostream& out, const LayoutFinding& finding);

struct LayoutReport {
  std::vector<LayoutFinding> findings;
  int texts = 0;    // the texts that were seen and checked
  int targets = 0;  // the buttons and blocks the child needs now, checked
};

LayoutReport CheckLayout(const LayoutFloors& floors = {});

// "Canvas/ActionButtons/ActionUp": the names from the scene root down to `object`.
std::string PathOf(const Engine::GameObject& object);

}  // namespace Tarnvale::Screens
