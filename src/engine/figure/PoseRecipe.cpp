/*
 * Lays the layers over the setup pose, one track after another, and leaves the result in `pose`. A
 * track's first layer blends directly onto the pose; each later one is worked out in `own` and
 * mixed in by its weight.
 */
#include "engine/figure/PoseRecipe.h"

#include "engine/figure/TrackEntry.h"

namespace Engine {

void PoseRecipe::Evaluate(const FigureData& data, std::vector<float>& pose, std::vector<float>& base,
                          std::vector<float>& own) const {
  const std::vector<float>& setupChannels = data.SetupChannels();
  const float* setup = setupChannels.data();
  pose = setupChannels;
  // The pose below the track being laid: the setup pose itself under the first track.
  const float* below = setup;
  bool laid = false;
  const std::size_t partChannels = data.Parts().size() * kPartChannels;
  for (const Layer& layer : layers_) {
    const float time = static_cast<float>(TrackEntry::AnimationTimeAt(*layer.animation, layer.loop, layer.trackTime));
    if (layer.first) {
      if (laid) {
        // Copied because `pose` keeps changing while this track's later layers must still start
        // from what lay below it.
        base = pose;
        below = base.data();
      }
      laid = true;
      if (layer.alpha > 0) layer.animation->Blend(time, layer.alpha, setup, below, pose.data());
      continue;
    }
    own.assign(below, below + pose.size());
    if (layer.alpha > 0) layer.animation->Blend(time, layer.alpha, setup, below, own.data());
    const float mix = layer.mix;
    for (std::size_t c = 0; c < pose.size(); ++c) {
      const bool rotation = c < partChannels && c % kPartChannels == 2;
      pose[c] = rotation ? BlendAngle(pose[c], own[c], mix) : pose[c] + (own[c] - pose[c]) * mix;
    }
  }
}

}  // namespace Engine
