/*
 * Wires three tap areas to one shared figure and one static event. Start resolves the figure,
 * fills the labels, then binds each button. From there the handlers drive the figure's tap track,
 * and a click raises ActivitySelected, leaving the scene change to its listener.
 */
#include "menus/splash/ActivityMenuScript.h"

#include <stdexcept>
#include <string>

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"
#include "shell/TextKeys.h"

namespace Tarnvale::Splash {

void ActivityMenuScript::Start() {
  if (!mySkel) mySkel = GetComponent<Engine::Figure>();
  // Called for its check alone: a menu without a figure fails here instead of at the first press.
  Skeleton();
  const struct {
    Engine::Text* label;
    const char* key;
  } labels[] = {
      {firstText.Get(), TextKeys::FREE_MODE},
      {secondText.Get(), TextKeys::SEQUENCE_MODE},
      {thirdText.Get(), TextKeys::GAME_MODE},
  };
  // A missing label is skipped, while a missing button makes Bind throw.
  for (const auto& l : labels)
    if (l.label) l.label->text = MenuLinks::UpperText(l.key);
  Bind(firstButton.Get(), 1, ActivityType::FreeMode);
  Bind(secondButton.Get(), 2, ActivityType::SequenceMode);
  Bind(thirdButton.Get(), 3, ActivityType::PuzzleMode);
}

Engine::Figure& ActivityMenuScript::Skeleton() {
  Engine::Figure* figure = mySkel.Get();
  if (!figure) throw std::runtime_error("Activity menu <" + Name() + "> has no figure.");
  return *figure;
}

void ActivityMenuScript::Bind(ClickableObjectScript* button, int number, ActivityType activity) {
  if (!button) throw std::runtime_error("Activity menu <" + Name() + "> has no button " + std::to_string(number) + ".");
  // Copied into the press handler, which outlives this call; number 2 gives "tap2".
  const std::string tap = TAP_ANIM + std::to_string(number);
  clickSubscriptions_.Add(button->PointerDown,
                          [this, tap] { Skeleton().GetState().SetAnimation(TAP_TRACK, tap, false); });
  clickSubscriptions_.Add(button->PointerUp,
                          [this] { Skeleton().GetState().SetEmptyAnimation(TAP_TRACK, RELEASE_MIX); });
  clickSubscriptions_.Add(button->Clicked, [activity] {
    MenuLinks::PlayClickSound();
    ActivitySelected.Raise(activity);
  });
}

}  // namespace Tarnvale::Splash
