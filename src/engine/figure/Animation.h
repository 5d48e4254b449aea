// One animation of a figure: a duration, named events at times and timelines of keys.
// Timelines move parts (offset from the setup position), turn them (degrees added to
// the setup rotation), scale them (factors on the setup scale), colour or fade slots
// (absolute colour or alpha) and swap slot attachments. A key's curve says how the
// value travels to the next key: linear, stepped (held until the next key) or a
// quadratic ease. Before its first key a timeline holds the first key's value, after its
// last key the last one.
//
// Animations write into a pose: one flat list of channels, five per part (x, y,
// rotation, scaleX, scaleY) followed by four per slot (r, g, b, a).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Skeleton;

enum class Curve : std::uint8_t { Linear, Stepped, EaseIn, EaseOut, EaseInOut };

enum class TimelineKind : std::uint8_t { Translate, Rotate, Scale, Color, Alpha, Attachment };

// A named event of an animation, with its optional payloads.
struct FigureEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct Timeline {
  TimelineKind kind = TimelineKind::Translate;
  int target = 0;   // part index, or slot index for colour, alpha and attachment
  int channel = 0;  // first pose channel written (not used by attachment timelines)
  std::vector<float> times;
  std::vector<float> values;        // Width() values per key
  std::vector<Curve> curves;        // per key: the way to the next key
  std::vector<int> attachmentKeys;  // attachment timelines: index in the slot's list, -1 = none

  int Width() const;
  // Index of the last key at or before `time`, or -1 before the first key.
  int KeyAt(float time) const;
  // Interpolated key values at `time` (Width() of them) into `out`.
  void Sample(float time, float* out) const;
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<FigureEvent> events;  // sorted by time
  std::vector<Timeline> timelines;

  // The animation that shows nothing, used to empty a track.
  static const Animation& Empty();

  // Blends this animation's channel values at `time` into `out`, which holds `base`
  // on entry: out = base moved towards the animated value by `alpha`. Rotations take
  // the shorter way round. `setup` supplies the setup values that offsets apply to.
  void Blend(float time, float alpha, const float* setup, const float* base, float* out) const;
  // Sets the attachments its attachment timelines show at `time`.
  void ApplyAttachments(float time, Skeleton& skeleton) const;
};

// Pose channel helpers shared by the animation state and the skeleton.
inline constexpr int kPartChannels = 5;
inline constexpr int kSlotChannels = 4;
float BlendAngle(float from, float to, float t);

}  // namespace Engine
