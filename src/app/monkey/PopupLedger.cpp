/*
 * Keeps one open flag per panel name, and holds a double opening as a fault until it is taken.
 */
#include "app/monkey/PopupLedger.h"

#include <algorithm>
#include <utility>

namespace Tarnvale::Monkey {

void PopupLedger::Opened(const std::string& panel) {
  ++openings_;
  bool& open = open_[panel];
  // Only the first fault is kept until TakeFault empties it; later double openings still count in
  // openings_.
  if (open && !fault_) fault_ = "the popup of " + panel + " opened again while it was open";
  open = true;
}

void PopupLedger::Closed(const std::string& panel) { open_[panel] = false; }

void PopupLedger::SceneChanged() { open_.clear(); }

std::optional<std::string> PopupLedger::TakeFault() { return std::exchange(fault_, std::nullopt); }

int PopupLedger::OpenCount() const {
  return static_cast<int>(std::count_if(open_.begin(), open_.end(), [](const auto& entry) { return entry.second; }));
}

}  // namespace Tarnvale::Monkey
