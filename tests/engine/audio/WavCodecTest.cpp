/*
 * Checks WavCodec from three sides: files that must decode to known samples, a clip that must
 * survive encoding and decoding, and damaged or unsupported files that must be refused with a
 * WavError. The bytes are made in memory: WavBuilder writes 16-bit data behind a header whose
 * fields a test may change, ImaFile writes one IMA ADPCM block per file, and FromHex unpacks a
 * stored recording. The refusals form a table of deferred builders: With wraps a change to a
 * default WavBuilder, and the parameterized test calls the result when it runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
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
  // Changes the header alone: Build writes 16-bit words whatever this says. With 24 the block size
  // is 3 and the 8 data bytes are no whole number of frames, yet the case expects the message
  // about the sample size, so the format has to be judged before the data length.
  std::uint16_t bits = 16;
  std::int32_t blockAlign = -1;  // -1: channels × bytes per sample
  std::vector<std::int16_t> samples{100, -200, 300, -400};
  // Goes into the file as it stands, so it must bring its own id, size and pad byte.
  std::string extraChunk;  // placed between "fmt " and "data"
  bool withFormat = true;
  bool withData = true;
  int dataSizeDelta = 0;  // declared size minus the real one

  static void U32(std::string& s, std::uint32_t v) {
    // Lowest byte first, as RIFF wants it: 22050 is 0x5622 and becomes 22 56 00 00.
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
      // 16-bit stereo gives 2 * 16 / 8 = 4. Any value from 0 up in blockAlign replaces this, and
      // the byte rate below follows the replaced value.
      auto align = static_cast<std::uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
      U32(body, rate * align);
      U16(body, align);
      U16(body, bits);
    }
    body += extraChunk;
    if (withData) {
      body += "data";
      // The sum is done in int so that a negative delta works too. Four samples with a delta of 2
      // declare 10 bytes while 8 follow.
      U32(body, static_cast<std::uint32_t>(static_cast<int>(samples.size() * 2) + dataSizeDelta));
      for (auto s : samples) U16(body, static_cast<std::uint16_t>(s));
    }
    std::string file = "RIFF";
    // The RIFF size leaves out the 8 bytes of "RIFF" and the size itself: 44 for the default file,
    // which is 52 bytes long.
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
  // The explicit length of 12 keeps the zero bytes that would otherwise end the string, and the
  // literal is split because "abc" would be read as more digits of the hex escape before it. The
  // four samples now make two interleaved frames.
  AudioClip b = WavCodec::Decode(stereo.Build(), "stereo");
  EXPECT_EQ(b.Channels(), 2);
  EXPECT_EQ(b.Frames(), 2);
  EXPECT_DOUBLE_EQ(b.Length(), 2.0 / 8000);
  EXPECT_THAT(b.Samples(), ElementsAre(100, -200, 300, -400));
}

TEST(WavCodecTest, EncodedClipReadsBackTheSame) {
  // Both ends of the 16-bit range and the values around zero are here, to catch a lost sign or a
  // clamp; six samples make three stereo frames.
  AudioClip clip("tone", 2, 44100, {0, 1, -1, 32767, -32768, 12345});
  AudioClip back = WavCodec::Decode(WavCodec::Encode(clip), "tone");
  EXPECT_EQ(back.Channels(), 2);
  EXPECT_EQ(back.SampleRate(), 44100);
  EXPECT_EQ(back.Samples(), clip.Samples());
}

// IMA ADPCM, decoded by hand from the tables: a header with the sample 1000 and step
// index 0 (step 7), then the codes 7 (+11, to index 8: step 16), 15 (-30, index 16: step
// 34), 0 (+4, index 15: step 31), 8 (-3) and four more 0s (+3, +3, +2, +2).
std::string ImaFile(std::uint16_t channels, std::uint32_t factFrames) {
  std::string data;
  for (std::uint16_t c = 0; c < channels; ++c) {
    WavBuilder::U16(data, static_cast<std::uint16_t>(c == 0 ? 1000 : -1000));
    data += std::string("\x00\x00", 2);
  }
  // The low half of a byte comes first, so F7 80 reads as the codes 7, 15, 0, 8. Four bytes per
  // channel hold eight codes, and stereo alternates such groups.
  for (std::uint16_t c = 0; c < channels; ++c) data += std::string("\xF7\x80\x00\x00", 4);
  std::string body = "WAVEfmt ";
  // The 16 bytes of the plain format chunk, 2 for the length of the extension and 2 for the
  // extension, which holds the samples per block: one from the header and eight from codes make 9.
  WavBuilder::U32(body, 20);
  WavBuilder::U16(body, 0x11);
  WavBuilder::U16(body, channels);
  WavBuilder::U32(body, 8000);
  WavBuilder::U32(body, 8000);
  WavBuilder::U16(body, static_cast<std::uint16_t>(8 * channels));  // one block: the header and a group
  WavBuilder::U16(body, 4);
  WavBuilder::U16(body, 2);
  WavBuilder::U16(body, 9);
  if (factFrames != 0) {
    body += "fact";
    WavBuilder::U32(body, 4);
    WavBuilder::U32(body, factFrames);
  }
  body += "data";
  WavBuilder::U32(body, static_cast<std::uint32_t>(data.size()));
  std::string file = "RIFF";
  // The samples are still outside body here, so their size is added by hand.
  WavBuilder::U32(file, static_cast<std::uint32_t>(body.size() + data.size()));
  return file + body + data;
}

TEST(WavCodecTest, ReadsImaAdpcmMonoAndStereoBlocks) {
  AudioClip mono = WavCodec::Decode(ImaFile(1, 0), "ima");
  EXPECT_EQ(mono.Channels(), 1);
  EXPECT_EQ(mono.SampleRate(), 8000);
  EXPECT_THAT(mono.Samples(), ElementsAre(1000, 1011, 981, 985, 982, 985, 988, 990, 992));
  // The fact chunk's count cuts off what pads the last block.
  EXPECT_THAT(WavCodec::Decode(ImaFile(1, 5), "ima").Samples(), ElementsAre(1000, 1011, 981, 985, 982));

  AudioClip stereo = WavCodec::Decode(ImaFile(2, 5), "ima");
  EXPECT_EQ(stereo.Channels(), 2);
  EXPECT_THAT(stereo.Samples(), ElementsAre(1000, -1000, 1011, -989, 981, -1019, 985, -1015, 982, -1018));

  // The single block yields 9 frames, so a count of 20 cannot be met and must be refused, not
  // padded.
  EXPECT_THAT([] { WavCodec::Decode(ImaFile(1, 20), "ima"); },
              testing::ThrowsMessage<WavError>(HasSubstr("fewer samples than the fact chunk says")));
}

// A 500 Hz sine of 700 samples at 16 kHz (amplitude 10000), as tools/ima_adpcm.py writes
// the narrator's clips: a full block of 505 samples and a short one.
constexpr char kImaSine[] =
    "524946469c01000057415645666d74201400000011000100803e0000ae1f0000000104000200f9016661637404000000"
    "bc020000646174616801000000000000777777778598a9aabbabab89205335343432130299ebdbcbbbbbab8920444434"
    "3324130198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a8910533435"
    "3334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a8910533435"
    "3334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a8910533435"
    "3334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a8910533435"
    "3334120198dbbcbdbbbc9a89105334353334120198dbbcbdbbbc9a89b0d936003144443343321180b9cddbbbcbba9908"
    "3145533343321180b9cddbbbcbba99083145533343321180b9cddbbbcbba99083145533343321180b9cddbbbcbba9908"
    "3145533343321180b9cddbbbcbba99083145533343321180b9cddbbbcbba990831000000";

std::string FromHex(const char* hex) {
  std::string out;
  // Stops at the terminator; a last digit without a partner would be dropped.
  for (const char* p = hex; p[0] && p[1]; p += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
  return out;
}

TEST(WavCodecTest, ImaAdpcmOfTheNarratorsEncoderReadsBackCloseToItsSignal) {
  AudioClip clip = WavCodec::Decode(FromHex(kImaSine), "sine");
  EXPECT_EQ(clip.SampleRate(), 16000);
  // Must be an assertion that ends the test, since the loop below indexes 700 samples.
  ASSERT_EQ(clip.Frames(), 700);
  double signal = 0, noise = 0;
  for (int i = 0; i < 700; ++i) {
    const double want = std::round(10000 * std::sin(2 * M_PI * 500 * i / 16000.0));
    signal += want * want;
    noise +=
        (want - clip.Samples()[static_cast<std::size_t>(i)]) * (want - clip.Samples()[static_cast<std::size_t>(i)]);
  }
  // The block headers carry their samples exactly.
  EXPECT_EQ(clip.Samples()[0], 0);
  // The first block holds frames 0 to 504, so frame 505 is the start value in the second header:
  // -9808.
  EXPECT_EQ(clip.Samples()[505],
            static_cast<std::int16_t>(std::round(10000 * std::sin(2 * M_PI * 500 * 505 / 16000.0))));
  // A ratio of energies: 20 dB means the noise has less than a hundredth of the signal's energy,
  // an RMS error of about 707 against a signal of about 7071.
  EXPECT_GT(10 * std::log10(signal / noise), 20.0) << "signal to noise, dB";
}

struct BadCase {
  const char* what;
  // A function and not a string, so the file is built inside the running test.
  std::function<std::string()> bytes;
  const char* message;
};

// Found by googletest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class WavRefusalTest : public testing::TestWithParam<BadCase> {};

TEST_P(WavRefusalTest, RefusesWithAClearMessage) {
  const auto& c = GetParam();
  try {
    // Reaching the next line means nothing was thrown. An exception of another type is not caught
    // here and fails the test as well.
    WavCodec::Decode(c.bytes(), "clip");
    FAIL() << c.what << " was accepted";
  } catch (const WavError& e) {
    EXPECT_THAT(e.what(), HasSubstr("WAV <clip>"));
    EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.what;
  }
}

template <class F>
std::function<std::string()> With(F change) {
  // Captured by copy, because the returned function outlives the argument. A new builder per call
  // keeps cases apart.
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
                  // Six bytes of data against frames of 4 leave half a frame over.
                  b.samples = {1, 2, 3};
                }),
                "inside a frame"},
        BadCase{"no data chunk", With([](WavBuilder& b) { b.withData = false; }), "no data chunk"},
        BadCase{"no format chunk", With([](WavBuilder& b) { b.withFormat = false; }), "no format chunk"},
        BadCase{"float samples", With([](WavBuilder& b) {
                  b.formatTag = 3;
                  // Makes the computed block size 4, in step with the header, so the format tag is
                  // what gets refused.
                  b.bits = 32;
                }),
                "not PCM (format tag 3)"},
        BadCase{"compressed", With([](WavBuilder& b) { b.formatTag = 2; }), "not PCM (format tag 2)"},
        BadCase{"8-bit IMA ADPCM", With([](WavBuilder& b) {
                  b.formatTag = 0x11;
                  b.bits = 8;
                }),
                "8-bit IMA ADPCM"},
        BadCase{"IMA ADPCM block smaller than its header", With([](WavBuilder& b) {
                  b.formatTag = 0x11;
                  b.bits = 4;
                  // Four bytes are taken up by the mono block header, which leaves no room for
                  // codes.
                  b.blockAlign = 4;
                }),
                "inconsistent block size"},
        BadCase{"8-bit", With([](WavBuilder& b) { b.bits = 8; }), "8-bit samples"},
        BadCase{"24-bit", With([](WavBuilder& b) { b.bits = 24; }), "24-bit samples"},
        BadCase{"three channels", With([](WavBuilder& b) {
                  b.channels = 3;
                  // One whole frame of three channels, so the data length gives no other reason to
                  // refuse.
                  b.samples = {1, 2, 3};
                }),
                "3 channels"},
        BadCase{"zero rate", With([](WavBuilder& b) { b.rate = 0; }), "sample rate 0"},
        BadCase{"wrong block size", With([](WavBuilder& b) { b.blockAlign = 4; }), "inconsistent block size"}),
    [](const testing::TestParamInfo<BadCase>& param) {
      std::string name;
      // googletest accepts letters, digits and underscores in these names and wants them unique:
      // "8-bit IMA ADPCM" becomes "8_bit_IMA_ADPCM". The cast is needed because isalnum is
      // undefined for negative char values.
      for (char ch : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
