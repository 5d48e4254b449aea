// A PulseAudio server of the test's own, for as long as the object lives: its runtime
// folder, state, home and configuration in a temporary folder (no system configuration
// is read: -n, and -F names the test's own script), with two null outputs, "speaker"
// (the default) and "headphones" (whose form factor says so), and no other way in than
// its own socket. It is ended by its process id. pactl drives it as a user would.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace TestSupport {

// The program's path on PATH; none when it is not installed.
inline std::optional<std::filesystem::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const auto candidate = std::filesystem::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Starts `args` (no shell: every argument is passed as it is) with `environment`
// ("NAME=value") over this process's, its output and errors going to `log`; the process id, or -1.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::filesystem::path& log) {
  // The given settings replace the inherited ones of the same names: a program reads the
  // first of two.
  auto named = [&](const std::string& entry) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    for (const auto& e : environment)
      if (e.compare(0, name.size(), name) == 0) return true;
    return false;
  };
  std::vector<std::string> env = environment;
  for (char** e = environ; *e; ++e)
    if (!named(*e)) env.emplace_back(*e);
  std::vector<std::string> words = args;
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (auto& a : words) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Runs `args` as Spawn does and waits for it; the exit code, or -1.
inline int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                      const std::filesystem::path& log) {
  const pid_t pid = Spawn(args, environment, log);
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
