/*
 * Turns a string into positioned lines. ComputeLayout picks the area, the displayed string and the
 * font size; LayoutAt wraps the string at that size, stacks the lines by alignment and records
 * whether they fit. Best fit repeats LayoutAt at falling sizes, so its cost grows with the size
 * range. Wrapping and placing measure with the same TextMeasurer, which keeps line breaks and
 * boxes in agreement.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

// Tolerance for float sums of glyph widths that should exactly fill a line.
constexpr float kFitSlack = 1e-3f;

// Empty parts are kept, so "a", two spaces and "b" give three parts and the spacing survives
// rejoining. The views point into `s`, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == separator) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

class Wrapper {
 public:
  Wrapper(const std::string& font, int size, float maxWidth)
      : m_(TextMeasurer::Current()), font_(font), size_(size), maxWidth_(maxWidth) {}

  std::vector<std::string> Wrap(std::string_view text) const {
    std::vector<std::string> lines;
    // Split would return one empty part here, and with it a line of full height.
    if (text.empty()) return lines;
    for (std::string_view paragraph : Split(text, '\n')) WrapParagraph(paragraph, lines);
    return lines;
  }

 private:
  bool FitsLine(std::string_view s) const { return m_.Width(font_, s, size_) <= maxWidth_ + kFitSlack; }

  void WrapParagraph(std::string_view paragraph, std::vector<std::string>& lines) const {
    std::string line;
    // An empty `line` may already hold an empty word from a leading space, so emptiness cannot
    // tell whether a line has begun.
    bool lineStarted = false;
    for (std::string_view word : Split(paragraph, ' ')) {
      std::string candidate = lineStarted ? line + " " + std::string(word) : std::string(word);
      if (FitsLine(candidate)) {
        line = std::move(candidate);
        lineStarted = true;
        continue;
      }
      if (lineStarted) lines.push_back(line);
      line.clear();
      lineStarted = false;
      // Also reached by a word that merely did not fit behind the others; it comes back whole.
      // With room for five equal characters, "ab cdefghi" gives "ab", "cdefg" and "hi", and "hi"
      // stays open for the next word.
      BreakLongWord(word, lines, line);
      lineStarted = true;
    }
    // Pushed even when empty, so blank lines keep their height.
    lines.push_back(line);
  }

  // A word wider than the line is cut between characters; its last piece starts a line.
  void BreakLongWord(std::string_view word, std::vector<std::string>& lines, std::string& rest) const {
    std::string piece;
    for (std::size_t pos = 0; pos < word.size();) {
      const std::size_t start = pos;
      Utf8::Next(word, pos);
      const std::string_view cp = word.substr(start, pos - start);
      std::string longer = piece + std::string(cp);
      // The first character is taken even if it is wider than the line, so no empty piece is
      // pushed.
      if (!piece.empty() && !FitsLine(longer)) {
        lines.push_back(piece);
        piece = std::string(cp);
      } else {
        piece = std::move(longer);
      }
    }
    rest = piece;
  }

  const TextMeasurer& m_;
  const std::string& font_;
  int size_;
  float maxWidth_;
};

// Column and Row rely on TextAnchor listing its values row by row, three to a row.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

std::string Text::DisplayedText() const { return upperCase ? ToUpper(text) : text; }

Text::Layout Text::LayoutAt(const std::string& displayed, int size, Rect area) const {
  const TextMeasurer& m = TextMeasurer::Current();
  const float maxWidth = wrap ? area.width : std::numeric_limits<float>::infinity();
  Layout layout;
  layout.fontSize = size;
  const std::vector<std::string> lines = Wrapper(font, size, maxWidth).Wrap(displayed);
  const float lineHeight = m.LineHeight(font, size);
  const float advance = lineHeight * lineSpacing;
  // The spacing factor applies between lines only: three lines of height 20 at spacing 1.5 take 20
  // + 2 * 30 = 80.
  const float total = lines.empty() ? 0 : lineHeight + advance * static_cast<float>(lines.size() - 1);
  layout.fits = total <= area.height + kFitSlack;

  float top = area.y + area.height;
  // Y points up, so an 80 high block in an area from 0 to 100 starts at 90, leaving 10 above and
  // below.
  if (Row(alignment) == 1) top = area.y + (area.height + total) / 2;
  if (Row(alignment) == 2) top = area.y + total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float width = m.Width(font, lines[i], size);
    // Needed after wrapping too, since unwrapped lines and single wide characters can exceed the
    // area.
    layout.fits = layout.fits && width <= area.width + kFitSlack;
    float x = area.x;
    if (Column(alignment) == 1) x = area.x + (area.width - width) / 2;
    if (Column(alignment) == 2) x = area.x + area.width - width;
    const float y = top - lineHeight - advance * static_cast<float>(i);
    layout.lines.push_back({lines[i], {x, y, width, lineHeight}});
  }
  return layout;
}

Text::Layout Text::ComputeLayout() const {
  const RectTransform* rt = GetRectTransform();
  const Rect area = rt ? rt->LocalRect() : Rect{};
  const std::string displayed = DisplayedText();
  if (!resizeTextForBestFit) return LayoutAt(displayed, fontSize, area);
  // Keeps the size at 1 or more and copes with a minimum above the maximum.
  const int smallest = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
  // Going downwards, the first size that fits is the largest. The smallest is left to the final
  // return, which gives its layout whether it fits or not.
  for (int size = std::max(resizeTextMaxSize, smallest); size > smallest; --size) {
    Layout layout = LayoutAt(displayed, size, area);
    if (layout.fits) return layout;
  }
  return LayoutAt(displayed, smallest, area);
}

}  // namespace Engine
