// An instruction block of Sequence Mode, on the palette or in the program; the drag
// itself is that of every programming block.
//
// A palette block can be dragged while its category is the selected tab, no transfer
// plays and no other block is dragged; the scene's blocks wait, frozen, for the slots'
// appearance. Every block taken from the palette is replaced there by a fresh copy (the
// palette makes it with Init).
//
// On the palette a block rests at ReducedScale and grows to MaxScale while it is dragged
// (both follow the screen's shape); in the program it has the program's own scale.
//
// Hits land on the block's image alone: switching it off lets a drop reach what lies
// beneath the dragged block.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "modes/blocks/AbstractBlockScript.h"
#include "modes/controls/CategoriesScript.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::SequenceMode {

class ActionScript : public AbstractBlockScript {
 public:
  using ActionType = DragonAction::ActionType;
  using Category = CategoriesScript::Category;

  static constexpr float REDUCED_SCALE = 0.9f;

  // A drag of this block has started.
  static inline Engine::StaticEvent<ActionScript*> ActionSelected;
  // Its drag ended and nothing took it.
  static inline Engine::StaticEvent<ActionScript*> ActionReleased;
  // Its drag ended; always last.
  static inline Engine::StaticEvent<ActionScript*> ActionEndDrag;

  // Set in the scene (Init sets them on a palette copy).
  Category actionCategory = Category::None;
  ActionType actionType = ActionType::None;

  bool IsCategorySelected() const { return isCategorySelected; }
  float ReducedScale() const { return reducedScale; }

  // A palette copy made at run time, placed at `position` in its palette parent.
  void Init(Category category, ActionType dragonAction, Engine::Vec2 position, bool enabled);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void RaiseSelected() override { ActionSelected.Raise(this); }
  void RaiseReleased() override { ActionReleased.Raise(this); }
  void RaiseEndDrag() override { ActionEndDrag.Raise(this); }
  void OnDragBegun() override;
  void OnRestoring() override;
  bool EnabledAfterWait(bool enabled) const override { return enabled && isCategorySelected; }

 private:
  void OnCategorySelected(Category category);
  void OnAppearCategories();
  void OnActionAdded(ActionScript* added);
  void OnActionRemoved(ActionScript* removed);
  void OnSequenceIsPlaying();
  void OnStopButtonClicked();
  float CategoryFadeTime() const;

  bool isCategorySelected = false;
  float reducedScale = REDUCED_SCALE;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
