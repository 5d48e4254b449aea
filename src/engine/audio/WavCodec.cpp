/*
 * Converts between WAV bytes and an AudioClip. Decode walks the chunks once, remembering the
 * format, data and fact chunks in whatever order they come, and only then checks the format and
 * picks a path. PCM samples are copied out directly; IMA ADPCM goes through DecodeIma, which runs
 * one ImaChannel per channel and restarts it at each block. Encode writes one fixed layout, a
 * 44-byte header followed by the samples.
 */
#include "engine/audio/WavCodec.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatImaAdpcm = 0x11;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Reads little-endian: bytes 44 AC 00 00 give 44100. The cast through unsigned char keeps a byte
// of 0x80 or more from sign-extending over the higher ones. The caller must have checked that four
// bytes exist at `at`.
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
  // IMA ADPCM: the samples of a whole block, 0 when the format chunk leaves it out.
  std::uint16_t samplesPerBlock = 0;
};

// IMA ADPCM: each 4-bit code moves the prediction by a fraction of the current step and
// moves the step along the table.
constexpr int kImaIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kImaStepTable[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Decoder state of one channel. The index must already be within 0 to 88 when Next is called,
// because the table is read before the index is clamped.
struct ImaChannel {
  int predictor = 0;
  int index = 0;

  // Bits 0 to 2 add fractions of the step and bit 3 is the sign. From predictor 0 and index 0 the
  // step is 7, so code 5 gives 0 + 7 + 1 = 8 and moves the index to 4.
  std::int16_t Next(unsigned code) {
    const int step = kImaStepTable[index];
    int delta = step >> 3;
    if (code & 4) delta += step;
    if (code & 2) delta += step >> 1;
    if (code & 1) delta += step >> 2;
    predictor += (code & 8) ? -delta : delta;
    // Saturates, since a value beyond 16 bits would wrap to the opposite sign in the cast below
    // and also carry into later samples.
    if (predictor > 32767) predictor = 32767;
    if (predictor < -32768) predictor = -32768;
    index += kImaIndexTable[code & 15];
    if (index < 0) index = 0;
    if (index > 88) index = 88;
    return static_cast<std::int16_t>(predictor);
  }
};

// The blocks of `data` as the WAV layout has them: per channel a header (the first
// sample, the step index, a zero byte), then for each channel in turn four bytes of
// codes (eight samples, low nibble first). The last block may be short; `frames` (from
// the "fact" chunk, when there is one) cuts the padding of its last byte off.
template <class Fail>
std::vector<std::int16_t> DecodeIma(std::string_view data, const Format& f, std::optional<std::uint32_t> frames,
                                    Fail fail) {
  const std::size_t channels = f.channels;
  // A group of codes takes four bytes per channel, just as the headers do, so this one size serves
  // for both.
  const std::size_t header = 4 * channels;
  // Requires at least one whole group of codes after the headers. It also refuses a block size of
  // 0, with which the loop over the blocks would never advance.
  if (f.blockAlign <= header || (f.blockAlign - header) % header != 0) throw fail("inconsistent block size");
  // Two codes per byte, plus the sample in the header: stereo blocks of 1024 bytes hold (1024 - 8)
  // * 2 / 2 + 1 = 1017 frames.
  const std::size_t perBlock = (f.blockAlign - header) * 2 / channels + 1;
  if (f.samplesPerBlock != 0 && f.samplesPerBlock != perBlock) throw fail("inconsistent samples per block");
  std::vector<std::int16_t> samples;
  samples.reserve((data.size() / f.blockAlign + 1) * perBlock * channels);
  for (std::size_t at = 0; at < data.size(); at += f.blockAlign) {
    const std::string_view block = data.substr(at, f.blockAlign);
    if (block.size() < header || (block.size() - header) % header != 0)
      throw fail("truncated (data ends inside a block)");
    // Two entries are enough because Decode admits only mono and stereo. Each block sets predictor
    // and index from its own header, so nothing carries over from the block before.
    ImaChannel state[2];
    for (std::size_t c = 0; c < channels; ++c) {
      // The cast restores the sign: U16 returns 65535 for a stored -1.
      state[c].predictor = static_cast<std::int16_t>(U16(block, 4 * c));
      state[c].index = static_cast<unsigned char>(block[4 * c + 2]);
      if (state[c].index > 88) throw fail("step index " + std::to_string(state[c].index) + " out of range");
      samples.push_back(static_cast<std::int16_t>(state[c].predictor));
    }
    // Eight frames at a time, each channel's four bytes after the other's.
    for (std::size_t group = header; group < block.size(); group += header) {
      const std::size_t first = samples.size();
      samples.resize(first + 8 * channels);
      for (std::size_t c = 0; c < channels; ++c) {
        for (std::size_t i = 0; i < 8; ++i) {
          const auto byte = static_cast<unsigned char>(block[group + 4 * c + i / 2]);
          // Each byte holds two codes. In stereo, channel 1 with i = 3 takes the high nibble of
          // the byte at group + 5 and writes to first + 7.
          samples[first + i * channels + c] = state[c].Next(i % 2 ? byte >> 4 : byte & 15);
        }
      }
    }
  }
  if (frames) {
    // Checked first because resize would otherwise lengthen the clip with zero samples.
    if (*frames > samples.size() / channels) throw fail("truncated (fewer samples than the fact chunk says)");
    samples.resize(*frames * channels);
  }
  return samples;
}

}  // namespace

