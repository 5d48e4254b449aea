/*
 * Forwards static calls to the one store currently installed, held in a resettable state object.
 * That state starts with a null store and Install never leaves the pointer empty, so the
 * forwarding methods use it without a check.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/MemoryStore.h"

namespace Engine {
namespace {

// Where no platform keeps files: the values last until the run ends, and the log says
// so once, so that progress that is not kept does not pass unnoticed.
class NullStore final : public MemoryStore {
 public:
  // This override and the ones below report first and then act as the plain memory store. Keys is
  // not overridden, so listing the keys reports nothing.
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override {
    unkept_.Say();
    return MemoryStore::GetInt(key, defaultValue);
  }
  void SetInt(const std::string& key, std::int32_t value) override {
    unkept_.Say();
    MemoryStore::SetInt(key, value);
  }
  bool HasKey(const std::string& key) const override {
    unkept_.Say();
    return MemoryStore::HasKey(key);
  }
  void DeleteKey(const std::string& key) override {
    unkept_.Say();
    MemoryStore::DeleteKey(key);
  }
  void DeleteAll() override {
    unkept_.Say();
    MemoryStore::DeleteAll();
  }

 private:
  Log::Once unkept_{"No store installed: progress is kept in memory only."};
};

struct State {
  std::shared_ptr<Store> store = std::make_shared<NullStore>();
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

// The reference does not keep the store alive: after Install or a reset it may dangle unless
// someone else shares ownership, so fetch it again instead of holding it.
Store& Prefs::CurrentStore() { return *S().store; }

void Prefs::Install(std::shared_ptr<Store> store) {
  // Values in the previous store are not carried over to the new one.
  S().store = store ? std::move(store) : std::make_shared<NullStore>();
}

}  // namespace Engine
