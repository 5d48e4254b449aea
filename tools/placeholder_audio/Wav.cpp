/*
 * Writes a clip front to back as a 44-byte header followed by one 16-bit value per sample, with
 * Put16 and Put32 fixing the byte order of the numbers.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace PlaceholderAudio {

namespace {

// WAV is little-endian whatever the machine is.
void Put16(std::ofstream& out, std::uint32_t value) {
  const char bytes[] = {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t value) {
  // The low half goes first, matching the byte order inside Put16.
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Clip& clip) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());

  const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(clip.Size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the data chunk's
  // header, plus the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);        // size of the format chunk
  Put16(out, 1);         // integer PCM
  Put16(out, 1);         // mono
  Put32(out, rate);      // frames per second
  Put32(out, rate * 2);  // bytes per second
  Put16(out, 2);         // bytes per frame
  Put16(out, 16);        // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float sample : clip.Samples()) {
    // Clamping keeps louder samples from wrapping to the opposite sign; 1.0 becomes 32767 and -1.0
    // becomes -32767.
    const long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    // Going through uint16_t keeps the two's complement bits without sign extension: -1 is passed
    // as 0xffff.
    Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace PlaceholderAudio
