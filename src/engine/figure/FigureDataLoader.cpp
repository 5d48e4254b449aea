// Reading figure JSON into FigureData. Every failure names the file and the item, so a
// broken asset reads as "figures/dragon.json: slot "eye": unknown part "hed"".
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/figure/FigureData.h"
#include "engine/figure/FigureErrors.h"

namespace Engine {

using nlohmann::json;

// Builds one FigureData from one JSON text, turning names into indices as it goes: a slot holds
// the index of its part, a timeline the index of its part or slot. Each name is looked up in lists
// filled by earlier steps, so the order in Load matters. The first problem ends the load with an
// exception. An instance serves for a single Load, because the Read methods append to data_ and
// defaultAttachments_ and nothing empties them.
class FigureDataLoader {
 public:
  // Members are initialised before the body runs, so data_ already points to an object here. The
  // body copies from source_ and not from the parameter, which has been moved from.
  explicit FigureDataLoader(std::string source) : source_(std::move(source)) { data_->source_ = source_; }

  // Parts come before the slots that name them, slots before their attachments, and attachments
  // before the default attachments that are looked up among them. Animations refer to parts, slots
  // and attachments, and mixes refer to animations. Moving a step up would make valid names fail
  // as unknown.
  std::shared_ptr<const FigureData> Load(const std::string& text) {
    json root;
    try {
      // The parser's own exception knows nothing of the source, so it is rethrown as a
      // FigureDataError with the source in front.
      root = json::parse(text);
    } catch (const json::exception& e) {
      throw FigureDataError(source_ + ": invalid JSON: " + e.what());
    }
    if (!root.is_object()) Fail("the file", "must hold a JSON object");
    data_->defaultMix_ = NonNegative(root, "defaultMix", 0, "the figure");
    ReadParts(Member(root, "parts", json::value_t::array, "the figure"));
    ReadSlots(Member(root, "slots", json::value_t::array, "the figure"));
    ReadAttachments(Member(root, "attachments", json::value_t::object, "the figure"));
    ResolveDefaultAttachments();
    ReadAnimations(Member(root, "animations", json::value_t::object, "the figure"));
    data_->Index();
    ReadMixes(Member(root, "mixes", json::value_t::array, "the figure"));
    return data_;
  }

 private:
  // Being [[noreturn]], it can end functions that must return a value, such as ReadColor and
  // ReadCurve, and code after a failed check may rely on that check having held.
  [[noreturn]] void Fail(const std::string& item, const std::string& problem) const {
    throw FigureDataError(source_ + ": " + item + ": " + problem);
  }

  static std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

  // An optional member of the given type (null when absent).
  const json& Member(const json& object, const char* key, json::value_t type, const std::string& item) const {
    // A shared null that outlives the call, so a reference to it can be returned. Looping over a
    // null json runs zero times, which lets several callers treat an absent list as an empty one.
    static const json none;
    auto it = object.find(key);
    // An explicit null counts as absent: "x": null gives the same result as leaving "x" out.
    if (it == object.end() || it->is_null()) return none;
    // The parser types 3 as an integer and 3.5 as a float, so number_float stands here for a
    // number of either kind. Comparing types exactly would reject "x": 3.
    const bool ok = type == json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!ok) Fail(item, std::string("\"") + key + "\" has the wrong type");
    return *it;
  }

  // A JSON number as a float. JSON numbers are doubles: one beyond the range of a float
  // would arrive as an infinity, which no pose, time or colour survives.
  float ToFloat(const json& v, const std::string& item, const std::string& what) const {
    // The value must already be known to be a number. As an example, 1e39 is a valid double but
    // exceeds the largest float, about 3.4e38, so it fails here.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      Fail(item, what + " is not a finite number");
    return static_cast<float>(d);
  }

  // The fallback stands in for an absent or null member, and callers pick one that suits the
  // field, such as 0 for a position and 1 for a scale.
  float Number(const json& object, const char* key, float fallback, const std::string& item) const {
    const json& v = Member(object, key, json::value_t::number_float, item);
    if (v.is_null()) return fallback;
    return ToFloat(v, item, std::string("\"") + key + "\"");
  }

  // Absent gives 0. The number must be written as an integer: 2 passes, while 2.0 and 1e3 are
  // parsed as floats and fail.
  int Integer(const json& object, const char* key, const std::string& item) const {
    const json& v = Member(object, key, json::value_t::number_float, item);
    if (v.is_null()) return 0;
    if (!v.is_number_integer()) Fail(item, std::string("\"") + key + "\" must be a whole number");
    // Taken as an int as it is, a larger number would wrap round to another one.
    constexpr auto kLowest = std::numeric_limits<int>::min();
    constexpr auto kHighest = std::numeric_limits<int>::max();
    // Integers without a minus sign are stored unsigned and must be compared unsigned:
    // 18446744073709551615 read as a signed 64-bit value would become -1 and seem to fit. So
    // 3000000000 fails the first comparison against 2147483647, and -3000000000 fails the second
    // one.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest)
                                             : v.get<std::int64_t>() >= kLowest && v.get<std::int64_t>() <= kHighest;
    if (!fits)
      Fail(item, std::string("\"") + key + "\" must lie between " + std::to_string(kLowest) + " and " +
                     std::to_string(kHighest));
    return v.get<int>();
  }

  // The check covers the fallback as well, so a caller has to pass one that is not negative.
  float NonNegative(const json& object, const char* key, float fallback, const std::string& item) const {
    const float v = Number(object, key, fallback, item);
    if (v < 0) Fail(item, std::string("\"") + key + "\" must not be negative");
    return v;
  }

  // A required string fails when it is absent, null or empty. An optional one returns an empty
  // string in all three cases, so callers test for emptiness to learn whether a name was given.
  std::string String(const json& object, const char* key, const std::string& item, bool required) const {
    const json& v = Member(object, key, json::value_t::string, item);
    if (v.is_null()) {
      if (required) Fail(item, std::string("\"") + key + "\" is missing");
      return {};
    }
    std::string s = v.get<std::string>();
    if (required && s.empty()) Fail(item, std::string("\"") + key + "\" is empty");
    return s;
  }

