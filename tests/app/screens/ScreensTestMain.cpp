// Entry point of the layout check's tests. SDL draws into memory and plays into nothing,
// whatever the machine has; one session and one set of the desktop's fonts serve every
// test, so the texts are measured as the desktop app measures them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "RealFonts.h"
#include "engine/backend/sdl/SdlSession.h"

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    const Engine::Sdl::SdlSession session(true, "");
    result = RUN_ALL_TESTS();
    ScreensTest::ReleaseFonts();
  }
  return result;
}
