// The Debian package of the app (cpack -G DEB from the build tree): it holds the
// programs, their data, the desktop entry, the icons and the metainfo under /usr, depends
// on the libraries the programs link and on the fonts the texts are set in, and, unpacked
// into a scratch root as dpkg would install it, the app runs from there and draws its
// first screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Programs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadWhole;
using TestSupport::RunProgram;

constexpr const char* kId = TARNVALE_DESKTOP_ID;

// What dpkg-deb prints with `args`; its output goes through a file in `dir`.
std::string DpkgDeb(const TestSupport::TempDir& dir, const std::vector<std::string>& args) {
  std::vector<std::string> command{"dpkg-deb"};
  command.insert(command.end(), args.begin(), args.end());
  const auto out = dir / "dpkg-deb.out";
  fs::remove(out);
  RunProgram(command, {}, out);
  return ReadWhole(out);
}

std::vector<std::string> PackagedFiles() {
  std::vector<std::string> files{"./usr/bin/tarnvale",
                                 "./usr/bin/tarnvale-puzzle",
                                 "./usr/bin/tarnvale-script",
                                 "./usr/share/tarnvale/assets/en/text/G01.txt",
                                 "./usr/share/tarnvale/assets/figures/free/dragon.json",
                                 "./usr/share/tarnvale/generated-assets/Signal/quorlypcm01.wav",
                                 "./usr/share/tarnvale/generated-assets/icons/window.png",
                                 std::string("./usr/share/applications/") + kId + ".desktop",
                                 std::string("./usr/share/metainfo/") + kId + ".metainfo.xml",
                                 std::string("./usr/share/icons/hicolor/scalable/apps/") + kId + ".svg"};
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    files.push_back("./usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + kId +
                    ".png");
  return files;
}

// One case, since making the package (stripping and packing the programs) is what
// takes the time.
TEST(PackageTest, ThePackageHoldsTheAppDependsOnWhatItNeedsAndRunsUnpacked) {
  TestSupport::TempDir dir;
  ASSERT_EQ(RunProgram({TARNVALE_CPACK, "-G", "DEB", "-B", (dir / "out").string(), "--config",
                        std::string(TARNVALE_BUILD_DIR) + "/CPackConfig.cmake"},
                       {}, dir / "cpack.log"),
            0)
      << ReadWhole(dir / "cpack.log");
  std::vector<fs::path> packages;
  for (const auto& entry : fs::directory_iterator(dir / "out"))
    if (entry.path().extension() == ".deb") packages.push_back(entry.path());
  ASSERT_EQ(packages.size(), 1u) << ReadWhole(dir / "cpack.log");
  const fs::path package = packages[0];

  // Named as Debian names packages: name, version, architecture.
  EXPECT_EQ(package.filename().string().rfind(std::string(TARNVALE_PACKAGE_FILE) + "_", 0), 0u) << package;
  EXPECT_EQ(DpkgDeb(dir, {"-f", package.string(), "Package"}), "tarnvale\n");

  const std::string contents = DpkgDeb(dir, {"-c", package.string()});
  for (const auto& file : PackagedFiles()) EXPECT_NE(contents.find(" " + file + "\n"), std::string::npos) << file;
  EXPECT_EQ(contents.find("placeholder-audio.stamp"), std::string::npos);
  EXPECT_EQ(contents.find("/usr/local"), std::string::npos);

  const std::string depends = DpkgDeb(dir, {"-f", package.string(), "Depends"});
  for (const char* dependency : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0", "libpulse0", "libbox2d",
                                 "libfontconfig1", "fonts-sil-andika", "fonts-dejavu-core"})
    EXPECT_NE(depends.find(dependency), std::string::npos) << dependency << " in " << depends;

  // Unpacked into a scratch root as dpkg would install it, the app runs from there.
  const auto root = dir / "root";
  ASSERT_EQ(RunProgram({"dpkg", "-x", package.string(), root.string()}, {}, dir / "unpack.log"), 0)
      << ReadWhole(dir / "unpack.log");
  const auto home = dir / "home";
  fs::create_directories(home);
  const auto shot = dir / "shot.png";
  const int exitCode =
      RunProgram({(root / "usr/bin/tarnvale").string(), "--offscreen", "--development", "--size", "640x360",
                  "--screenshot", shot.string(), "--after", "0.5"},
                 {"TARNVALE_ASSETS", "HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                  "XDG_CONFIG_HOME=" + (home / "config").string()},
                 dir / "app.log");
  const std::string output = ReadWhole(dir / "app.log");
  ASSERT_EQ(exitCode, 0) << output;
  EXPECT_NE(output.find("Asset roots: " + (root / "usr/share/tarnvale/assets").string() + ", "), std::string::npos)
      << output;
  ASSERT_TRUE(fs::is_regular_file(shot)) << output;
  EXPECT_GT(fs::file_size(shot), 10000u) << "a blank screen packs small";
}

}  // namespace
