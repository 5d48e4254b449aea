// ReportFeed: what the running app tells the report. It listens to the log, to scene
// changes, to the popup panels' open and close events and to the milestones, reads the
// headless loudspeaker's record for the clips that started, and moves the report's
// frame on at the end of every frame. Make it after the harness (whose reset drops every
// subscription) and drop it before.
//
// Lines come in the order things happened: a listener writes its line as it is called,
// and every line is preceded by the clips that started before it, so a signal shows
// after the log line that announced it and before what followed it.
#pragma once

#include <cstddef>
#include <string>

#include "app/script/Report.h"
#include "engine/core/Event.h"

namespace Tarnvale::Scripting {

class ReportFeed {
 public:
  explicit ReportFeed(Report& report);
  ~ReportFeed();
  ReportFeed(const ReportFeed&) = delete;
  ReportFeed& operator=(const ReportFeed&) = delete;

  // A command of the script that is about to take effect.
  void Input(const std::string& command);
  // The clips started since the last look, then the end line with the store.
  void End();

 private:
  void CatchUpOnSounds();
  void EndFrame();
  template <class Panel>
  void WatchPanel(Engine::StaticEvent<>& open, Engine::StaticEvent<>& close);

  Report& report_;
  std::size_t soundsSeen_ = 0;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::Scripting
