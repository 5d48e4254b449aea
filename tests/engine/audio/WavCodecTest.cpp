#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/audio/WavCodec.h"

using Engine::AudioClip;
using Engine::WavCodec;
using Engine::WavError;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Builds a WAV file field by field, so that each test can spoil exactly one thing.
struct WavBuilder {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::int32_t blockAlign = -1;  // -1: channels × bytes per sample
  std::vector<std::int16_t> samples{100, -200, 300, -400};
  std::string extraChunk;  // placed between "fmt " and "data"
  bool withFormat = true;
  bool withData = true;
  int dataSizeDelta = 0;  // declared size minus the real one

  static void U32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  }
  static void U16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
  }
  std::string Build() const {
    std::string body = "WAVE";
    if (withFormat) {
      body += "fmt ";
      U32(body, 16);
      U16(body, formatTag);
      U16(body, channels);
      U32(body, rate);
      auto align = static_cast<std::uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
      U32(body, rate * align);
      U16(body, align);
      U16(body, bits);
    }
    body += extraChunk;
    if (withData) {
      body += "data";
      U32(body, static_cast<std::uint32_t>(static_cast<int>(samples.size() * 2) + dataSizeDelta));
      for (auto s : samples) U16(body, static_cast<std::uint16_t>(s));
    }
    std::string file = "RIFF";
    U32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
  }
};

TEST(WavCodecTest, ReadsMonoAndStereoPcmAtAnyRate) {
  WavBuilder mono;
  AudioClip a = WavCodec::Decode(mono.Build(), "quorlypcm01");
  EXPECT_EQ(a.Name(), "quorlypcm01");
  EXPECT_EQ(a.Channels(), 1);
  EXPECT_EQ(a.SampleRate(), 22050);
  EXPECT_THAT(a.Samples(), ElementsAre(100, -200, 300, -400));
  EXPECT_EQ(a.Frames(), 4);

  WavBuilder stereo;
  stereo.channels = 2;
  stereo.rate = 8000;
  // An odd-sized chunk the reader does not know, with its pad byte, before the data.
  stereo.extraChunk = std::string(
      "LIST\x03\x00\x00\x00"
      "abc\x00",
      12);
  AudioClip b = WavCodec::Decode(stereo.Build(), "stereo");
  EXPECT_EQ(b.Channels(), 2);
  EXPECT_EQ(b.Frames(), 2);
  EXPECT_DOUBLE_EQ(b.Length(), 2.0 / 8000);
  EXPECT_THAT(b.Samples(), ElementsAre(100, -200, 300, -400));
}

TEST(WavCodecTest, EncodedClipReadsBackTheSame) {
  AudioClip clip("tone", 2, 44100, {0, 1, -1, 32767, -32768, 12345});
  AudioClip back = WavCodec::Decode(WavCodec::Encode(clip), "tone");
  EXPECT_EQ(back.Channels(), 2);
  EXPECT_EQ(back.SampleRate(), 44100);
  EXPECT_EQ(back.Samples(), clip.Samples());
}

struct BadCase {
  const char* what;
  std::function<std::string()> bytes;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class WavRefusalTest : public testing::TestWithParam<BadCase> {};

TEST_P(WavRefusalTest, RefusesWithAClearMessage) {
  const auto& c = GetParam();
  try {
    WavCodec::Decode(c.bytes(), "clip");
    FAIL() << c.what << " was accepted";
  } catch (const WavError& e) {
    EXPECT_THAT(e.what(), HasSubstr("WAV <clip>"));
    EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.what;
  }
}

template <class F>
std::function<std::string()> With(F change) {
  return [change] {
    WavBuilder b;
    change(b);
    return b.Build();
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavRefusalTest,
    testing::Values(
        BadCase{"empty", [] { return std::string(); }, "not a RIFF/WAVE file"},
        BadCase{"other file", [] { return std::string("\x89PNG\r\n\x1a\n........", 16); }, "not a RIFF/WAVE file"},
        BadCase{"header cut short", [] { return WavBuilder{}.Build().substr(0, 30); }, "truncated"},
        BadCase{"data cut short", [] { return WavBuilder{}.Build().substr(0, 50); }, "truncated"},
        BadCase{"data size past the end", With([](WavBuilder& b) { b.dataSizeDelta = 2; }), "truncated"},
        BadCase{"data ends inside a frame", With([](WavBuilder& b) {
                  b.channels = 2;
                  b.samples = {1, 2, 3};
                }),
                "inside a frame"},
        BadCase{"no data chunk", With([](WavBuilder& b) { b.withData = false; }), "no data chunk"},
        BadCase{"no format chunk", With([](WavBuilder& b) { b.withFormat = false; }), "no format chunk"},
        BadCase{"float samples", With([](WavBuilder& b) {
                  b.formatTag = 3;
                  b.bits = 32;
                }),
                "not PCM (format tag 3)"},
        BadCase{"compressed", With([](WavBuilder& b) { b.formatTag = 2; }), "not PCM (format tag 2)"},
        BadCase{"8-bit", With([](WavBuilder& b) { b.bits = 8; }), "8-bit samples"},
        BadCase{"24-bit", With([](WavBuilder& b) { b.bits = 24; }), "24-bit samples"},
        BadCase{"three channels", With([](WavBuilder& b) {
                  b.channels = 3;
                  b.samples = {1, 2, 3};
                }),
                "3 channels"},
        BadCase{"zero rate", With([](WavBuilder& b) { b.rate = 0; }), "sample rate 0"},
        BadCase{"wrong block size", With([](WavBuilder& b) { b.blockAlign = 4; }), "inconsistent block size"}),
    [](const testing::TestParamInfo<BadCase>& param) {
      std::string name;
      for (char ch : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