  // Components in an array are kept as given, while hex pairs are scaled from 0..255 to 0..1. Any
  // other shape, such as an array of two numbers or a hex string of the wrong length, falls
  // through to the failure at the end.
  Color ReadColor(const json& v, const std::string& item) const {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      // The fourth component starts at 1, so [1, 0.5, 0] is opaque.
      float c[4] = {1, 1, 1, 1};
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) Fail(item, "colour components must be numbers");
        c[i] = ToFloat(v[i], item, "a colour component");
      }
      return {c[0], c[1], c[2], c[3]};
    }
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      // With every character after the # known to be a hex digit, std::stoi below can neither
      // throw nor stop halfway through a pair. The cast to unsigned char is needed because
      // std::isxdigit is undefined for most negative values, which a plain char can hold.
      const bool hex =
          (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
          std::all_of(s.begin() + 1, s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
      if (hex) {
        auto byte = [&](std::size_t at) {
          return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Each pair starts at an odd position after the #. "#ff8000" gives 255/255 = 1, 128/255 =
        // about 0.502 and 0, with alpha 1 because there is no fourth pair.
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
      }
    }
    Fail(item, "a colour must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
  }

  // Looks the member up itself instead of calling Member, which accepts a single JSON type,
  // whereas a colour may be a string or an array.
  Color OptionalColor(const json& object, const char* key, Color fallback, const std::string& item) const {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    return ReadColor(*it, item);
  }

  // Keeps the parts in file order with each parent at a lower index than its children.
  // Skeleton::ComputeWorldTransforms depends on this, since it reads the parent's world transform
  // in the same pass that computes the child's.
  void ReadParts(const json& parts) {
    if (parts.is_null()) return;
    for (const json& p : parts) {
      if (!p.is_object()) Fail("parts", "every part must be an object");
      PartData part;
      part.name = String(p, "name", "a part", true);
      const std::string item = "part " + Quoted(part.name);
      if (Find(data_->parts_, part.name) >= 0) Fail(item, "is defined twice");
      const std::string parent = String(p, "parent", item, false);
      if (!parent.empty()) {
        // Only the parts read so far are searched, so a part that names itself or a later part
        // fails here. That also rules out cycles.
        part.parent = Find(data_->parts_, parent);
        if (part.parent < 0) Fail(item, "unknown parent " + Quoted(parent) + " (parents come before their children)");
      }
      part.setup = {Number(p, "x", 0, item), Number(p, "y", 0, item), Number(p, "rotation", 0, item),
                    Number(p, "scaleX", 1, item), Number(p, "scaleY", 1, item)};
      data_->parts_.push_back(std::move(part));
    }
  }

  // A slot's index is its place in this array, and timelines and skeletons refer to it by that
  // index. The name of the default attachment is only noted here, as no attachments have been read
  // yet.
  void ReadSlots(const json& slots) {
    if (slots.is_null()) return;
    for (const json& s : slots) {
      if (!s.is_object()) Fail("slots", "every slot must be an object");
      SlotData slot;
      slot.name = String(s, "name", "a slot", true);
      const std::string item = "slot " + Quoted(slot.name);
      if (Find(data_->slots_, slot.name) >= 0) Fail(item, "is defined twice");
      const std::string part = String(s, "part", item, true);
      slot.part = Find(data_->parts_, part);
      if (slot.part < 0) Fail(item, "unknown part " + Quoted(part));
      slot.color = OptionalColor(s, "color", Color::White(), item);
      // Pushed for every slot, even when the name is empty, so that entry i belongs to slot i when
      // ResolveDefaultAttachments pairs the two lists.
      defaultAttachments_.push_back(String(s, "attachment", item, false));
      data_->slots_.push_back(std::move(slot));
    }
  }

  // The json type keeps object members sorted by key, so attachment indices follow the alphabet
  // and not the file: "open" listed before "closed" still gives closed index 0 and open index 1.
  void ReadAttachments(const json& bySlot) {
    if (bySlot.is_null()) return;
    for (auto& [slotName, list] : bySlot.items()) {
      const int slotIndex = Find(data_->slots_, slotName);
      if (slotIndex < 0) Fail("attachments", "unknown slot " + Quoted(slotName));
      if (!list.is_object()) Fail("attachments of slot " + Quoted(slotName), "must be an object");
      SlotData& slot = data_->slots_[static_cast<std::size_t>(slotIndex)];
      for (auto& [name, a] : list.items()) slot.attachments.push_back(ReadAttachment(slotName, name, a));
    }
  }

  Attachment ReadAttachment(const std::string& slotName, const std::string& name, const json& a) const {
    const std::string item = "attachment " + Quoted(name) + " of slot " + Quoted(slotName);
    // Tested apart from the other checks because `item` would quote an empty name; this message
    // points to the slot instead.
    if (name.empty()) Fail("attachments of slot " + Quoted(slotName), "an attachment has no name");
    if (!a.is_object()) Fail(item, "must be an object");
    Attachment att;
    att.name = name;
    const std::string type = String(a, "type", item, true);
    if (type == "image")
      att.type = AttachmentType::Image;
    else if (type == "rectangle")
      att.type = AttachmentType::Rectangle;
    else if (type == "ellipse")
      att.type = AttachmentType::Ellipse;
    else if (type == "polygon")
      att.type = AttachmentType::Polygon;
    else
      Fail(item, "unknown type " + Quoted(type));
    att.x = Number(a, "x", 0, item);
    att.y = Number(a, "y", 0, item);
    att.rotation = Number(a, "rotation", 0, item);
    att.width = NonNegative(a, "width", 0, item);
    att.height = NonNegative(a, "height", 0, item);
    // An image needs a path and takes none of the shape settings below, so a fill or outline in
    // its JSON is ignored.
    if (att.type == AttachmentType::Image) {
      att.path = String(a, "path", item, true);
      return att;
    }
    att.fill = OptionalColor(a, "fill", Color::White(), item);
    // Giving an outline colour is what switches the outline on. contains must be tested first,
    // since operator[] on a const json object requires the key to exist.
    att.hasOutline = a.contains("outline") && !a["outline"].is_null();
    att.outline = OptionalColor(a, "outline", Color::Black(), item);
    // An outline without a width gets 1. A width without an outline colour is stored, but
    // hasOutline stays false and Skeleton::Bounds then leaves the width out.
    att.outlineWidth = NonNegative(a, "outlineWidth", att.hasOutline ? 1 : 0, item);
    att.cornerRadius = NonNegative(a, "cornerRadius", 0, item);
    if (att.type == AttachmentType::Polygon) {
      // Absent points come back as null, the loop runs zero times, and the test for three points
      // reports the problem.
      const json& points = Member(a, "points", json::value_t::array, item);
      for (const json& p : points) {
        // The size is tested before p[0] and p[1] are touched, so the indexing stays in range.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
          Fail(item, "every point must be [x, y]");
        att.points.push_back({ToFloat(p[0], item, "a point"), ToFloat(p[1], item, "a point")});
      }
      if (att.points.size() < 3) Fail(item, "a polygon needs at least 3 points");
    }
    return att;
  }

  // Runs once the attachments are in, turning the names noted by ReadSlots into indices. An empty
  // name means none was given and leaves the slot's default as it is.
  void ResolveDefaultAttachments() {
    for (std::size_t i = 0; i < data_->slots_.size(); ++i) {
      const std::string& name = defaultAttachments_[i];
      if (name.empty()) continue;
      SlotData& slot = data_->slots_[i];
      slot.defaultAttachment = slot.FindAttachment(name);
      if (slot.defaultAttachment < 0) Fail("slot " + Quoted(slot.name), "unknown attachment " + Quoted(name));
    }
  }

  // The three readers share lastTime, which grows to the latest event or key time and becomes the
  // duration if the file gives none. With an event at 0.5 and a last rotate key at 1.2, the
  // duration is 1.2.
  void ReadAnimations(const json& animations) {
    if (animations.is_null()) return;
    for (auto& [name, a] : animations.items()) {
      const std::string item = "animation " + Quoted(name);
      if (name.empty()) Fail("animations", "an animation has no name");
      if (!a.is_object()) Fail(item, "must be an object");
      Animation anim;
      anim.name = name;
      float lastTime = 0;
      ReadEvents(anim, Member(a, "events", json::value_t::array, item), item, lastTime);
      ReadPartTimelines(anim, Member(a, "parts", json::value_t::object, item), item, lastTime);
      ReadSlotTimelines(anim, Member(a, "slots", json::value_t::object, item), item, lastTime);
      anim.duration = NonNegative(a, "duration", lastTime, item);
      // This can fail only when the file gives its own duration, because the fallback is at least
      // the latest event time. Keys are not held to this limit: with a duration of 1, a key at 1.2
      // loads but an event at 1.2 does not.
      for (const FigureEvent& e : anim.events)
        if (e.time > anim.duration) Fail(item, "event " + Quoted(e.name) + " comes after the end of the animation");
      data_->animations_.push_back(std::move(anim));
    }
  }

  // Unlike the keys of a timeline, events may stand in any order in the file; they are sorted once
  // all are read.
  void ReadEvents(Animation& anim, const json& events, const std::string& item, float& lastTime) const {
    for (const json& e : events) {
      if (!e.is_object()) Fail(item, "every event must be an object");
      FigureEvent ev;
      ev.name = String(e, "name", item + ", an event", true);
      const std::string evItem = item + ", event " + Quoted(ev.name);
      ev.time = NonNegative(e, "time", 0, evItem);
      ev.intValue = Integer(e, "int", evItem);
      ev.floatValue = Number(e, "float", 0, evItem);
      ev.stringValue = String(e, "string", evItem, false);
      lastTime = std::max(lastTime, ev.time);
      anim.events.push_back(std::move(ev));
    }
    // The sort is stable so that events at the same time keep their file order: a at 0.5, b at 0.2
    // and c at 0.5 become b, a, c.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const FigureEvent& a, const FigureEvent& b) { return a.time < b.time; });
  }

  // An absent or empty curve means linear.
  Curve ReadCurve(const json& key, const std::string& item) const {
    const std::string c = String(key, "curve", item, false);
    if (c.empty() || c == "linear") return Curve::Linear;
    if (c == "stepped") return Curve::Stepped;
    if (c == "easeIn") return Curve::EaseIn;
    if (c == "easeOut") return Curve::EaseOut;
    if (c == "easeInOut") return Curve::EaseInOut;
    Fail(item, "unknown curve " + Quoted(c));
  }

  // Reads the keys common to every timeline: times in order, curves; `values` reads the rest.
  template <class F>
  void ReadKeys(Timeline& line, const json& keys, const std::string& item, float& lastTime, F&& values) const {
    // The keys come straight from the enclosing object, not through Member, so their type is
    // checked here. Every timeline that loads has at least one key.
    if (!keys.is_array() || keys.empty()) Fail(item, "needs a list of keys");
    for (const json& k : keys) {
      if (!k.is_object()) Fail(item, "every key must be an object");
      const float time = NonNegative(k, "time", 0, item);
      // Equal times are accepted: 0, 0.5, 0.5 loads, while 0, 0.5, 0.4 fails.
      if (!line.times.empty() && time < line.times.back()) Fail(item, "keys must be in time order");
      line.times.push_back(time);
      line.curves.push_back(ReadCurve(k, item));
      // Each key adds one time, one curve and a fixed amount of data: two floats for translate and
      // scale, one for rotate and alpha, four for colour, or one attachment index. The lists
      // therefore stay in step, and key i of a translate timeline has its floats at 2 * i and 2 *
      // i + 1.
      values(k);
      lastTime = std::max(lastTime, time);
    }
  }

  void ReadPartTimelines(Animation& anim, const json& parts, const std::string& item, float& lastTime) const {
    for (auto& [partName, lines] : parts.items()) {
      const int part = Find(data_->parts_, partName);
      if (part < 0) Fail(item, "unknown part " + Quoted(partName));
      const std::string partItem = item + ", part " + Quoted(partName);
      if (!lines.is_object()) Fail(partItem, "must be an object");
      for (auto& [kind, keys] : lines.items()) {
        Timeline line;
        line.target = part;
        // The first of the part's channels, laid out as Skeleton::WriteChannels reads them: x, y,
        // rotation, scaleX, scaleY. Translate starts at offset 0, rotate at 2 and scale at 3, so
        // the rotation of part 4 is channel 4 * kPartChannels + 2.
        line.channel = part * kPartChannels;
        const std::string lineItem = partItem + ", " + kind;
        if (kind == "translate") {
          line.kind = TimelineKind::Translate;
          ReadKeys(line, keys, lineItem, lastTime, [&](const json& k) {
            line.values.push_back(Number(k, "x", 0, lineItem));
            line.values.push_back(Number(k, "y", 0, lineItem));
          });
        } else if (kind == "rotate") {
          line.kind = TimelineKind::Rotate;
          line.channel += 2;
          ReadKeys(line, keys, lineItem, lastTime,
                   [&](const json& k) { line.values.push_back(Number(k, "angle", 0, lineItem)); });
        } else if (kind == "scale") {
          line.kind = TimelineKind::Scale;
          line.channel += 3;
          ReadKeys(line, keys, lineItem, lastTime, [&](const json& k) {
            // A missing axis stays at 1, the neutral scale, where translate and rotate use 0.
            line.values.push_back(Number(k, "x", 1, lineItem));
            line.values.push_back(Number(k, "y", 1, lineItem));
          });
        } else {
          Fail(partItem, "unknown timeline " + Quoted(kind));
        }
        anim.timelines.push_back(std::move(line));
      }
    }
  }

  void ReadSlotTimelines(Animation& anim, const json& slots, const std::string& item, float& lastTime) const {
    for (auto& [slotName, lines] : slots.items()) {
      const int slotIndex = Find(data_->slots_, slotName);
      if (slotIndex < 0) Fail(item, "unknown slot " + Quoted(slotName));
      const SlotData& slot = data_->slots_[static_cast<std::size_t>(slotIndex)];
      const std::string slotItem = item + ", slot " + Quoted(slotName);
      if (!lines.is_object()) Fail(slotItem, "must be an object");
      // The loop below asks only for the three known kinds and would silently pass over a misspelt
      // one such as "colour", so unknown keys are refused first.
      for (const auto& entry : lines.items())
        if (entry.key() != "attachment" && entry.key() != "color" && entry.key() != "alpha")
          Fail(slotItem, "unknown timeline " + Quoted(entry.key()));
      // An alpha timeline fades what a colour timeline of the same slot paints, whatever
      // order the file lists them in: the alpha is applied last.
      for (const std::string kind : {"attachment", "color", "alpha"}) {
        if (!lines.contains(kind)) continue;
        const json& keys = lines.at(kind);
        Timeline line;
        line.target = slotIndex;
        // The slot's first colour channel. Colour fills four from here, and alpha moves on by 3 to
        // the last of r, g, b, a.
        line.channel = data_->SlotChannel(slotIndex);
        const std::string lineItem = slotItem + ", " + kind;
        if (kind == "color") {
          line.kind = TimelineKind::Color;
          ReadKeys(line, keys, lineItem, lastTime, [&](const json& k) {
            const Color c = OptionalColor(k, "color", Color::White(), lineItem);
            line.values.insert(line.values.end(), {c.r, c.g, c.b, c.a});
          });
        } else if (kind == "alpha") {
          line.kind = TimelineKind::Alpha;
          line.channel += 3;
          ReadKeys(line, keys, lineItem, lastTime,
                   [&](const json& k) { line.values.push_back(Number(k, "alpha", 1, lineItem)); });
        } else {
          line.kind = TimelineKind::Attachment;
          ReadKeys(line, keys, lineItem, lastTime, [&](const json& k) {
            const std::string name = String(k, "name", lineItem, false);
            // An empty or absent name is a valid key that shows no attachment, stored as -1. An
            // unknown name also has a negative index, hence the separate test before the failure.
            const int index = name.empty() ? -1 : slot.FindAttachment(name);
            if (!name.empty() && index < 0) Fail(lineItem, "unknown attachment " + Quoted(name));
            line.attachmentKeys.push_back(index);
          });
        }
        anim.timelines.push_back(std::move(line));
      }
    }
  }

  // A mix has a direction: one from walk to run says nothing about run to walk. If a pair is
  // listed twice, the later duration replaces the earlier one.
  void ReadMixes(const json& mixes) {
    for (const json& m : mixes) {
      if (!m.is_object()) Fail("mixes", "every mix must be an object");
      const std::string from = String(m, "from", "a mix", true);
      const std::string to = String(m, "to", "a mix", true);
      const std::string item = "mix from " + Quoted(from) + " to " + Quoted(to);
      if (!data_->FindAnimation(from)) Fail(item, "unknown animation " + Quoted(from));
      if (!data_->FindAnimation(to)) Fail(item, "unknown animation " + Quoted(to));
      data_->mixes_[{from, to}] = NonNegative(m, "duration", 0, item);
    }
  }

  // Returns the index of the first item with that name, or -1. It scans the list as it stands, so
  // it also works while the list is still being filled.
  template <class T>
  static int Find(const std::vector<T>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].name == name) return static_cast<int>(i);
    return -1;
  }

  std::string source_;
  // Writable only while loading; Load hands it out as a pointer to const.
  std::shared_ptr<FigureData> data_ = std::make_shared<FigureData>();
  // The default attachment name of each slot, by slot index, empty where none was given.
  std::vector<std::string> defaultAttachments_;
};

// FigureDataErrors already name the source and pass through unchanged. They derive from
// std::exception too, so without the first handler the second would put the source in front twice.
std::shared_ptr<const FigureData> FigureData::Parse(const std::string& text, const std::string& source) {
  try {
    return FigureDataLoader(source).Load(text);
  } catch (const FigureDataError&) {
    throw;
  } catch (const std::exception& e) {
    throw FigureDataError(source + ": " + e.what());
  }
}

// The path doubles as the source name in messages. An empty file yields an empty text, which then
// fails as invalid JSON.
std::shared_ptr<const FigureData> FigureData::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FigureDataError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace Engine
