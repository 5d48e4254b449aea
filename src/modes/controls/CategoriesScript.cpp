/*
 * Runs the category tabs on one figure and one current category. Start lights the movements tab,
 * freezes the figure and wires the tabs; the staged opening of Free Mode or Sequence Mode then
 * unfreezes it and lets taps through. A tap passes through SelectCategory, which filters it, plays
 * the tab's animation and click, stores the category and raises Selected. While a sequence plays,
 * isEnabled_ is off and taps are dropped; the stop button turns it on again.
 */
#include "modes/controls/CategoriesScript.h"

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/free/LineScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Category tabs";

// None, or a value outside the enum, gives nullptr, which SelectCategory takes as nothing to pick.
const char* TabAnimation(CategoriesScript::Category category) {
  switch (category) {
    case CategoriesScript::Category::Movements:
      return CategoriesScript::OPTION1_ANIM;
    case CategoriesScript::Category::Engines:
      return CategoriesScript::OPTION2_ANIM;
    case CategoriesScript::Category::Actions:
      return CategoriesScript::OPTION3_ANIM;
    case CategoriesScript::Category::Reactions:
      return CategoriesScript::OPTION4_ANIM;
    case CategoriesScript::Category::None:
      break;
  }
  return nullptr;
}

}  // namespace

void CategoriesScript::OnEnable() {
  // A second instance of the singleton must not listen, or it would replay the opening sound and
  // drive a figure of its own.
  if (IsDuplicate()) return;
  subscriptions_.Add(FreeMode::LineScript::LoadingAppear, [this] { OnStagedOpening(); });
  subscriptions_.Add(SequenceMode::SlotScript::AppearCategories, [this] { OnStagedOpening(); });
  // No category may change while the toy runs a program made of them.
  subscriptions_.Add(SequenceMode::GameControllerScript::SequenceIsPlaying, [this] { isEnabled_ = false; });
  subscriptions_.Add(SequenceMode::StopSequenceScript::StopButtonClicked, [this] { isEnabled_ = true; });
}

void CategoriesScript::OnDisable() { subscriptions_.Clear(); }

void CategoriesScript::Start() {
  if (IsDuplicate()) return;
  Engine::Figure& figure = ControlHelpers::BindFigure(*this, mySkel, kRole);
  auto& tracks = figure.GetState();
  tracks.SetAnimation(0, APPEAR_ANIM, false);
  tracks.AddAnimation(0, OPTION1_ANIM, true, 0);
  // Both animations are queued already, so the frozen figure holds the first pose of the
  // appearance until OnStagedOpening sets timeScale to 1.
  figure.timeScale = 0;
  currentCategory_ = Category::Movements;
  WireTab(movementsButton, Category::Movements);
  WireTab(enginesButton, Category::Engines);
  // Sequence Mode programs only movements and a mix of engine blocks.
  if (Engine::Scenes::ActiveScene().Name() == SceneObjectName::SEQUENCE_MODE_SCENE_NAME) {
    figure.SetAttachment(EFFECTS_ICON_ATTACHMENT, "");
    figure.SetAttachment(REACTIONS_ICON_ATTACHMENT, "");
    figure.SetAttachment(ENGINES_ICON_ATTACHMENT, ENGINES_MIX_ICON_SLOT);
    // Leaves before the last two tabs are wired, so in Sequence Mode a tap on actions or reactions
    // reaches no handler here.
    return;
  }
  WireTab(actionsButton, Category::Actions);
  WireTab(reactionsButton, Category::Reactions);
}

void CategoriesScript::WireTab(const Engine::Ref<ClickableObjectScript>& tab, Category category) {
  if (tab) tabSubscriptions_.Add(tab->Clicked, [this, category] { SelectCategory(category); });
}

void CategoriesScript::SelectCategory(Category category) {
  const char* animation = TabAnimation(category);
  if (!animation || category == currentCategory_ || !isEnabled_) return;
  ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(0, animation, false);
  ControlHelpers::PlayClickSound();
  // Stored before Selected goes out, so a listener that asks CurrentCategory already gets the new
  // one.
  currentCategory_ = category;
  Selected.Raise(category);
}

void CategoriesScript::OnStagedOpening() {
  ControlHelpers::BindFigure(*this, mySkel, kRole).timeScale = 1;
  isEnabled_ = true;
  AudioManager::SfxPlayer().Play(SfxKeys::SCENE_APPEAR);
}

}  // namespace Tarnvale
