// Reads a PCM WAV file strictly: every header field must agree with the others and with
// the size of the file, so a malformed file is reported rather than half read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TestSupport {

// Holds the outcome of one read. Check error first: a failed read keeps whatever header fields
// were parsed before the fault, while samples stays empty.
struct WavFile {
  int format = 0;  // 1 is integer PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<float> samples;  // the first channel, in -1..1 (16-bit files only)
  std::string error;           // empty when the file is well-formed

  // Since samples keeps one value per frame whatever the channel count, its size divided by the
  // rate is the duration. A failed read gives 0.
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }

  static WavFile Read(const std::filesystem::path& path) {
    WavFile wav;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // WAV numbers are little-endian. These helpers do no bounds check, so each use must follow a
    // check that the bytes exist.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    auto tag = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };

    if (bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") return wav.Fail("not a RIFF/WAVE file");
    // The RIFF size leaves out the 8 bytes of tag and size before it, so a 1044-byte file must
    // state 1036.
    if (u32(4) != bytes.size() - 8) return wav.Fail("RIFF size does not match the file size");
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
      const std::string id = tag(at);
      const std::uint32_t size = u32(at + 4);
      const std::size_t body = at + 8;
      if (body + size > bytes.size()) return wav.Fail("chunk '" + id + "' runs past the end");
      if (id == "fmt ") {
        if (size < 16) return wav.Fail("format chunk too short");
        wav.format = static_cast<int>(u16(body));
        wav.channels = static_cast<int>(u16(body + 2));
        wav.sampleRate = static_cast<int>(u32(body + 4));
        const std::uint32_t byteRate = u32(body + 8);
        const std::uint32_t blockAlign = u16(body + 12);
        wav.bitsPerSample = static_cast<int>(u16(body + 14));
        if (wav.channels < 1 || wav.sampleRate < 1) return wav.Fail("no channels or no sample rate");
        // For example, 2 channels of 16 bits need a block of 2 * 16 / 8 = 4 bytes, and at 44100 Hz
        // a byte rate of 176400.
        if (blockAlign != static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8))
          return wav.Fail("block alignment does not match channels and sample size");
        if (byteRate != blockAlign * static_cast<std::uint32_t>(wav.sampleRate))
          return wav.Fail("byte rate does not match sample rate and block alignment");
        haveFormat = true;
      } else if (id == "data") {
        // The frame size below comes from the format chunk, so that chunk has to be read first.
        if (!haveFormat) return wav.Fail("data before format");
        if (wav.format != 1 || wav.bitsPerSample != 16) return wav.Fail("not 16-bit integer PCM");
        const std::size_t frame = 2 * static_cast<std::size_t>(wav.channels);
        if (size % frame != 0) return wav.Fail("data is not a whole number of frames");
        // Stepping a whole frame at a time keeps the first channel only. Dividing by 32768 maps
        // -32768 to exactly -1 and 32767 to just under 1.
        for (std::size_t f = body; f < body + size; f += frame)
          wav.samples.push_back(static_cast<float>(static_cast<std::int16_t>(u16(f))) / 32768.0f);
        return wav;
      }
      // Chunks are padded to an even length and the pad byte is not counted in size, so a 5-byte
      // body moves on by 6.
      at = body + size + (size & 1);
    }
    return wav.Fail("no data chunk");
  }

 private:
  WavFile& Fail(const std::string& why) {
    error = why;
    return *this;
  }
};

}  // namespace TestSupport
