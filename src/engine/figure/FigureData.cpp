/*
 * Answers name lookups on a loaded figure and prepares the tables behind them. Index turns the
 * filled lists into name maps and one flat list of setup channels, and the lookups of parts, slots
 * and animations read those maps.
 */
#include "engine/figure/FigureData.h"

#include "engine/figure/FigureErrors.h"

namespace Engine {
namespace {

int Lookup(const std::unordered_map<std::string, int>& index, const std::string& name) {
  auto it = index.find(name);
  return it == index.end() ? -1 : it->second;
}

}  // namespace

// Scans in order, so the first of several attachments with the same name wins.
int SlotData::FindAttachment(const std::string& attachmentName) const {
  for (std::size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].name == attachmentName) return static_cast<int>(i);
  return -1;
}

int FigureData::FindPart(const std::string& name) const { return Lookup(partIndex_, name); }
int FigureData::FindSlot(const std::string& name) const { return Lookup(slotIndex_, name); }

const Animation* FigureData::FindAnimation(const std::string& name) const {
  const int i = Lookup(animationIndex_, name);
  return i < 0 ? nullptr : &animations_[static_cast<std::size_t>(i)];
}

const Animation& FigureData::GetAnimation(const std::string& name) const {
  if (const Animation* a = FindAnimation(name)) return *a;
  throw FigureNameError("Animation not found: " + name);
}

float FigureData::Mix(const Animation& from, const Animation& to) const {
  // The pair has a direction: a mix from A to B does not apply from B to A.
  auto it = mixes_.find({from.name, to.name});
  return it == mixes_.end() ? defaultMix_ : it->second;
}

// Must run again after any change to the lists, because the maps store positions. For a repeated
// name the last one wins. The channel order must agree with SlotChannel: with 3 parts, slot 1
// starts at 3 * 5 + 4 = 19.
void FigureData::Index() {
  partIndex_.clear();
  slotIndex_.clear();
  animationIndex_.clear();
  for (std::size_t i = 0; i < parts_.size(); ++i) partIndex_[parts_[i].name] = static_cast<int>(i);
  for (std::size_t i = 0; i < slots_.size(); ++i) slotIndex_[slots_[i].name] = static_cast<int>(i);
  for (std::size_t i = 0; i < animations_.size(); ++i) animationIndex_[animations_[i].name] = static_cast<int>(i);

  setupChannels_.clear();
  setupChannels_.reserve(parts_.size() * kPartChannels + slots_.size() * kSlotChannels);
  for (const PartData& p : parts_) {
    const PartPose& s = p.setup;
    setupChannels_.insert(setupChannels_.end(), {s.x, s.y, s.rotation, s.scaleX, s.scaleY});
  }
  for (const SlotData& s : slots_)
    setupChannels_.insert(setupChannels_.end(), {s.color.r, s.color.g, s.color.b, s.color.a});
}

}  // namespace Engine
