// KeptStore: the progress store of the web page. The store's file lives in a folder
// that the page keeps in the browser's IndexedDB (WebPage::MountKeptFolder); every change
// is written through to the file, as on the desktop, and then the folder to IndexedDB,
// so a star the child has seen survives a reload, a closed tab and a browser restart.
#pragma once

#include <functional>
#include <memory>

#include "engine/storage/Store.h"

namespace Engine::Web {

class KeptStore final : public Store {
 public:
  // `afterChange` runs after every change has reached `inner` (the page: writing the
  // kept folder to IndexedDB).
  KeptStore(std::shared_ptr<Store> inner, std::function<void()> afterChange);

  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;

 private:
  std::shared_ptr<Store> inner_;
  std::function<void()> afterChange_;
};

}  // namespace Engine::Web
