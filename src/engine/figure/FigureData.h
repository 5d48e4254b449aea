// Figure data: the shared, read-only description of one skeletal figure, loaded from a
// JSON file. Any number of figures (each with its own Skeleton and AnimationState)
// share one FigureData.
//
// File format (every field not marked "required" may be left out):
//
//   {
//     "defaultMix": 0.2,          // seconds an entry mixes from the one it replaces (0)
//     "mixes": [ {"from": "appear", "to": "loop", "duration": 0.1} ],  // per pair
//     "parts": [                  // parents come before their children
//       {"name": "root"},                                           // name required
//       {"name": "head", "parent": "root", "x": 0, "y": 80, "rotation": 0,
//        "scaleX": 1, "scaleY": 1}                                  // setup pose
//     ],
//     "slots": [                  // in draw order: later slots draw on top
//       {"name": "eye", "part": "head", "color": "#ffffffff", "attachment": "eye-green"}
//     ],
//     "attachments": {            // per slot name, per attachment name
//       "eye": {
//         "eye-green": {"type": "image", "path": "figures/dragon/eye-green",
//                       "width": 40, "height": 30, "x": 0, "y": 0, "rotation": 0},
//         "eye-red":   {"type": "ellipse", "width": 40, "height": 30, "fill": "#e03020",
//                       "outline": "#000000", "outlineWidth": 4},
//         "lid":       {"type": "rectangle", "width": 40, "height": 12, "cornerRadius": 6,
//                       "fill": "#446688"},
//         "spike":     {"type": "polygon", "points": [[0, 0], [10, 0], [5, 12]],
//                       "fill": "#ffcc00"}
//       }
//     },
//     "animations": {
//       "roar": {
//         "duration": 1.0,        // default: the time of its last key or event
//         "events": [ {"name": "sfx-roar", "time": 0.25, "int": 1, "float": 0.5,
//                      "string": "loud"} ],
//         "parts": {
//           "head": {
//             "translate": [ {"time": 0, "x": 0, "y": 0, "curve": "easeInOut"},
//                            {"time": 0.5, "x": 0, "y": 10} ],
//             "rotate":    [ {"time": 0, "angle": 0}, {"time": 1, "angle": 15} ],
//             "scale":     [ {"time": 0, "x": 1, "y": 1, "curve": "stepped"} ]
//           }
//         },
//         "slots": {
//           "eye": {
//             "color":      [ {"time": 0, "color": "#ffffff"} ],
//             "alpha":      [ {"time": 0, "alpha": 1}, {"time": 1, "alpha": 0} ],
//             "attachment": [ {"time": 0, "name": "eye-red"}, {"time": 0.9, "name": null} ]
//           }
//         }
//       }
//     }
//   }
//
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Curves: "linear"
// (default), "stepped", "easeIn", "easeOut", "easeInOut". Translate and rotate keys are
// offsets from the setup pose, scale keys are factors on it. A reference to a part,
// slot, attachment or animation that the file does not define is a load error naming
// the file and the item.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/figure/Animation.h"
#include "engine/figure/Attachment.h"

namespace Engine {

struct PartPose {
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  bool operator==(const PartPose&) const = default;
};

struct PartData {
  std::string name;
  int parent = -1;  // index of an earlier part, or -1 for a root
  PartPose setup;
};

struct SlotData {
  std::string name;
  int part = 0;
  Color color;
  int defaultAttachment = -1;  // index in `attachments`, -1 = none
  std::vector<Attachment> attachments;

  // Index of the attachment called `name`, or -1.
  int FindAttachment(const std::string& attachmentName) const;
};

class FigureData {
 public:
  // Parses figure JSON; `source` names the file in error messages. Throws FigureDataError.
  static std::shared_ptr<const FigureData> Parse(const std::string& text, const std::string& source);
  // Reads and parses a figure file. Throws FigureDataError (also when it cannot be read).
  static std::shared_ptr<const FigureData> LoadFile(const std::string& path);

  const std::string& Source() const { return source_; }
  const std::vector<PartData>& Parts() const { return parts_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  const std::vector<Animation>& Animations() const { return animations_; }

  // Index of the part or slot with this name, or -1.
  int FindPart(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  // The animation with this name, or none.
  const Animation* FindAnimation(const std::string& name) const;
  // The animation with this name; throws FigureNameError "Animation not found: <name>".
  const Animation& GetAnimation(const std::string& name) const;

  float DefaultMix() const { return defaultMix_; }
  // Mix duration when `to` replaces `from`: the pair's own value, else the default.
  float Mix(const Animation& from, const Animation& to) const;

  // The setup pose as pose channels (see Animation.h).
  const std::vector<float>& SetupChannels() const { return setupChannels_; }
  int ChannelCount() const { return static_cast<int>(setupChannels_.size()); }
  int SlotChannel(int slot) const { return static_cast<int>(parts_.size()) * kPartChannels + slot * kSlotChannels; }
  bool IsRotationChannel(int channel) const {
    return channel < static_cast<int>(parts_.size()) * kPartChannels && channel % kPartChannels == 2;
  }

 private:
  friend class FigureDataLoader;
  void Index();

  std::string source_;
  std::vector<PartData> parts_;
  std::vector<SlotData> slots_;
  std::vector<Animation> animations_;
  float defaultMix_ = 0;
  std::map<std::pair<std::string, std::string>, float> mixes_;  // by animation names
  std::unordered_map<std::string, int> partIndex_, slotIndex_, animationIndex_;
  std::vector<float> setupChannels_;
};

}  // namespace Engine
