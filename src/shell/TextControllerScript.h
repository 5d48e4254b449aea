// Resolves text keys ("G01", "PU11") to the texts of the current language. Each key is a
// text resource of its own, <prefix>/text/<key>, loaded on first use and kept for the
// life of the controller (one scene). A key without a resource raises
// "Text <key> not found.".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/TextAsset.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class TextControllerScript : public AbstractSingletonScript<TextControllerScript> {
 public:
  // The texts loaded so far, by resource name.
  std::map<std::string, std::shared_ptr<const Engine::TextAsset>> textContents;
  std::string resourcesPath = "text";
  // True: texts come from the language's folder; false: from the unprefixed one.
  bool localize = true;

  std::string GetTextFromName(const std::string& name);
};

}  // namespace Tarnvale
