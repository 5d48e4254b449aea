// Upper-casing of UTF-8 text for the languages the app is shown in: Latin (with the
// Latin-1 and Latin Extended-A letters), Greek and Cyrillic. Other characters, and
// letters without a single upper-case form (such as the German sharp s), stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

std::string ToUpper(std::string_view utf8);
char32_t ToUpper(char32_t codePoint);

}  // namespace Engine
