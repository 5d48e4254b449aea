// GalleryCellScript: one cell of the figure gallery. It plays every animation of its
// figure in turn, each once and for at least MIN_SHOW_SECONDS, round and round, and
// shows the name of the animation playing and of the last event it raised.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Demo {

class GalleryCellScript : public Engine::Component {
 public:
  static constexpr double MIN_SHOW_SECONDS = 1.5;

  Engine::Ref<Engine::Figure> figure;
  Engine::Ref<Engine::Text> animationText;
  Engine::Ref<Engine::Text> eventText;

  const std::string& CurrentAnimation() const { return current_; }
  const std::string& LastEvent() const { return lastEvent_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void PlayNext();
  void ShowEvent(const std::string& name);

  std::vector<std::string> animations_;
  std::size_t next_ = 0;
  std::string current_;
  std::string lastEvent_;
  double startedAt_ = 0;
  Engine::Subscription eventSubscription_;
};

}  // namespace Tarnvale::Demo
