// Easing curves: how a tween's progress (0 to 1 in time) maps to the share of the way
// from the start value to the end value. Every curve gives exactly 0 at 0 and exactly 1
// at 1, so a finished tween lands on its end value; back and elastic overshoot between.
#pragma once

namespace Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased value of progress t; t is clamped to 0..1 first.
float ApplyEase(Ease ease, float t);

// "InOutCubic" and so on, for log lines and test names.
const char* EaseName(Ease ease);

}  // namespace Engine
