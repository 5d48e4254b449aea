#include "engine/backend/sdl/Screenshot.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Engine::Sdl {
namespace {

// An SDL stream that gathers what is written to it in memory. SDL's file stream says
// neither when a write falls short nor when closing the file fails, so a PNG cut off by
// a full disk would pass for written; the bytes are written out here instead, where each
// failure shows.
struct MemoryStream {
  std::vector<unsigned char> bytes;
  std::size_t at = 0;

  static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& s = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at) : Size(rw);
    if (base + offset < 0) return SDL_SetError("Seek before the start of the picture");
    s.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(s.at);
  }
  static std::size_t Read(SDL_RWops* /*rw*/, void* /*to*/, std::size_t /*size*/, std::size_t /*count*/) { return 0; }
  static std::size_t Write(SDL_RWops* rw, const void* from, std::size_t size, std::size_t count) {
    MemoryStream& s = Of(rw);
    const std::size_t length = size * count;
    if (s.at + length > s.bytes.size()) s.bytes.resize(s.at + length);
    if (length > 0) std::memcpy(s.bytes.data() + s.at, from, length);
    s.at += length;
    return count;
  }
  static int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

std::vector<unsigned char> EncodePng(SDL_Surface* surface) {
  MemoryStream stream;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) throw std::runtime_error(std::string("Cannot make a PNG of the screen: ") + SDL_GetError());
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = MemoryStream::Size;
  rw->seek = MemoryStream::Seek;
  rw->read = MemoryStream::Read;
  rw->write = MemoryStream::Write;
  rw->close = MemoryStream::Close;
  rw->hidden.unknown.data1 = &stream;
  const int result = IMG_SavePNG_RW(surface, rw, 0);
  SDL_FreeRW(rw);
  if (result != 0) throw std::runtime_error(std::string("Cannot make a PNG of the screen: ") + IMG_GetError());
  return std::move(stream.bytes);
}

// Every byte, or an error number: of the open, of a write, or of the close, which is
// where some file systems report the lack of space.
int WriteAll(const std::string& file, const std::vector<unsigned char>& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  std::size_t done = 0;
  while (done < bytes.size() && error == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      error = EIO;
    else if (errno != EINTR)
      error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

SurfaceHandle Screenshot::Read(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
    throw std::runtime_error(std::string("Cannot read the screen size: ") + SDL_GetError());
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(std::string("Cannot make a picture of the screen: ") + SDL_GetError());
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
    throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
  return surface;
}

void Screenshot::SavePng(SDL_Renderer* renderer, const std::string& file) {
  SurfaceHandle surface = Read(renderer);
  const std::vector<unsigned char> png = EncodePng(surface.get());
  if (const int error = WriteAll(file, png); error != 0) {
    // Half a picture is no picture: a file cut off is taken away (a device such as
    // /dev/full is left alone).
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    throw std::runtime_error("Cannot write the screenshot " + file + ": " + std::strerror(error));
  }
}

}  // namespace Engine::Sdl
