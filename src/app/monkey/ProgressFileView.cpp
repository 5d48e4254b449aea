/*
 * Compares the file's stamp with the last one seen and decodes the file again only when they
 * differ.
 */
#include "app/monkey/ProgressFileView.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/storage/StoreFormat.h"

namespace Tarnvale::Monkey {

ProgressFileView::ProgressFileView(std::filesystem::path file) : file_(std::move(file)) {}

const std::optional<Engine::MemoryStore::Entries>& ProgressFileView::Entries() {
  struct stat st {};
  const bool there = ::stat(file_.c_str(), &st) == 0;
  const Stamp stamp = there ? Stamp{st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec} : Stamp{};
  // With no file on the first call, the stamp equals the default stamp_; read_ still forces the
  // pass that sets entries_ to an empty set, not to none, which means undecodable.
  if (!read_ || stamp != stamp_) {
    read_ = true;
    stamp_ = stamp;
    ++reads_;
    entries_ = there ? Decode() : std::optional<Engine::MemoryStore::Entries>(Engine::MemoryStore::Entries{});
  }
  return entries_;
}

std::optional<Engine::MemoryStore::Entries> ProgressFileView::Decode() const {
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Engine::StoreFormat::Decode(bytes.str());
}

}  // namespace Tarnvale::Monkey
