// Start-up as the child waits for it: the desktop program started as a new process,
// from its launch to the first frame on the screen (the program draws it, writes it to
// a PNG file with --screenshot and --after 0, and says so on its log), then its exit.
// The benchmark's time is launch to first frame; `to_exit_ms` is the whole run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  double toFirstFrame = 0;  // seconds; 0 when the program never said it drew one
  double toExit = 0;
  int status = -1;
};

// Starts the program and reads its log until the line that tells of the written frame.
Run Launch(const std::vector<std::string>& args) {
  Run run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string log;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    log.append(buffer, static_cast<std::size_t>(n));
    if (run.toFirstFrame == 0 && log.find("Screenshot written to") != std::string::npos)
      run.toFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
  }
  close(out[0]);
  waitpid(pid, &run.status, 0);
  run.toExit = std::chrono::duration<double>(Clock::now() - start).count();
  return run;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  const fs::path shot = fs::temp_directory_path() / ("tarnvale-start-up-" + std::to_string(getpid()) + ".png");
  const std::vector<std::string> args{TARNVALE_DESKTOP_APP, "--offscreen", "--size", "1920x1080", "--after", "0",
                                      "--screenshot",       shot.string()};
  double toExit = 0;
  for (auto _ : state) {
    const Run run = Launch(args);
    if (run.toFirstFrame == 0 || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
      state.SkipWithError("the program did not draw and write its first frame");
      break;
    }
    state.SetIterationTime(run.toFirstFrame);
    toExit += run.toExit;
  }
  fs::remove(shot);
  if (state.iterations() > 0) state.counters["to_exit_ms"] = toExit * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
