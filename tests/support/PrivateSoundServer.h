// A PulseAudio server of the test's own, for as long as the object lives: its runtime
// folder, state, home and configuration in a temporary folder (no system configuration
// is read: -n, and -F names the test's own script), with two null outputs, "speaker"
// (the default) and "headphones" (whose form factor says so), and no other way in than
// its own socket. It is ended by its process id. pactl drives it as a user would.
#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/Programs.h"
#include "support/TempDir.h"

namespace TestSupport {

class PrivateSoundServer {
 public:
  static constexpr const char* kSpeaker = "speaker";
  static constexpr const char* kHeadphones = "headphones";

  static bool Installed() { return FindProgram("pulseaudio").has_value(); }

  PrivateSoundServer() {
    const auto runtime = dir_ / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(dir_ / "home");
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    socket_ = runtime / "native";
    const auto script =
        dir_.Write("server.pa", "load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string() +
                                    "\n"
                                    "load-module module-null-sink sink_name=" +
                                    kSpeaker +
                                    "\n"
                                    "load-module module-null-sink sink_name=" +
                                    kHeadphones +
                                    " sink_properties=device.form_factor=headphone\n"
                                    "set-default-sink " +
                                    kSpeaker + "\n");
    environment_ = {"XDG_RUNTIME_DIR=" + runtime.string(),
                    "PULSE_RUNTIME_PATH=" + runtime.string(),
                    "PULSE_STATE_PATH=" + (dir_ / "state").string(),
                    "HOME=" + (dir_ / "home").string(),
                    "XDG_CONFIG_HOME=" + (dir_ / "home" / ".config").string(),
                    "PULSE_SERVER=" + Address()};
    Start(script);
  }

  ~PrivateSoundServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  // True once the server answers on its socket.
  bool Ready() const { return ready_; }
  // What PULSE_SERVER names it by.
  std::string Address() const { return "unix:" + socket_.string(); }
  // What the server wrote, for a failure's message.
  std::string Log() const { return ReadWhole(dir_ / "server.log"); }

  // pactl with `args`; true when it succeeded. Its output goes to the pactl log.
  bool Pactl(const std::vector<std::string>& args) const {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, environment_, dir_ / "pactl.log") == 0;
  }
  std::string PactlLog() const { return ReadWhole(dir_ / "pactl.log"); }

 private:
  void Start(const std::filesystem::path& script) {
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=no", "--use-pid-file=no",
                  "--disable-shm=yes", "--log-target=stderr", "-F", script.string()},
                 environment_, dir_ / "server.log");
    // Bounded only so that a server that hangs does not hang the suite: a server that
    // starts answers within a fraction of a second, one that fails exits.
    for (int i = 0; pid_ > 0 && i < 200 && !ready_; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      ready_ = std::filesystem::exists(socket_) && Pactl({"info"});
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  TempDir dir_;
  std::filesystem::path socket_;
  std::vector<std::string> environment_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace TestSupport
