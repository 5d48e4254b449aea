// Image: a sprite (by resource path) tinted by its colour. With `preserveAspect` the
// sprite keeps its own proportions inside the rectangle. A filled image shows only a part
// of the sprite, `fillAmount` of it, growing from `fillOrigin` horizontally, vertically
// or around the centre (radial, clockwise or not): what the loading rings use.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Values of fillOrigin for each fill method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin360 { Bottom, Right, Top, Left };

  std::string sprite;
  Vec2 spriteSize;  // the sprite's own size in pixels; zero when unknown
  bool preserveAspect = false;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Where the sprite is drawn, in the rectangle's own space (see RectTransform).
  Rect DrawnRect() const;
  // Whether the point `uv` (0..1 across the drawn rectangle, y up) is shown by the fill.
  bool FillCovers(Vec2 uv) const;
};

}  // namespace Engine
