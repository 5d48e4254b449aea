// The screens of the app that the layout check and the picture book go through: every
// scene brought into each state a child meets it in (its opening over, a popup open, a
// program built), at the five screen shapes of the phones and tablets the app runs on,
// in each of its nine languages.
//
// A state is one row of ScreenCases(): the scene, what the store holds when it starts
// (a tutorial seen, the level to open), the script commands (see the scripted runs) that
// bring it to the state, and the popups opened there. A new scene, or a new state of
// one, is a new row.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tarnvale::Screens {

struct ScreenShape {
  int width;
  int height;
  const char* name;  // "19.5:9"
};

inline constexpr std::array<ScreenShape, 5> SCREEN_SHAPES{{
    {1024, 768, "4:3"},
    {1280, 800, "16:10"},
    {1920, 1080, "16:9"},
    {2340, 1080, "19.5:9"},
    {2400, 1080, "20:9"},
}};
// The reference shape, at which the picture book shows every language.
inline constexpr const ScreenShape& REFERENCE_SHAPE = SCREEN_SHAPES[2];

// The prefixes of the app's languages, English first.
const std::vector<std::string>& ScreenLanguages();

struct ScreenCase {
  std::string name;  // "SequenceModeTransfer"
  std::string scene;
  std::vector<std::pair<std::string, int>> store{};
  // Further set-up lines of the script, before the scene (`headphones in`, `volume 0.3`).
  std::string setup{};
  // Script commands run after the scene has been loaded, ending when its opening is over
  // (`wait LoadComplete`) or the state is reached; every state then settles for a second.
  std::string script{};
  // Popups opened in that state, by name (see OpenablePopups()); each settles too.
  std::vector<std::string> popups{};
};

const std::vector<ScreenCase>& ScreenCases();
// The names ScreenCase::popups may use.
std::vector<std::string> OpenablePopups();

// Runs `screenCase` on a fresh app on the headless backend at `shape`, with the device
// in `language`, and calls `atState` once the state has settled, while the scene still
// stands. Throws std::runtime_error saying what kept it from the state.
void RunScreenCase(const ScreenCase& screenCase, const ScreenShape& shape, const std::string& language,
                   const std::function<void()>& atState);

// "FreeModeIntro (scene FreeMode) at 16:9 (1920x1080) in de", for messages.
std::string DescribeRun(const ScreenCase& screenCase, const ScreenShape& shape, const std::string& language);

}  // namespace Tarnvale::Screens
