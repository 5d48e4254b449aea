// Entries of the progress store that a development run asks for before the app starts
// (the desktop app's --store KEY=VALUE), so that a screen opens as it would for a child
// who has come that far: the level menu with eight levels unlocked, say. They are written
// into the store that the platform installed, once, as the first scene of the run is
// built, and they stay there like any progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarnvale::Scenes::DevelopmentStore {

using Entry = std::pair<std::string, std::int32_t>;

// "KEY=VALUE" read as an entry, or none when it is not one: a key of letters and digits,
// a whole number that fits the store's 32 bits.
std::optional<Entry> Parse(const std::string& text);

void Ask(Entry entry);
const std::vector<Entry>& Pending();
// Writes what was asked for, in order, and forgets it; the scene frame calls it.
void WritePending();
void Forget();

}  // namespace Tarnvale::Scenes::DevelopmentStore
