// The pointer raycaster of the screen-space UI: every graphic that takes hits (see
// Graphic::TakesHits) under the point, with its draw position as depth, so the frontmost
// hit is the graphic drawn last there.
#pragma once

#include "engine/input/PointerRaycaster.h"

namespace Engine {

class GraphicRaycaster final : public PointerRaycaster {
 public:
  int Priority() const override { return kScreenSpacePriority; }
  void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const override;
};

}  // namespace Engine
