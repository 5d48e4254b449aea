// The slot display: the six slots of the program drawn on the program area. It appears
// with the opening, and its appearance brings in the palette and the tabs; while the
// child drags a palette block it lights the slot where the block would land; it shows
// its playing look while the toy runs a program.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Figure;
}

namespace Tarnvale::SequenceMode {

class ActionScript;

class SlotScript : public AbstractSingletonScript<SlotScript> {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* PLAY_ANIM = "play";
  // The light of slot n is SLOT_ANIM_PREFIX + n + SLOT_ADD ("slot3_add"), on track 1.
  static constexpr const char* SLOT_ANIM_PREFIX = "slot";
  static constexpr const char* SLOT_ADD = "_add";
  static constexpr const char* APPEAR_CATEGORIES_EVENT = "appear-categorie";
  static constexpr int SLOT_TRACK = 1;
  static constexpr float SLOT_MIX_OUT = 0.2f;

  // Its appearance has reached the moment the palette blocks and the category tabs
  // come in.
  static inline Engine::StaticEvent<> AppearCategories;

  // The figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  // The slot the next block will take, counted from 1.
  int SlotCounter() const { return slotCounter; }
  bool IsSequenceLoop() const { return isSequenceLoop; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionSelected(ActionScript* block);
  void OnSequenceIsPlaying();
  void OnStopButtonClicked();
  Engine::Figure& Figure();

  int slotCounter = 1;
  bool isSequenceLoop = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
