/*
 * Works out where a sprite lies in its rectangle and which of its points a partial fill shows.
 * Both are computed from the current fields and change nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace Engine {

Rect Image::DrawnRect() const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return {};
  Rect r = rt->LocalRect();
  if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = spriteSize.x / spriteSize.y;
  const float rectRatio = r.width / r.height;
  // The spare room is shared out as the pivot shares the rectangle, so the sprite stays
  // where the pivot pins the rectangle.
  if (rectRatio > spriteRatio) {
    const float width = r.height * spriteRatio;
    // In a 200 by 100 rectangle with pivot 0.5, a square sprite becomes 100 wide and x moves from
    // -100 to -50.
    r.x += (r.width - width) * rt->pivot.x;
    r.width = width;
  } else {
    const float height = r.width / spriteRatio;
    r.y += (r.height - height) * rt->pivot.y;
    r.height = height;
  }
  return r;
}

bool Image::FillCovers(Vec2 uv) const {
  if (type != Type::Filled) return true;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  // Without this, an amount of 0 would still show the points exactly on the starting edge.
  if (amount <= 0) return false;
  if (amount >= 1) return true;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      return fillOrigin == static_cast<int>(OriginHorizontal::Right) ? uv.x >= 1 - amount : uv.x <= amount;
    case FillMethod::Vertical:
      return fillOrigin == static_cast<int>(OriginVertical::Top) ? uv.y >= 1 - amount : uv.y <= amount;
    case FillMethod::Radial360: {
      static constexpr float kOriginAngle[] = {-90, 0, 90, 180};  // bottom, right, top, left
      const float origin = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
      const float angle = std::atan2(uv.y - 0.5f, uv.x - 0.5f) * 180.0f / std::numbers::pi_v<float>;
      float sweep = fillClockwise ? origin - angle : angle - origin;
      // Adding 720 keeps the value positive, as fmod keeps the sign of its argument. Clockwise
      // from the bottom (-90), a point at the left (180) gives -270, then 450, then 90, so it
      // shows from an amount of 0.25.
      sweep = std::fmod(sweep + 720.0f, 360.0f);
      return sweep <= amount * 360.0f;
    }
  }
  return true;
}

}  // namespace Engine
