// The layout check over every screen of the app: each state of each scene, at each
// screen shape, in each language, with the desktop's fonts. A test per state and shape
// goes through the nine languages and names every scene, shape, language and object
// that the check finds broken.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "RealFonts.h"
#include "app/screens/LayoutCheck.h"
#include "app/screens/ScreenCases.h"

namespace ScreensTest {
namespace {

using Tarnvale::Screens::CheckLayout;
using Tarnvale::Screens::LayoutReport;
using Tarnvale::Screens::SCREEN_SHAPES;
using Tarnvale::Screens::ScreenCases;

class SceneAtShape : public testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(SceneAtShape, EveryLanguageIsLaidOutWithinTheFloors) {
  const auto& screenCase = ScreenCases().at(std::get<0>(GetParam()));
  const auto& shape = SCREEN_SHAPES.at(std::get<1>(GetParam()));
  for (const std::string& language : Tarnvale::Screens::ScreenLanguages()) {
    const std::string run = Tarnvale::Screens::DescribeRun(screenCase, shape, language);
    LayoutReport report;
    try {
      Tarnvale::Screens::RunScreenCase(screenCase, shape, language, [&report] {
        UseRealFonts();
        report = CheckLayout();
      });
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    // A state with nothing to read or press would pass without having been looked at.
    EXPECT_GT(report.texts, 0) << run << ": no text was checked";
    EXPECT_GT(report.targets, 0) << run << ": no button or block was checked";
    for (const auto& finding : report.findings) ADD_FAILURE() << run << ": " << finding;
  }
}

std::string NameOf(const testing::TestParamInfo<SceneAtShape::ParamType>& info) {
  std::string shape = SCREEN_SHAPES.at(std::get<1>(info.param)).name;
  for (char& c : shape)
    if (c == ':')
      c = 'x';
    else if (c == '.')
      c = '_';
  return ScreenCases().at(std::get<0>(info.param)).name + "_" + shape;
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, SceneAtShape,
                         testing::Combine(testing::Range<std::size_t>(0, ScreenCases().size()),
                                          testing::Range<std::size_t>(0, SCREEN_SHAPES.size())),
                         NameOf);

}  // namespace
}  // namespace ScreensTest
