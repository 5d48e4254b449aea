// Figure data read from any text: the loader either refuses it with a FigureDataError
// that names the file, or hands out data that keeps every promise the runtime relies on
// (finite numbers, references that point at what exists, keys in time order), and the
// runtime can play every animation of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/figure/AnimationState.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/FigureErrors.h"
#include "engine/figure/Skeleton.h"

namespace {

using namespace Engine;
using Fuzz::Require;

// Refuses NaN and both infinities. The range checks below don't replace this, since positive
// infinity passes a plain `>= 0`.
void Finite(float v, const char* what) { Require(std::isfinite(v), std::string(what) + " is a finite number"); }

void Finite(const Color& c, const char* what) {
  for (float v : {c.r, c.g, c.b, c.a}) Finite(v, what);
}

// Require aborts on the first failure, so each check may build on the ones before it: an index is
// used only after its range has been proved. The counts of parts and slots are taken as int
// because references are signed, with -1 standing for none.
void CheckPromises(const FigureData& data) {
  Finite(data.DefaultMix(), "the default mix");
  Require(data.DefaultMix() >= 0, "the default mix is not negative");
  const int parts = static_cast<int>(data.Parts().size());
  for (int i = 0; i < parts; ++i) {
    const PartData& part = data.Parts()[static_cast<std::size_t>(i)];
    // The first part can only have -1 here. For the others, a parent with a smaller index means
    // one pass in order meets each parent before its children, and no chain of parents can loop.
    Require(part.parent >= -1 && part.parent < i, "a part's parent comes before it");
    for (float v : {part.setup.x, part.setup.y, part.setup.rotation, part.setup.scaleX, part.setup.scaleY})
      Finite(v, "a part's setup pose");
    // This also rules out two parts with one name: the lookup gives one index per name, so the
    // other part would fail.
    Require(data.FindPart(part.name) == i, "a part is found by its name");
  }
  const int slots = static_cast<int>(data.Slots().size());
  for (int i = 0; i < slots; ++i) {
    const SlotData& slot = data.Slots()[static_cast<std::size_t>(i)];
    Require(slot.part >= 0 && slot.part < parts, "a slot's part exists");
    Finite(slot.color, "a slot's colour");
    // With no attachments the size is 0, so only -1 passes.
    Require(slot.defaultAttachment >= -1 && slot.defaultAttachment < static_cast<int>(slot.attachments.size()),
            "a slot's default attachment exists");
    Require(data.FindSlot(slot.name) == i, "a slot is found by its name");
    for (const Attachment& a : slot.attachments) {
      for (float v : {a.x, a.y, a.rotation, a.width, a.height, a.outlineWidth, a.cornerRadius})
        Finite(v, "an attachment's placement or size");
      Require(a.width >= 0 && a.height >= 0 && a.outlineWidth >= 0 && a.cornerRadius >= 0,
              "an attachment's sizes are not negative");
      Finite(a.fill, "an attachment's fill");
      Finite(a.outline, "an attachment's outline");
      for (const Vec2& p : a.points) {
        Finite(p.x, "a polygon's corner");
        Finite(p.y, "a polygon's corner");
      }
      Require(a.type != AttachmentType::Polygon || a.points.size() >= 3, "a polygon has three corners");
    }
  }
  for (const Animation& anim : data.Animations()) {
    // Compares addresses, so the lookup must return this very element and not an equal one
    // elsewhere. A second animation of the same name would fail.
    Require(data.FindAnimation(anim.name) == &anim, "an animation is found by its name");
    Finite(anim.duration, "an animation's duration");
    Require(anim.duration >= 0, "an animation's duration is not negative");
    for (std::size_t i = 0; i < anim.events.size(); ++i) {
      const FigureEvent& e = anim.events[i];
      Finite(e.time, "an event's time");
      Finite(e.floatValue, "an event's number");
      Require(e.time >= 0 && e.time <= anim.duration, "an event falls within its animation");
      // The test for the first event comes first because i is unsigned and i - 1 would wrap at 0.
      // Equal times are allowed.
      Require(i == 0 || anim.events[i - 1].time <= e.time, "events are in time order");
    }
    for (const Timeline& line : anim.timelines) {
      const std::size_t keys = line.times.size();
      Require(keys > 0, "a timeline has keys");
      Require(line.curves.size() == keys, "a curve per key");
      // Values lie flat, Width() of them for each key: three keys of width 2 need exactly six.
      Require(line.values.size() == keys * static_cast<std::size_t>(line.Width()), "values per key");
      for (std::size_t i = 0; i < keys; ++i) {
        Finite(line.times[i], "a key's time");
        Require(line.times[i] >= 0, "a key's time is not negative");
        Require(i == 0 || line.times[i - 1] <= line.times[i], "keys are in time order");
      }
      for (float v : line.values) Finite(v, "a key's value");
      // The kind decides which list `target` indexes: slots for these three, parts for the rest.
      const bool onSlot =
          line.kind == TimelineKind::Color || line.kind == TimelineKind::Alpha || line.kind == TimelineKind::Attachment;
      Require(line.target >= 0 && line.target < (onSlot ? slots : parts), "a timeline's part or slot exists");
      // The target has just been checked against the slots, so it can index them here. Keys of
      // this kind point into that slot's own attachments, with -1 for none.
      if (line.kind == TimelineKind::Attachment) {
        Require(line.attachmentKeys.size() == keys, "an attachment per key");
        const auto& list = data.Slots()[static_cast<std::size_t>(line.target)].attachments;
        for (int a : line.attachmentKeys)
          Require(a >= -1 && a < static_cast<int>(list.size()), "a key's attachment exists");
      } else {
        // A timeline takes Width() channels in a row from its first: channel 4 with width 2 needs
        // a count of at least 6.
        Require(line.channel >= 0 && line.channel + line.Width() <= data.ChannelCount(), "a timeline's channels exist");
      }
    }
  }
}

// Every animation played on two tracks, looping and not, mixed into the next, stepped
// through frames of a game and a long stall, then posed.
void Play(const std::shared_ptr<const FigureData>& data) {
  // Nothing in this function calls Require: what it looks for is a crash or an exception from the
  // runtime itself. The state is kept from one animation to the next, so each new one starts over
  // whatever the tracks still hold.
  Skeleton skeleton(data);
  AnimationState state(data);
  const auto& animations = data->Animations();
  // Eight at most, to bound the time spent on one input. With no animations the body never runs,
  // so the remainder below never divides by zero; with a single one, `next` is that same
  // animation.
  for (std::size_t i = 0; i < animations.size() && i < 8; ++i) {
    const std::string& name = animations[i].name;
    const std::string& next = animations[(i + 1) % animations.size()].name;
    state.SetAnimation(0, name, true);
    state.AddAnimation(0, next, false, 0);
    state.SetAnimation(1, next, i % 2 == 0);
    state.AddEmptyAnimation(1, 0.1, 0.2);
    // The zero step applies the tracks before any time has passed. All steps together come to
    // about 3.13 seconds, and the last is an ordinary frame after the 2.5 second stall.
    for (double step : {0.0, 1.0 / 60, 1.0 / 60, 0.25, 1.0 / 3, 2.5, 1.0 / 60}) {
      state.Update(step);
      state.Apply(skeleton);
      skeleton.Placements();
      skeleton.Bounds();
    }
  }
  // Puts every attachment on its slot by name, including those no animation shows.
  for (const SlotData& slot : data->Slots())
    for (const Attachment& a : slot.attachments) skeleton.SetAttachment(slot.name, a.name);
  skeleton.SetToSetupPose();
  skeleton.Bounds();
}

}  // namespace

// Only FigureDataError counts as a refusal. Any other exception leaves this function and ends the
// run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::shared_ptr<const FigureData> data;
  try {
    data = FigureData::Parse(text, "figures/fuzz.json");
  } catch (const FigureDataError& e) {
    Require(std::string(e.what()).starts_with("figures/fuzz.json: "), "a load error names the file");
    return 0;
  }
  // Checked before playing, so a bad index is reported as a named promise and not as a crash
  // somewhere in the runtime.
  CheckPromises(*data);
  Play(data);
  return 0;
}
