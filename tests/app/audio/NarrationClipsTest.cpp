// The narrator's clips made at build time: every text key of every language has its
// clips (a clip, or the pieces and numbers of a text with placeholders) where the voice
// player looks for them in that language, each a clip with something in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio/NarrationLines.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/resources/Resources.h"
#include "shell/LocalizationManager.h"
#include "shell/TextKeys.h"

namespace Tarnvale {
namespace {

using Engine::SystemLanguage;

// One device language for each of the nine language folders.
constexpr SystemLanguage kLanguages[] = {SystemLanguage::English, SystemLanguage::Italian, SystemLanguage::German,
                                         SystemLanguage::French,  SystemLanguage::Spanish, SystemLanguage::Portuguese,
                                         SystemLanguage::Dutch,   SystemLanguage::Polish,  SystemLanguage::Turkish};

std::string SourceText(const std::string& prefix, std::string_view key) {
  std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_ASSETS_DIR) / prefix / "text" / (std::string(key) + ".txt"),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NarrationClipsTest, EveryTextOfEveryLanguageHasItsClipsInTheNarratorsFolder) {
  Engine::Headless::Harness harness;
  Engine::Resources::SetRoots({TARNVALE_GENERATED_ASSETS_DIR});
  for (SystemLanguage language : kLanguages) {
    LocalizationManager::SetLanguage(language);
    const std::string prefix = LocalizationManager::LanguagePrefix();
    SCOPED_TRACE(prefix);
    const auto expectClip = [](const std::string& clip) {
      const auto loaded = LocalizationManager::LoadResource<Engine::AudioClip>("voice/narrator/" + clip);
      ASSERT_NE(loaded, nullptr) << clip;
      // The shortest word spoken at a child's pace lasts longer than this.
      EXPECT_GT(loaded->Length(), 0.2) << clip;
      EXPECT_EQ(loaded->SampleRate(), 16000) << clip << ": stored small";
      EXPECT_EQ(loaded->Channels(), 1) << clip;
      // Decoded to speech at the level it was spoken at: neither faint nor clipped.
      int peak = 0;
      for (std::int16_t sample : loaded->Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
      EXPECT_GT(peak, 0.2 * 32767) << clip;
      EXPECT_LT(peak, 0.99 * 32767) << clip << " clipped";
    };
    for (std::string_view key : TextKeys::ALL) {
      const std::string text = SourceText(prefix, key);
      ASSERT_FALSE(text.empty()) << key;
      const auto pieces = NarrationLines::PiecesOf(key, text);
      EXPECT_FALSE(pieces.empty()) << key;
      for (const auto& piece : pieces) expectClip(piece.clip);
    }
    for (int n = 0; n <= NarrationLines::MAX_NUMBER; ++n) expectClip(NarrationLines::NumberClip(n));
    // Nine languages of clips do not stay in memory together.
    Engine::Resources::ClearCache();
  }
}

}  // namespace
}  // namespace Tarnvale
