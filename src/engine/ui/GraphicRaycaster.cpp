/*
 * Tests the graphics in draw order and appends a hit for each one under the point, leaving earlier
 * entries in place.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const {
  const std::vector<Graphic*> graphics = Canvas::GraphicsInDrawOrder();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const Graphic& g = *graphics[i];
    if (!g.TakesHits() || !g.HitTest(screenPoint)) continue;
    const Canvas* canvas = g.RootCanvas();
    // The index also counts skipped graphics, so depths may have gaps.
    hits.push_back({&g.gameObject(), canvas ? canvas->sortingOrder : 0, static_cast<int>(i), this});
  }
}

}  // namespace Engine
