#include "engine/audio/WavCodec.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t U32(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i])); };
  return static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

}  // namespace

AudioClip WavCodec::Decode(std::string_view bytes, const std::string& name) {
  auto fail = [&](const std::string& why) { return WavError("WAV <" + name + ">: " + why); };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw fail("not a RIFF/WAVE file");

  std::optional<Format> format;
  std::optional<std::string_view> data;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    if (size > bytes.size() - body) throw fail("truncated (chunk '" + std::string(id) + "' runs past the end)");
    if (id == "fmt ") {
      if (size < 16) throw fail("format chunk too short");
      Format f{U16(bytes, body), U16(bytes, body + 2), U32(bytes, body + 4), U16(bytes, body + 12),
               U16(bytes, body + 14)};
      if (f.tag == kFormatExtensible && size >= 40) f.tag = U16(bytes, body + 24);  // the sub-format's tag
      format = f;
    } else if (id == "data") {
      data = bytes.substr(body, size);
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!format) throw fail("no format chunk");
  if (format->tag != kFormatPcm)
    throw fail("not PCM (format tag " + std::to_string(format->tag) + "); only 16-bit PCM is supported");
  if (format->bits != 16) throw fail(std::to_string(format->bits) + "-bit samples; only 16-bit PCM is supported");
  if (format->channels != 1 && format->channels != 2)
    throw fail(std::to_string(format->channels) + " channels; only mono and stereo are supported");
  if (format->rate == 0 || format->rate > 1'000'000) throw fail("sample rate " + std::to_string(format->rate));
  if (format->blockAlign != format->channels * 2) throw fail("inconsistent block size");
  if (!data) throw fail("truncated (no data chunk)");
  if (data->size() % format->blockAlign != 0) throw fail("truncated (data ends inside a frame)");

  std::vector<std::int16_t> samples(data->size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(U16(*data, 2 * i));
  return AudioClip(name, format->channels, static_cast<int>(format->rate), std::move(samples));
}

std::string WavCodec::Encode(const AudioClip& clip) {
  const auto channels = static_cast<std::uint16_t>(clip.Channels());
  const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  const auto dataSize = static_cast<std::uint32_t>(clip.Samples().size() * 2);
  std::string out;
  out.reserve(44 + dataSize);
  out += "RIFF";
  PutU32(out, 36 + dataSize);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, static_cast<std::uint16_t>(channels * 2));
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataSize);
  for (std::int16_t s : clip.Samples()) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace Engine
