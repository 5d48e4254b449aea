#include "engine/figure/PoseRecipe.h"

namespace Engine {

void PoseRecipe::Evaluate(const FigureData& data, std::vector<float>& pose, std::vector<float>& base,
                          std::vector<float>& own) const {
  const std::vector<float>& setupChannels = data.SetupChannels();
  const float* setup = setupChannels.data();
  pose = setupChannels;
  const std::size_t partChannels = data.Parts().size() * kPartChannels;
  for (const Layer& layer : layers_) {
    if (layer.first) {
      // Each track lays its entries over the pose of the tracks below it.
      base = pose;
      if (layer.alpha > 0) layer.animation->Blend(layer.time, layer.alpha, setup, base.data(), pose.data());
      continue;
    }
    own = base;
    if (layer.alpha > 0) layer.animation->Blend(layer.time, layer.alpha, setup, base.data(), own.data());
    const float mix = layer.mix;
    for (std::size_t c = 0; c < pose.size(); ++c) {
      const bool rotation = c < partChannels && c % kPartChannels == 2;
      pose[c] = rotation ? BlendAngle(pose[c], own[c], mix) : pose[c] + (own[c] - pose[c]) * mix;
    }
  }
}

}  // namespace Engine
