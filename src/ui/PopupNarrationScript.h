// The speaker button of a popup: a tap reads the popup's texts aloud, in the order they
// are listed, as they are shown at that moment (NarrationLines finds their clips). A
// popup that reads itself (`readOnOpen`) does so once each time it opens, and again
// when it turns to another page of texts, unless the narration is switched off. A
// reading stops when its popup begins to close or its texts change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Text;
}

namespace Tarnvale {

class ConfirmationPopupScript;
class PopupConfirmButtonScript;

class PopupNarrationScript : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<ConfirmationPopupScript> popup;
  Engine::Ref<PopupConfirmButtonScript> speakerButton;
  std::vector<Engine::Ref<Engine::Text>> texts;
  bool readOnOpen = false;

  // Reads the texts now.
  void Read();
  // The texts as shown now, the empty ones left out.
  std::vector<std::string> ShownTexts() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Read in the first Update after the popup began to show, once every text is set.
  bool readPending_ = false;
  bool open_ = false;
  // What the last reading was of.
  std::vector<std::string> readTexts_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
