/*
 * Bridges C++ to the page's JavaScript. Small EM_JS functions do the work in the browser, and the
 * functions at the end wrap them in C++ types. Text comes back as a buffer allocated in the
 * program's heap, which Take copies and frees.
 */
#include "engine/backend/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace Engine::Web::WebPage {
namespace {

// EM_JS copies its parameters into JavaScript as they are written: a function pointer's
// type needs a name of one word.
using Ready = void (*)(void*);

// The page's side lives in web/page.js (Module.tarnvalePage).
EM_JS(void, JsMountKeptFolder, (const char* folder, Ready ready, void* arg), {
  Module.tarnvalePage.mountKeptFolder(
      UTF8ToString(folder), function() { dynCall("vi", ready, [arg]); });
});
EM_JS(int, JsOwnsKeptFolder, (), { return Module.tarnvalePage.ownsKeptFolder() ? 1 : 0; });
EM_JS(void, JsSyncKeptFolder, (), { Module.tarnvalePage.syncKeptFolder(); });
// The size counts UTF-8 bytes plus the closing zero: "it-IT" takes 5 + 1 = 6. The caller must free
// the result.
EM_JS(char*, JsBrowserLanguage, (), {
  var language = (typeof navigator != "undefined" && navigator.language) || "";
  var size = lengthBytesUTF8(language) + 1;
  var text = _malloc(size);
  stringToUTF8(language, text, size);
  return text;
});
// A missing name gives null, turned into "", so ?scene= and no scene at all look the same.
EM_JS(char*, JsQueryValue, (const char* name), {
  var value = "";
  if (typeof location != "undefined") value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

// The guard frees the buffer even if making the string throws; null gives an empty string.
std::string Take(char* text) {
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

void MountKeptFolder(const std::string& folder, void (*ready)(void*), void* arg) {
  JsMountKeptFolder(folder.c_str(), ready, arg);
}
bool OwnsKeptFolder() { return JsOwnsKeptFolder() != 0; }
void SyncKeptFolder() { JsSyncKeptFolder(); }
std::string BrowserLanguage() { return Take(JsBrowserLanguage()); }
std::string QueryValue(const std::string& name) { return Take(JsQueryValue(name.c_str())); }

}  // namespace Engine::Web::WebPage
