// PoseRecipe: what an animation state's tracks make of a pose at one moment, written
// down instead of carried out: for every track, the chain of entries it mixes, each
// with the animation time, alpha and mix weight read off the entry then. Figure data
// never change, so evaluating the recipe later gives exactly the pose that evaluating
// it at once would have given; a skeleton keeps the last one until its pose is read.
#pragma once

#include <vector>

#include "engine/figure/Animation.h"
#include "engine/figure/FigureData.h"

namespace Engine {

class PoseRecipe {
 public:
  struct Layer {
    const Animation* animation = nullptr;
    double trackTime = 0;  // the entry's, with its loop flag: the animation time follows
    bool loop = false;
    float alpha = 0;     // the entry's weight over the pose below its track
    float mix = 1;       // how far it has faded in over the layer before it
    bool first = false;  // the oldest entry of its track's chain: laid straight over the tracks below
  };

  void Clear() { layers_.clear(); }
  // Layers go in track order, and within a track from the oldest entry still fading out
  // to the current one.
  void Add(const Layer& layer) { layers_.push_back(layer); }
  bool Empty() const { return layers_.empty(); }
  void Swap(PoseRecipe& other) noexcept { layers_.swap(other.layers_); }

  // The pose channels (see Animation.h) of this recipe over the setup pose. `base` and
  // `own` are working buffers, kept by the caller so that posing does not allocate.
  void Evaluate(const FigureData& data, std::vector<float>& pose, std::vector<float>& base,
                std::vector<float>& own) const;

 private:
  std::vector<Layer> layers_;
};

}  // namespace Engine
