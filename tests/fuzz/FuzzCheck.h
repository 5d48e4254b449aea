// What the fuzz targets share: a broken promise stops the run with a message and an
// abort, which libFuzzer takes for a crash and keeps the input of; and a scratch folder
// for the targets that read through files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Fuzz {

inline void Require(bool holds, const std::string& promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise.c_str());
  std::abort();
}

// A folder of the run's own, memory-backed where the system has it (a target writes a
// file for every input), removed when the run ends well; a crash leaves it for a look.
class Scratch {
 public:
  explicit Scratch(const std::string& name) {
    std::filesystem::path base = "/dev/shm";
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
      base = std::filesystem::temp_directory_path();
    folder_ = base / ("tarnvale-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace Fuzz
