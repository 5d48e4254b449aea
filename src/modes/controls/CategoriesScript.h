// The category tabs: which group of action blocks is shown, and the notice when the child
// picks another one.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class CategoriesScript : public AbstractSingletonScript<CategoriesScript> {
 public:
  enum class Category : std::int32_t { Movements = 0, Engines = 1, Actions = 2, Reactions = 3, None = 4 };

  static inline Engine::StaticEvent<Category> Selected;

  Category CurrentCategory() const { return currentCategory_; }

 private:
  Category currentCategory_ = Category::Movements;
};

}  // namespace Tarnvale
