// The two faders side by side for tests that hold for both: a canvas with one box that
// carries the fader and what it fades, the scene's fading controller, a way to read the
// faded alpha, and every fade operation by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiTree.h"
#include "ui/FaderScript.h"
#include "ui/FadingControllerScript.h"
#include "ui/SkeletonFaderScript.h"
#include "ui/SkeletonFadingControllerScript.h"

namespace FaderTest {

struct CanvasGroupRig {
  using Fader = Tarnvale::FaderScript;
  using Controller = Tarnvale::FadingControllerScript;
  using Target = Engine::CanvasGroup;
  static constexpr const char* kMissingTarget = "Fader <Box> has no canvas group.";
  static constexpr const char* kMissingController = "Fader <Box> found no fading controller in the scene.";

  static Target* AddTarget(Engine::GameObject& o) { return o.AddComponent<Engine::CanvasGroup>(); }
  static float Alpha(const Target& t) { return t.alpha; }
  static void SetAlpha(Target& t, float alpha) { t.alpha = alpha; }
};

struct FigureRig {
  using Fader = Tarnvale::SkeletonFaderScript;
  using Controller = Tarnvale::SkeletonFadingControllerScript;
  using Target = Engine::Figure;
  static constexpr const char* kMissingTarget = "Skeleton fader <Box> has no figure.";
  static constexpr const char* kMissingController =
      "Skeleton fader <Box> found no skeleton fading controller in the scene.";
  // A tint that is not white, so a fade that touched red, green or blue would show.
  static constexpr Engine::Color kTint{0.2f, 0.4f, 0.6f, 1};

  static Target* AddTarget(Engine::GameObject& o) {
    auto* figure = o.AddComponent<Engine::Figure>(Engine::FigureData::Parse(
        R"({"parts": [{"name": "root"}], "animations": {"loop": {"duration": 1}}})", "fader.json"));
    figure->color = kTint;
    return figure;
  }
  static float Alpha(const Target& t) { return t.color.a; }
  static void SetAlpha(Target& t, float alpha) { t.color = t.color.WithAlpha(alpha); }
};

// Reads the alpha in LateUpdate of every frame, after the tweens have advanced and
// before deferred destruction, so the last value of a target destroyed in the frame
// is still seen.
template <class Rig>
class AlphaProbe : public Engine::Component {
 public:
  explicit AlphaProbe(typename Rig::Target* target) : target_(target) {}
  float last = -1;

 protected:
  void LateUpdate() override {
    if (auto* t = target_.Get()) last = Rig::Alpha(*t);
  }

 private:
  Engine::Ref<typename Rig::Target> target_;
};

template <class Rig>
class FaderFixture : public testing::Test {
 protected:
  using Fader = typename Rig::Fader;
  using Controller = typename Rig::Controller;

  void SetUp() override {
    canvas = TestSupport::MakeCanvas("Canvas");
    controller = Engine::GameObject::Create("FadingController")->AddComponent<Controller>();
    MakeFaderBox();
  }

  // The box with its target, hidden as a popup starts, and its fader, under the canvas.
  void MakeFaderBox(bool withTarget = true) {
    box = TestSupport::MakeBox("Box", canvas, {960, 540}, {200, 100}, false);
    if (withTarget) {
      target = Rig::AddTarget(*box);
      Rig::SetAlpha(*target, 0);
    }
    fader = box->AddComponent<Fader>();
  }

  float Alpha() const { return Rig::Alpha(*target); }

  Engine::Headless::Harness harness;
  Engine::GameObject* canvas = nullptr;
  Engine::GameObject* box = nullptr;
  Controller* controller = nullptr;
  typename Rig::Target* target = nullptr;
  Fader* fader = nullptr;
};

using Rigs = testing::Types<CanvasGroupRig, FigureRig>;

struct RigNames {
  template <class Rig>
  static std::string GetName(int) {
    return std::is_same_v<Rig, CanvasGroupRig> ? "CanvasGroupFader" : "FigureFader";
  }
};

// Every operation that fades, as a table can name it.
enum class Op {
  FadeIn,
  FadeInWithCustomTime,
  FadeInWithCustomTimeAlphaEase,
  FadeOut,
  FadeOutWithCustomTime,
  FadeOutWithCustomTimeEase,
  FadeInToValue,
  FadeOutToValue,
  FadeInImmediately,
  FadeOutImmediately,
  FadeImmediatelyToValue,
};

// `time`, `value` and `ease` are used by the operations that take them. The forms that
// return no id give the zero id.
template <class F>
Engine::TweenId Apply(F& f, Op op, float time = 0, float value = 0, Engine::Ease ease = Engine::Ease::Linear) {
  switch (op) {
    case Op::FadeIn:
      return f.FadeIn();
    case Op::FadeInWithCustomTime:
      f.FadeInWithCustomTime(time);
      return {};
    case Op::FadeInWithCustomTimeAlphaEase:
      f.FadeInWithCustomTime(time, value, ease);
      return {};
    case Op::FadeOut:
      return f.FadeOut();
    case Op::FadeOutWithCustomTime:
      f.FadeOutWithCustomTime(time);
      return {};
    case Op::FadeOutWithCustomTimeEase:
      f.FadeOutWithCustomTime(time, ease);
      return {};
    case Op::FadeInToValue:
      return f.FadeInToValue(value);
    case Op::FadeOutToValue:
      return f.FadeOutToValue(value);
    case Op::FadeInImmediately:
      f.FadeInImmediately();
      return {};
    case Op::FadeOutImmediately:
      f.FadeOutImmediately();
      return {};
    case Op::FadeImmediatelyToValue:
      f.FadeImmediatelyToValue(value);
      return {};
  }
  return {};
}

}  // namespace FaderTest
