#include "engine/storage/Prefs.h"

#include "engine/core/Statics.h"
#include "engine/storage/MemoryStore.h"

namespace Engine {
namespace {

struct State {
  std::shared_ptr<Store> store = std::make_shared<MemoryStore>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t defaultValue) {
  return S().store->GetInt(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, std::int32_t value) { S().store->SetInt(key, value); }
bool Prefs::HasKey(const std::string& key) { return S().store->HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { S().store->DeleteKey(key); }
void Prefs::DeleteAll() { S().store->DeleteAll(); }
std::vector<std::string> Prefs::Keys() { return S().store->Keys(); }

Store& Prefs::CurrentStore() { return *S().store; }

void Prefs::Install(std::shared_ptr<Store> store) {
  S().store = store ? std::move(store) : std::make_shared<MemoryStore>();
}

}  // namespace Engine
