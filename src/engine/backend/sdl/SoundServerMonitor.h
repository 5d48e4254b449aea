// SoundServerMonitor: follows the default output of the desktop's sound server through
// libpulse (PulseAudio, or PipeWire through pipewire-pulse, which serves the same
// protocol): the output's volume, whether it is muted and whether it goes to headphones
// (HeadphoneOutput decides that from its ports and form factor). It reads the output
// once as it connects and again whenever the server reports a change of an output, a
// card (a jack sensing a plug) or the default output, on the server's thread of the
// threaded main loop.
//
// It never starts a server of its own: the app follows the one the user's session runs
// (or the one PULSE_SERVER names), or none.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace Engine::Sdl {

struct OutputReading {
  // The output's volume, 0 to 1: the loudest channel against the server's 100 %, so a
  // volume slider's value; an output turned up past 100 % reads 1.
  float level = 1.0f;
  bool muted = false;
  bool headphones = false;
  bool operator==(const OutputReading&) const = default;
};

class SoundServerMonitor {
 public:
  // Called on the server's thread with every reading, the same one again included; it
  // should only record what it is told.
  using Listener = std::function<void(const OutputReading&)>;

  // How long Connect waits for the server's first answer.
  static constexpr double kFirstReadingWait = 2.0;

  // Connects as `clientName` and waits (at most kFirstReadingWait) for the first reading,
  // which `listener` has heard by the time Connect returns unless the server was slow.
  // None when no server could be reached; `error` then says why.
  static std::unique_ptr<SoundServerMonitor> Connect(const std::string& clientName, Listener listener,
                                                     std::string& error);
  // Once it returns, the listener is not running and is never called again.
  ~SoundServerMonitor();
  SoundServerMonitor(const SoundServerMonitor&) = delete;
  SoundServerMonitor& operator=(const SoundServerMonitor&) = delete;

 private:
  enum class Phase { Connecting, Ready, Failed };

  explicit SoundServerMonitor(Listener listener);
  bool Start(const std::string& clientName, std::string& error);
  void Close();

  // The libpulse callbacks; they run on the server's thread with the main loop locked,
  // as does everything below.
  friend struct SoundServerCallbacks;
  void OnState();
  void Query();
  void QueryDone(std::optional<OutputReading> reading);

  Listener listener_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_time_event* firstWait_ = nullptr;
  Phase phase_ = Phase::Connecting;
  bool answered_ = false;  // the first query came back
  bool waitOver_ = false;
  // One query at a time; a change reported meanwhile asks again once it is back.
  bool querying_ = false;
  bool queryAgain_ = false;
  std::optional<OutputReading> pending_;
};

}  // namespace Engine::Sdl
