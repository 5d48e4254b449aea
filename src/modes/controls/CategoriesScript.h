// The category tabs: which group of action blocks is shown, and the notice when the
// child picks another one. In Sequence Mode only movements and engines can be picked,
// the engines tab showing the mixed icon. The tabs stay frozen and deaf until the
// staged opening of the screen.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"
#include "shell/EnumNames.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class ClickableObjectScript;

class CategoriesScript : public AbstractSingletonScript<CategoriesScript> {
 public:
  enum class Category : std::int32_t { Movements = 0, Engines = 1, Actions = 2, Reactions = 3, None = 4 };

  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* OPTION1_ANIM = "active1";
  static constexpr const char* OPTION2_ANIM = "active2";
  static constexpr const char* OPTION3_ANIM = "active3";
  static constexpr const char* OPTION4_ANIM = "active4";
  // Each icon slot is named after the icon it shows by default; the engines slot can
  // also show the mixed icon.
  static constexpr const char* ENGINES_ICON_ATTACHMENT = "icona-motori";
  static constexpr const char* REACTIONS_ICON_ATTACHMENT = "icona-reazioni";
  static constexpr const char* EFFECTS_ICON_ATTACHMENT = "icona-effetti";
  static constexpr const char* ENGINES_MIX_ICON_SLOT = "icona-mix";

  static inline Engine::StaticEvent<Category> Selected;

  // The tabs, each tapped to pick its category.
  Engine::Ref<ClickableObjectScript> movementsButton;
  Engine::Ref<ClickableObjectScript> enginesButton;
  Engine::Ref<ClickableObjectScript> actionsButton;
  Engine::Ref<ClickableObjectScript> reactionsButton;
  // The tabs' figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  // Lights the category's tab, clicks and raises Selected; nothing happens for the
  // category already picked, for None, or while the tabs are disabled.
  void SelectCategory(Category category);

  Category CurrentCategory() const { return currentCategory_; }
  bool IsEnabled() const { return isEnabled_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnStagedOpening();
  void WireTab(const Engine::Ref<ClickableObjectScript>& tab, Category category);

  Category currentCategory_ = Category::Movements;
  bool isEnabled_ = false;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions tabSubscriptions_;
};

// The categories by name, as scripted runs report them.
template <>
struct EnumNames<CategoriesScript::Category> {
  using T = CategoriesScript::Category;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Movements", T::Movements}, {"Engines", T::Engines}, {"Actions", T::Actions},
      {"Reactions", T::Reactions}, {"None", T::None},
  };
};

}  // namespace Tarnvale
