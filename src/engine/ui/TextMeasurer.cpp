/*
 * Keeps the single measurer that text layout asks, starting with a fixed-advance default that
 * needs no font and returning to it on reset.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/core/Statics.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

class FixedAdvanceMeasurer final : public TextMeasurer {
 public:
  float Width(const std::string&, std::string_view utf8, int fontSize) const override {
    // Counts code points, not bytes: two Cyrillic letters (four bytes) at size 20 give 2 * 0.55 *
    // 20 = 22.
    return static_cast<float>(Utf8::Count(utf8)) * kDefaultAdvance * static_cast<float>(fontSize);
  }
  float LineHeight(const std::string&, int fontSize) const override {
    return kDefaultLineHeight * static_cast<float>(fontSize);
  }
};

struct State {
  std::shared_ptr<const TextMeasurer> current;
};

std::shared_ptr<const TextMeasurer> Default() {
  static const auto fixed = std::make_shared<FixedAdvanceMeasurer>();
  return fixed;
}

State& S() {
  static State s = [] {
    // The callback calls S() itself, so it may only run after this initialiser has returned.
    Statics::OnReset([] { S().current = Default(); });
    return State{Default()};
  }();
  return s;
}

}  // namespace

const TextMeasurer& TextMeasurer::Current() { return *S().current; }

void TextMeasurer::Use(std::shared_ptr<const TextMeasurer> measurer) {
  S().current = measurer ? std::move(measurer) : Default();
}

}  // namespace Engine
