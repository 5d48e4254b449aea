#include "shell/AbstractSingletonScript.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarnvale {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto template_start = name.find('<');
  const auto cut = name.rfind("::", template_start);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Tarnvale
