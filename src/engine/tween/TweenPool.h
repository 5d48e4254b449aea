// Internal: the storage of the tween manager. Records live in slots with generations
// (see TweenId) and are visited in the order they were made.
//
// While a pass is open the manager is calling into records, and a callback may cancel
// any tween, the running one included. So a record released during a pass is only
// marked dead: its callbacks stay where they are until the pass closes, and its slot
// is not handed out again before then.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {

class TweenPool {
 public:
  TweenId Add(TweenRecord record);
  // The live record with this id, or none.
  TweenRecord* Find(TweenId id);
  // Ends a record; false when it had already ended.
  bool Release(TweenId id);
  void ReleaseAll();

  // Calls fn(id, record) for every live record, in creation order. fn must not add or
  // release records; collect the ids and act afterwards.
  template <class F>
  void ForEachLive(F&& fn) {
    for (TweenId id : order_)
      if (TweenRecord* r = Find(id)) fn(id, *r);
  }
  std::size_t LiveCount() const { return live_; }

  // The pass walks ids by position: records added during the pass go after `size`.
  void BeginPass() { inPass_ = true; }
  void EndPass();
  std::size_t OrderSize() const { return order_.size(); }
  TweenId OrderAt(std::size_t i) const { return order_[i]; }

  // Drops every record; generations keep counting, so no older id comes back.
  void Clear();

 private:
  struct Slot {
    std::uint32_t generation = 1;
    bool live = false;
    TweenRecord record;
  };
  void Retire(std::uint32_t index);

  std::deque<Slot> slots_;  // a deque: records keep their address while others are added
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> retiring_;  // released during the open pass
  std::vector<TweenId> order_;           // creation order; may hold ids of ended records
  std::size_t live_ = 0;
  bool inPass_ = false;
};

}  // namespace Engine