AudioClip WavCodec::Decode(std::string_view bytes, const std::string& name) {
  auto fail = [&](const std::string& why) { return WavError("WAV <" + name + ">: " + why); };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw fail("not a RIFF/WAVE file");

  std::optional<Format> format;
  std::optional<std::string_view> data;
  std::optional<std::uint32_t> frames;
  std::size_t at = 12;
  // A tail of fewer than 8 bytes cannot hold a chunk header and is ignored.
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    // Subtracting cannot underflow, as the loop condition puts body within the file, whereas body
    // + size could overflow where std::size_t has 32 bits.
    if (size > bytes.size() - body) throw fail("truncated (chunk '" + std::string(id) + "' runs past the end)");
    if (id == "fmt ") {
      if (size < 16) throw fail("format chunk too short");
      Format f{U16(bytes, body), U16(bytes, body + 2), U32(bytes, body + 4), U16(bytes, body + 12),
               U16(bytes, body + 14)};
      if (f.tag == kFormatExtensible && size >= 40) f.tag = U16(bytes, body + 24);  // the sub-format's tag
      // The field is read only if the chunk is long enough and its extension, whose size is at
      // body + 16, covers it. Otherwise it stays 0 and DecodeIma skips the comparison.
      if (f.tag == kFormatImaAdpcm && size >= 20 && U16(bytes, body + 16) >= 2)
        f.samplesPerBlock = U16(bytes, body + 18);
      // A repeated chunk replaces the earlier one, here as well as for fact and data.
      format = f;
    } else if (id == "fact" && size >= 4) {
      frames = U32(bytes, body);
    } else if (id == "data") {
      data = bytes.substr(body, size);
    }
    // The pad byte is not part of size: a 5-byte body moves on by 6. After an odd last chunk
    // without padding, `at` lands one past the end, which just ends the loop.
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!format) throw fail("no format chunk");
  if (format->tag == kFormatImaAdpcm) {
    if (format->bits != 4) throw fail(std::to_string(format->bits) + "-bit IMA ADPCM; only 4-bit is supported");
    if (format->channels != 1 && format->channels != 2)
      throw fail(std::to_string(format->channels) + " channels; only mono and stereo are supported");
    // The upper limit also ensures that the rate fits the int it is cast to.
    if (format->rate == 0 || format->rate > 1'000'000) throw fail("sample rate " + std::to_string(format->rate));
    if (!data) throw fail("truncated (no data chunk)");
    return AudioClip(name, format->channels, static_cast<int>(format->rate), DecodeIma(*data, *format, frames, fail));
  }
  if (format->tag != kFormatPcm)
    throw fail("not PCM (format tag " + std::to_string(format->tag) +
               "); only 16-bit PCM and 4-bit IMA ADPCM are supported");
  if (format->bits != 16) throw fail(std::to_string(format->bits) + "-bit samples; only 16-bit PCM is supported");
  if (format->channels != 1 && format->channels != 2)
    throw fail(std::to_string(format->channels) + " channels; only mono and stereo are supported");
  if (format->rate == 0 || format->rate > 1'000'000) throw fail("sample rate " + std::to_string(format->rate));
  if (format->blockAlign != format->channels * 2) throw fail("inconsistent block size");
  if (!data) throw fail("truncated (no data chunk)");
  // blockAlign is 2 or 4 by now, so whole frames also mean an even byte count, and halving it
  // below loses nothing.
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
  // Counts what follows this field, the 44 header bytes less the first 8, plus the data: 100 mono
  // samples take 200 bytes, giving 236.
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
  // Two bytes per sample keep this even, so no pad byte is needed after the data.
  PutU32(out, dataSize);
  for (std::int16_t s : clip.Samples()) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace Engine
