// WebPage: what the web backend asks of the page around it, in one place (the other
// side is web/page.js, loaded before the program): the folder kept in the browser's
// IndexedDB, the language the browser is set to, the address's query, and the size of
// the page in CSS pixels with the device's pixel ratio.
#pragma once

#include <string>

namespace Engine::Web::WebPage {

// Takes the page's lock on what it keeps (one tab of the page at a time holds it, for
// the life of the tab), mounts `folder` on IndexedDB and fills it with what was kept
// there, then calls `ready(arg)` from the browser's event loop (at once when IndexedDB
// cannot be had: the folder then lasts for the visit only, and the log says so).
void MountKeptFolder(const std::string& folder, void (*ready)(void*), void* arg);
// After the mount: whether this tab holds the lock. False while another tab of the page
// holds it; true also where the browser has no locks to take.
bool OwnsKeptFolder();
// Writes the kept folder to IndexedDB. Returns at once; a write asked for while one is
// under way follows it, so the last change always lands. Writes nothing in a tab that
// does not own the folder.
void SyncKeptFolder();
// navigator.language ("it-IT"); empty when the browser does not say.
std::string BrowserLanguage();
// The value of `name` in the page address's query (?scene=FreeMode); empty when absent.
std::string QueryValue(const std::string& name);

}  // namespace Engine::Web::WebPage
