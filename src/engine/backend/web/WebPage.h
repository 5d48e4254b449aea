// WebPage: what the web backend asks of the page around it, in one place (the other
// side is web/page.js, loaded before the program): the folder kept in the browser's
// IndexedDB, the language the browser is set to, the address's query, and the size of
// the page in CSS pixels with the device's pixel ratio.
#pragma once

#include <string>

namespace Engine::Web::WebPage {

// Mounts `folder` on IndexedDB and fills it with what was kept there, then calls
// `ready(arg)` from the browser's event loop (at once when IndexedDB cannot be had: the
// folder then lasts for the visit only, and the log says so).
void MountKeptFolder(const std::string& folder, void (*ready)(void*), void* arg);
// Writes the kept folder to IndexedDB. Returns at once; a write asked for while one is
// under way follows it, so the last change always lands.
void SyncKeptFolder();
// navigator.language ("it-IT"); empty when the browser does not say.
std::string BrowserLanguage();
// The value of `name` in the page address's query (?scene=FreeMode); empty when absent.
std::string QueryValue(const std::string& name);

}  // namespace Engine::Web::WebPage
