#include "engine/tween/TweenPool.h"

#include <utility>

namespace Engine {

TweenId TweenPool::Add(TweenRecord record) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.live = true;
  slot.record = std::move(record);
  ++live_;
  const TweenId id = TweenId::Make(index, slot.generation);
  order_.push_back(id);
  return id;
}

TweenRecord* TweenPool::Find(TweenId id) {
  const std::uint32_t index = id.Slot();
  if (index >= slots_.size()) return nullptr;
  Slot& slot = slots_[index];
  return slot.live && slot.generation == id.Generation() ? &slot.record : nullptr;
}

bool TweenPool::Release(TweenId id) {
  if (!Find(id)) return false;
  Retire(id.Slot());
  return true;
}

void TweenPool::ReleaseAll() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live) Retire(i);
}

void TweenPool::Retire(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.live = false;
  --live_;
  // Generation 0 is never used, so that no id of a live record is the zero id.
  if (++slot.generation == 0) slot.generation = 1;
  if (inPass_) {
    retiring_.push_back(index);
  } else {
    slot.record = {};
    free_.push_back(index);
  }
}

void TweenPool::EndPass() {
  inPass_ = false;
  // Destroy the retired callbacks only once the bookkeeping is consistent again: a
  // captured object's destructor may well call back into the tween manager.
  std::vector<TweenRecord> dead;
  dead.reserve(retiring_.size());
  for (std::uint32_t index : retiring_) {
    dead.push_back(std::move(slots_[index].record));
    slots_[index].record = {};
    free_.push_back(index);
  }
  retiring_.clear();
  std::erase_if(order_, [this](TweenId id) { return Find(id) == nullptr; });
}

void TweenPool::Clear() {
  ReleaseAll();
  EndPass();
}

}  // namespace Engine
