/*
 * Loads figure descriptions from JSON text or a file and checks both the data that comes out and
 * the errors for broken input. Parse takes the text and a source name, and LoadFile takes a path
 * that serves as that name, so each error can say where it arose. References to parts and
 * attachments come out as indices into the parsed lists, with -1 for none. Wrong data ends the
 * load with FigureDataError, while asking loaded data for an unknown animation gives
 * FigureNameError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/figure/FigureData.h"
#include "engine/figure/FigureErrors.h"
#include "engine/figure/FigureFixture.h"

using Engine::AttachmentType;
using Engine::FigureData;
using Engine::FigureDataError;
using testing::HasSubstr;

namespace {

TEST(FigureDataTest, ReadsPartsSlotsAttachmentsAndAnimations) {
  auto data = FigureTest::FixtureData();
  // ASSERT, because the lines below index into the list and must not run on one of another size.
  ASSERT_EQ(data->Parts().size(), 3u);
  // FindPart gives a signed index, hence the cast. A parent is held as such an index too, not as a
  // name.
  const auto& head = data->Parts()[static_cast<std::size_t>(data->FindPart("head"))];
  EXPECT_EQ(head.parent, data->FindPart("body"));
  // The values are x, y, rotation and the two scales, relative to the parent part.
  EXPECT_EQ(head.setup, (Engine::PartPose{5, 20, 90, 1, 1}));

  // Slots keep the draw order of the file.
  ASSERT_EQ(data->Slots().size(), 3u);
  EXPECT_EQ(data->Slots()[0].name, "body");
  EXPECT_EQ(data->Slots()[2].name, "badge");
  const auto& headSlot = data->Slots()[1];
  // Colours are held as floats from 0 to 1, so an alpha of 128 out of 255 becomes about 0.502.
  EXPECT_FLOAT_EQ(headSlot.color.a, 128.0f / 255.0f);
  EXPECT_EQ(headSlot.color.r, 1.0f);
  EXPECT_EQ(headSlot.attachments[static_cast<std::size_t>(headSlot.defaultAttachment)].name, "round");
  // -1 marks a slot that starts out with no attachment. It must be tested for before it is used as
  // an index.
  EXPECT_EQ(data->Slots()[2].defaultAttachment, -1);

  const auto& round = headSlot.attachments[static_cast<std::size_t>(headSlot.FindAttachment("round"))];
  EXPECT_EQ(round.type, AttachmentType::Ellipse);
  EXPECT_TRUE(round.hasOutline);
  EXPECT_EQ(round.outlineWidth, 2);
  EXPECT_EQ(round.fill, (Engine::Color{1, 1, 0, 1}));
  const auto& picture = headSlot.attachments[static_cast<std::size_t>(headSlot.FindAttachment("picture"))];
  EXPECT_EQ(picture.type, AttachmentType::Image);
  EXPECT_EQ(picture.path, "figures/test/head");
  const auto& star = data->Slots()[2].attachments.at(0);
  EXPECT_EQ(star.type, AttachmentType::Polygon);
  EXPECT_EQ(star.points.size(), 3u);

  // A duration left out is the time of the last key or event.
  EXPECT_FLOAT_EQ(data->GetAnimation("appear").duration, 0.5f);
  // tap gets 0.2 s from its last key or event, the length that the track tests count as 12 frames.
  EXPECT_FLOAT_EQ(data->GetAnimation("tap").duration, 0.2f);
  EXPECT_FLOAT_EQ(data->GetAnimation("walk").duration, 1.0f);

  // Events are sorted by time and keep their payloads.
  const auto& appear = data->GetAnimation("appear");
  ASSERT_EQ(appear.events.size(), 2u);
  EXPECT_EQ(appear.events[0].name, "begin");
  const auto& blink = data->GetAnimation("idle").events.at(0);
  EXPECT_EQ(blink.intValue, 7);
  EXPECT_FLOAT_EQ(blink.floatValue, 1.5f);
  EXPECT_EQ(blink.stringValue, "left");

  // Mixes: a pair's own value, else the default (0 when the file sets none).
  EXPECT_FLOAT_EQ(data->Mix(data->GetAnimation("idle"), data->GetAnimation("appear")), 0.1f);
  // A mix belongs to one direction: idle to appear has 0.1 s, but the way back has no entry and
  // falls to the default.
  EXPECT_FLOAT_EQ(data->Mix(data->GetAnimation("appear"), data->GetAnimation("idle")), 0.0f);
  // Animations without timelines or events are valid, so a small text is enough to show a default
  // that is not 0.
  auto withDefault = FigureData::Parse(R"({"defaultMix": 0.25, "animations": {"a": {}, "b": {}}})", "mix.json");
  EXPECT_FLOAT_EQ(withDefault->Mix(withDefault->GetAnimation("a"), withDefault->GetAnimation("b")), 0.25f);
}

// The outermost values must still load, as the counterpart to the error cases just beyond them.
TEST(FigureDataTest, NumbersUpToTheLimitsOfFloatAndIntLoad) {
  auto data = FigureData::Parse(R"({"parts": [{"name": "a", "x": 3.4028234e38, "y": -3.4028234e38}],
    "animations": {"roar": {"events": [{"name": "low", "int": -2147483648}, {"name": "high", "int": 2147483647}]}}})",
                                "limits.json");
  // Exact equality holds: 3.4028234e38 lies slightly below the largest float, and that is the
  // float nearest to it.
  EXPECT_EQ(data->Parts().at(0).setup.x, std::numeric_limits<float>::max());
  EXPECT_EQ(data->Parts().at(0).setup.y, -std::numeric_limits<float>::max());
  const auto& events = data->GetAnimation("roar").events;
  ASSERT_EQ(events.size(), 2u);
  // Neither event gives a time, and they are expected in the order of the file.
  EXPECT_EQ(events[0].intValue, std::numeric_limits<int>::min());
  EXPECT_EQ(events[1].intValue, std::numeric_limits<int>::max());
}

// Find is for callers that can do without the animation and gives null; Get is for those that need
// it and throws.
TEST(FigureDataTest, UnknownAnimationNameIsAnErrorThatNamesIt) {
  auto data = FigureTest::FixtureData();
  EXPECT_EQ(data->FindAnimation("fly7"), nullptr);
  try {
    data->GetAnimation("fly7");
    FAIL() << "no error";
  } catch (const Engine::FigureNameError& e) {
    EXPECT_STREQ(e.what(), "Animation not found: fly7");
  }
}

// A broken text with the part of the error that matters. message may stop short of the full
// wording, as in "a colour must be", since it is only searched for.
struct BadFile {
  const char* json;
  const char* message;  // expected inside the error, after "bad.json: "
};

// Needs no fixture of its own, because Parse works on the text alone.
class FigureDataErrorTest : public testing::TestWithParam<BadFile> {};

TEST_P(FigureDataErrorTest, NamesTheFileAndTheItem) {
  try {
    // The second argument is only a name for the messages; no file called bad.json is opened.
    FigureData::Parse(GetParam().json, "bad.json");
    FAIL() << "loaded without an error";
  } catch (const FigureDataError& e) {
    // Joining the prefix and the message checks that the item follows directly after the file
    // name.
    EXPECT_THAT(e.what(), HasSubstr(std::string("bad.json: ") + GetParam().message));
  }
}

// Most texts hold a single fault, so it is clear which check must answer. A parent has to be
// defined before its child: part a names b, which exists but comes later, and is refused. Names
// are resolved while loading, so a wrong one does not wait for the animation to play. The number
// cases sit just past the limits: 1e39 and 4e38 exceed the largest float of about 3.4e38, and
// 2147483648 is one more than the largest int.
INSTANTIATE_TEST_SUITE_P(
    Files, FigureDataErrorTest,
    testing::Values(BadFile{R"({"parts": [)", "invalid JSON"},
                    BadFile{R"([1, 2])", "the file: must hold a JSON object"},
                    BadFile{R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                            "part \"a\": unknown parent \"b\""},
                    BadFile{R"({"parts": [{"name": "a"}, {"name": "a"}]})", "part \"a\": is defined twice"},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "hed"}]})",
                            "slot \"s\": unknown part \"hed\""},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a", "attachment": "eye"}]})",
                            "slot \"s\": unknown attachment \"eye\""},
                    BadFile{R"({"attachments": {"wing": {}}})", "attachments: unknown slot \"wing\""},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a"}],
                    "attachments": {"s": {"x": {"type": "circle"}}}})",
                            "attachment \"x\" of slot \"s\": unknown type \"circle\""},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a"}],
                    "attachments": {"s": {"x": {"type": "image"}}}})",
                            "attachment \"x\" of slot \"s\": \"path\" is missing"},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a"}],
                    "attachments": {"s": {"x": {"type": "polygon", "points": [[0, 0], [1, 1]]}}}})",
                            "attachment \"x\" of slot \"s\": a polygon needs at least 3 points"},
                    BadFile{R"({"animations": {"roar": {"parts": {"jaw": {"rotate": [{"time": 0}]}}}}})",
                            "animation \"roar\": unknown part \"jaw\""},
                    BadFile{R"({"animations": {"roar": {"slots": {"eye": {"alpha": [{"time": 0}]}}}}})",
                            "animation \"roar\": unknown slot \"eye\""},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a"}],
                    "animations": {"roar": {"slots": {"s": {"attachment": [{"time": 0, "name": "red"}]}}}}})",
                            "animation \"roar\", slot \"s\", attachment: unknown attachment \"red\""},
                    BadFile{R"({"parts": [{"name": "a"}],
                    "animations": {"roar": {"parts": {"a": {"wiggle": [{"time": 0}]}}}}})",
                            "animation \"roar\", part \"a\": unknown timeline \"wiggle\""},
                    BadFile{R"({"parts": [{"name": "a"}],
                    "animations": {"roar": {"parts": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
                            "animation \"roar\", part \"a\", rotate: keys must be in time order"},
                    BadFile{R"({"parts": [{"name": "a"}],
                    "animations": {"roar": {"parts": {"a": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
                            "animation \"roar\", part \"a\", rotate: unknown curve \"bouncy\""},
                    BadFile{R"({"animations": {"roar": {"duration": 0.5, "events": [{"name": "late", "time": 0.8}]}}})",
                            "animation \"roar\": event \"late\" comes after the end of the animation"},
                    BadFile{R"({"animations": {"roar": {"duration": "long"}}})",
                            "animation \"roar\": \"duration\" has the wrong type"},
                    BadFile{R"({"animations": {"a": {}}, "mixes": [{"from": "a", "to": "fly7", "duration": 0.2}]})",
                            "mix from \"a\" to \"fly7\": unknown animation \"fly7\""},
                    BadFile{R"({"defaultMix": -1})", "the figure: \"defaultMix\" must not be negative"},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a", "color": "red"}]})",
                            "slot \"s\": a colour must be"},
                    // Numbers that JSON holds but a float does not: they would arrive infinite.
                    BadFile{R"({"parts": [{"name": "a", "x": 1e39}]})", "part \"a\": \"x\" is not a finite number"},
                    BadFile{R"({"animations": {"roar": {"duration": -1e300}}})",
                            "animation \"roar\": \"duration\" is not a finite number"},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a", "color": [1, 4e38, 0]}
                    ]})",
                            "slot \"s\": a colour component is not a finite number"},
                    BadFile{R"({"parts": [{"name": "a"}], "slots": [{"name": "s", "part": "a"}],
                    "attachments": {"s": {"x": {"type": "polygon", "points": [[0, 0], [1, 1], [-1e39, 0]]}}}})",
                            "attachment \"x\" of slot \"s\": a point is not a finite number"},
                    // Whole numbers beyond 32 bits would wrap round to others.
                    BadFile{R"({"animations": {"a": {"events": [{"name": "e", "int": 2147483648}]}}})",
                            "animation \"a\", event \"e\": \"int\" must lie between -2147483648 and 2147483647"},
                    BadFile{R"({"animations": {"a": {"events": [{"name": "e", "int": -2147483649}]}}})",
                            "animation \"a\", event \"e\": \"int\" must lie between"},
                    BadFile{R"({"animations": {"a": {"events": [{"name": "e", "int": 18446744073709551615}]}}})",
                            "animation \"a\", event \"e\": \"int\" must lie between"}));

TEST(FigureDataTest, LoadFileReadsAFileAndNamesAMissingOne) {
  const auto path = std::filesystem::temp_directory_path() / "figure-data-test.json";
  {
    // The inner block closes the stream, which writes out its buffer, before LoadFile opens the
    // same path.
    std::ofstream out(path);
    out << FigureTest::kFixtureJson;
  }
  auto data = FigureData::LoadFile(path.string());
  // Source keeps the path as it was given.
  EXPECT_EQ(data->Source(), path.string());
  EXPECT_NE(data->FindAnimation("walk"), nullptr);
  // Removing the file cleans up and also sets up the second half, which loads the same path again
  // now that nothing is there.
  std::filesystem::remove(path);

  try {
    FigureData::LoadFile(path.string());
    FAIL() << "loaded a missing file";
  } catch (const FigureDataError& e) {
    // A missing file gives the same error type as broken content, so a caller needs one handler
    // for both, and the path tells which file was meant.
    EXPECT_THAT(e.what(), HasSubstr(path.string()));
  }
}

}  // namespace
