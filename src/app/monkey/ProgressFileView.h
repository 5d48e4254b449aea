// ProgressFileView: what the progress file on disk holds, decoded as a fresh start of
// the app would read it. It reads the file again only when the file itself changed (its
// inode, size or modification time: the store replaces it by a rename on every write),
// so that it can be asked after every frame.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "engine/storage/MemoryStore.h"

namespace Tarnvale::Monkey {

class ProgressFileView {
 public:
  explicit ProgressFileView(std::filesystem::path file);

  // The entries; none when the file is there but does not decode, empty when there is
  // no file.
  const std::optional<Engine::MemoryStore::Entries>& Entries();
  // How many times the file was read.
  int Reads() const { return reads_; }

 private:
  struct Stamp {
    ino_t inode = 0;
    off_t size = -1;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };

  std::optional<Engine::MemoryStore::Entries> Decode() const;

  std::filesystem::path file_;
  bool read_ = false;
  Stamp stamp_;
  std::optional<Engine::MemoryStore::Entries> entries_;
  int reads_ = 0;
};

}  // namespace Tarnvale::Monkey
