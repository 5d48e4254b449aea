/*
 * Takes the part after the last "::" that precedes any "<", so A::B<C::D> gives B<C::D>.
 */
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = Engine::TypeName(type);
  const auto template_start = name.find('<');
  const auto cut = name.rfind("::", template_start);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Tarnvale
