// Text: a string drawn in the rectangle of its object, with a font size, one of nine
// alignments, word wrapping, line spacing and an upper-case flag. With best fit the font
// size is the largest between the minimum and the maximum at which the text fits the
// rectangle (the minimum when none does). Widths come from TextMeasurer::Current().
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  std::string text;
  std::string font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the rectangle's width; otherwise only at '\n'
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool upperCase = false;

  struct Line {
    std::string text;
    Rect box;  // in the rectangle's own space (see RectTransform)
  };
  struct Layout {
    int fontSize = 0;
    std::vector<Line> lines;
    bool fits = true;  // every line within the width and all lines within the height
  };

  // The string as drawn (upper-cased when asked).
  std::string DisplayedText() const;
  Layout ComputeLayout() const;
  // Layout of `displayed` at `size` in `area`, with this text's other settings.
  Layout LayoutAt(const std::string& displayed, int size, Rect area) const;
};

}  // namespace Engine
