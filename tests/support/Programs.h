// Running programs from a test without a shell, so that no path or argument is ever
// read as shell words: finding one on PATH, starting it with settings added to the
// environment and its output in a file, and waiting for its exit code.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// Starts `args` (no shell: every argument is passed as it is) with `environment` over
// this process's ("NAME=value" sets NAME, a bare "NAME" removes it), its output and
// errors going to `log`; the process id, or -1.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                   const std::filesystem::path& log) {
  // The given settings replace the inherited ones of the same names: a program reads the
  // first of two.
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  auto named = [&](const std::string& entry) {
    for (const auto& e : environment)
      if (nameOf(e) == nameOf(entry)) return true;
    return false;
  };
  std::vector<std::string> env;
  for (const auto& e : environment)
    if (e.find('=') != std::string::npos) env.push_back(e);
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

}  // namespace TestSupport
