/*
 * Passes each call to the inner store and follows those that change it with the callback.
 */
#include "engine/backend/web/KeptStore.h"

#include <utility>

namespace Engine::Web {

KeptStore::KeptStore(std::shared_ptr<Store> inner, std::function<void()> afterChange)
    : inner_(std::move(inner)), afterChange_(std::move(afterChange)) {}

std::int32_t KeptStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  return inner_->GetInt(key, defaultValue);
}

void KeptStore::SetInt(const std::string& key, std::int32_t value) {
  inner_->SetInt(key, value);
  // Runs even when the value is unchanged, but not when the inner store throws. The callback must
  // be set, since calling an empty std::function throws.
  afterChange_();
}

bool KeptStore::HasKey(const std::string& key) const { return inner_->HasKey(key); }

void KeptStore::DeleteKey(const std::string& key) {
  inner_->DeleteKey(key);
  afterChange_();
}

void KeptStore::DeleteAll() {
  inner_->DeleteAll();
  afterChange_();
}

std::vector<std::string> KeptStore::Keys() const { return inner_->Keys(); }

}  // namespace Engine::Web
