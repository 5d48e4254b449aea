#include "scenes/DevelopmentStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/storage/Prefs.h"

namespace Tarnvale::Scenes::DevelopmentStore {
namespace {

// Apart from the runtime's resettable state on purpose: the desktop app resets the
// runtime as it opens, after reading its command line and before its first scene.
std::vector<Entry>& Asked() {
  static std::vector<Entry> asked;
  return asked;
}

bool IsKey(const std::string& key) {
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::optional<Entry> Parse(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::string key = text.substr(0, equals);
  const std::string value = text.substr(equals + 1);
  if (!IsKey(key) || value.empty()) return std::nullopt;
  std::int32_t number = 0;
  const char* end = value.data() + value.size();
  const auto [at, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || at != end) return std::nullopt;
  return Entry{std::move(key), number};
}

void Ask(Entry entry) { Asked().push_back(std::move(entry)); }

const std::vector<Entry>& Pending() { return Asked(); }

void WritePending() {
  for (const auto& [key, value] : Asked()) Engine::Prefs::SetInt(key, value);
  Forget();
}

void Forget() { Asked().clear(); }

}  // namespace Tarnvale::Scenes::DevelopmentStore
