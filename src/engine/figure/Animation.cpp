/*
 * Samples keyframe timelines and mixes the result into a flat array of pose channels. Blend
 * handles the numeric timelines, weighting each sampled value against a base pose, while
 * ApplyAttachments switches attachments on the skeleton without any mixing. Both find their place
 * in a timeline through KeyAt, which needs the key times in ascending order.
 */
#include "engine/figure/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/figure/Skeleton.h"

namespace Engine {
namespace {

float Ease(Curve curve, float t) {
  switch (curve) {
    case Curve::Linear:
      return t;
    case Curve::Stepped:
      return 0;
    case Curve::EaseIn:
      return t * t;
    case Curve::EaseOut:
      return t * (2 - t);
    case Curve::EaseInOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace

// Turns the short way round: from 350 to 10 the difference -340 becomes 20, so halfway is 360. The
// result is not wrapped back into one turn.
float BlendAngle(float from, float to, float t) {
  float delta = to - from;
  // Within half a turn the remainder is the difference itself (a tie at 180 keeps it).
  if (!(std::fabs(delta) <= 180.0f)) delta = std::remainder(delta, 360.0f);
  return from + delta * t;
}

int Timeline::Width() const {
  switch (kind) {
    case TimelineKind::Translate:
    case TimelineKind::Scale:
      return 2;
    case TimelineKind::Color:
      return 4;
    case TimelineKind::Rotate:
    case TimelineKind::Alpha:
      return 1;
    case TimelineKind::Attachment:
      return 0;
  }
  return 0;
}

// Index of the last key at or before `time`, or -1 before the first. With keys at 0, 0.5 and 1,
// time 0.5 gives 1.
int Timeline::KeyAt(float time) const {
  auto it = std::upper_bound(times.begin(), times.end(), time);
  return static_cast<int>(it - times.begin()) - 1;
}

// Needs at least one key, and room in `out` for Width() floats. Times outside the keys hold the
// first or last value. Between values 10 and 20, halfway with EaseIn gives 12.5.
void Timeline::Sample(float time, float* out) const {
  const int width = Width();
  const int last = static_cast<int>(times.size()) - 1;
  int key = std::max(KeyAt(time), 0);
  const float* from = &values[static_cast<std::size_t>(key * width)];
  if (key >= last || time <= times[static_cast<std::size_t>(key)] ||
      curves[static_cast<std::size_t>(key)] == Curve::Stepped) {
    std::copy(from, from + width, out);
    return;
  }
  const float t0 = times[static_cast<std::size_t>(key)], t1 = times[static_cast<std::size_t>(key + 1)];
  const float t = t1 > t0 ? Ease(curves[static_cast<std::size_t>(key)], (time - t0) / (t1 - t0)) : 1;
  const float* to = from + width;
  for (int i = 0; i < width; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
}

const Animation& Animation::Empty() {
  static const Animation empty = [] {
    Animation a;
    a.name = "<empty>";
    return a;
  }();
  return empty;
}

// Only channels that have a timeline are written, so the caller must fill the rest of `out`. An
// alpha of 0 gives the base and 1 the full animated value.
void Animation::Blend(float time, float alpha, const float* setup, const float* base, float* out) const {
  // Must hold the largest Width(), the four floats of a color.
  float value[4];
  for (const Timeline& line : timelines) {
    if (line.kind == TimelineKind::Attachment) continue;
    line.Sample(time, value);
    const int c = line.channel;
    switch (line.kind) {
      case TimelineKind::Translate:
        // The key is an offset from the setup pose: setup 10, key 5, base 11 and alpha 0.5 give
        // 13.
        out[c] = base[c] + (setup[c] + value[0] - base[c]) * alpha;
        out[c + 1] = base[c + 1] + (setup[c + 1] + value[1] - base[c + 1]) * alpha;
        break;
      case TimelineKind::Rotate:
        out[c] = BlendAngle(base[c], setup[c] + value[0], alpha);
        break;
      case TimelineKind::Scale:
        // Scale keys multiply the setup value; color and alpha keys below replace it.
        out[c] = base[c] + (setup[c] * value[0] - base[c]) * alpha;
        out[c + 1] = base[c + 1] + (setup[c + 1] * value[1] - base[c + 1]) * alpha;
        break;
      case TimelineKind::Color:
        for (int i = 0; i < 4; ++i) out[c + i] = base[c + i] + (value[i] - base[c + i]) * alpha;
        break;
      case TimelineKind::Alpha:
        out[c] = base[c] + (value[0] - base[c]) * alpha;
        break;
      case TimelineKind::Attachment:
        break;
    }
  }
}

void Animation::ApplyAttachments(float time, Skeleton& skeleton) const {
  for (const Timeline& line : timelines) {
    if (line.kind != TimelineKind::Attachment) continue;
    const int key = line.KeyAt(time);
    // Before its first key a timeline leaves the current attachment alone.
    if (key < 0) continue;
    skeleton.SetAttachmentIndex(line.target, line.attachmentKeys[static_cast<std::size_t>(key)]);
  }
}

}  // namespace Engine
