// Figure: the component that shows a skeletal figure. It holds the shared figure data,
// its own Skeleton (the pose) and AnimationState (the tracks), a time scale (0 freezes
// it: nothing moves and nothing is raised) and a colour that tints the whole figure
// when it is drawn (fading a figure is changing the alpha of this colour).
//
// Install() hooks the figures phase of the frame: every active and enabled Figure
// advances by the frame's delta times its time scale, poses its skeleton (worked out when
// the pose is first read, see Skeleton) and then raises the notifications of its tracks.
// Figures on inactive objects stand still.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/figure/AnimationState.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A figure is a graphic of the canvas: its colour tints every slot, and it takes pointer
// hits over its RectTransform like any other graphic.
class Figure : public Graphic {
 public:
  explicit Figure(std::shared_ptr<const FigureData> data);
  ~Figure() override;

  static void Install();

  float timeScale = 1;

  const FigureData& Data() const { return *data_; }
  const std::shared_ptr<const FigureData>& DataPtr() const { return data_; }
  Skeleton& GetSkeleton() { return skeleton_; }
  const Skeleton& GetSkeleton() const { return skeleton_; }
  AnimationState& GetState() { return *state_; }
  const AnimationState& GetState() const { return *state_; }

  // Shows `attachment` in `slot` (an empty name shows nothing). Throws FigureNameError
  // "Slot not found: <slot>" or "Attachment not found: <attachment> (slot <slot>)".
  void SetAttachment(const std::string& slot, const std::string& attachment);
  // The slot with this name, or none.
  Slot* FindSlot(const std::string& slot) { return skeleton_.FindSlot(slot); }
  // Parts, slot colours and attachments back to the setup pose, at once.
  void SetToSetupPose();

  // Advances the tracks by `seconds` times the time scale, poses the skeleton and
  // raises what the tracks queued. The frame loop calls it; benchmarks may too.
  void Advance(double seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const FigureData> data_;
  Skeleton skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace Engine
