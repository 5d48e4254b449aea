# The web build (Emscripten, the `web` preset; scripts/web.sh runs it): the app as a
# page in build/web/page/, and the runtime layer's and the app's tests as WebAssembly
# under node. The libraries come from scripts/web-deps.sh, found through
# CMAKE_PREFIX_PATH; the sounds from the host build (TARNVALE_HOST_GENERATED_ASSETS).

# Exceptions are off by default in Emscripten; the runtime catches what a callback
# throws. The standard library's coroutines still live in std::experimental here, which
# clang 14 accepts with a warning that says so (engine/core/Coroutine.h).
target_compile_options(tarnvale_options INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
target_link_options(tarnvale_options INTERFACE -fexceptions -sALLOW_MEMORY_GROWTH=1)

# Library functions our own SDL2 calls from its JavaScript (the audio context's unlock,
# calls through function pointers), which Emscripten's port would have pulled in. A
# response file keeps the brackets and quotes away from CMake and Ninja.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n"
     "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']\n")
set(WEB_LIBRARY_FUNCTIONS "@${CMAKE_BINARY_DIR}/web-library-functions.rsp")

find_package(SDL2 2.26 CONFIG REQUIRED)
# SDL2_image reads PNG with stb_image here; its config file asks for libpng all the same.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image 2.6 CONFIG REQUIRED)
find_package(SDL2_ttf 2.20 CONFIG REQUIRED)

enable_testing()

# --- Tests under node -------------------------------------------------------------------
# The test programs read the source tree and the generated sounds where they lie, through
# node's own file system (NODERAWFS), as the native tests do.
# The environment is node's own (web/node-environment.js), as a native test program's is
# its shell's: the shard a program runs comes from it.
set(WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sINITIAL_MEMORY=134217728
                          "--pre-js=${CMAKE_SOURCE_DIR}/web/node-environment.js")

# What a browser cannot do, and so neither can the tests in it; each is skipped by name:
# - start another program: the sound generator, the command-line tools, a second app on
#   the same store (those tests run the tools or fork);
# - run a thread (a page without cross-origin isolation has none): the tests whose
#   platform sends its notices and reports from a thread of its own;
# - lock a file against another program: Emscripten's flock always succeeds, so the
#   second owner of a store is told apart by the page instead (a lock of the browser's,
#   web/page.js), and the tests of the file lock cannot hold;
# - set a file's times, or read the password database (a page has no users);
# - find its own program file (a page has none; under node the program is node).
set(WEB_SKIPPED_ENGINE_TESTS
    "GeneratedSounds.GeneratorIsDeterministic"
    "DeviceTest.ListenerMayRemoveItselfAndResetDropsEveryListener"
    "DeviceTest.PlugNoticesReachTheNamedObjectFromAnyThread"
    "DeviceTest.VolumeReportsReachTheListenersOnTheReportingThread"
    "SoftwareMixerTest.FrameAndAudioThreadsNeverShareUnsafely"
    "SpscQueueTest.CarriesEveryValueInOrderBetweenTwoThreads"
    "FileStoreTest.SecondOwnerShowsTheProgressButSavesNothing"
    "FileStoreTest.OwnerThatLostItsLockFileToAnotherStopsSaving"
    "FileStoreTest.RemovedFolderIsMadeAgainByTheNextChange"
    "FileStoreTest.UnchangedValuesAreNotWrittenAgain"
    "StorePathsFallbackTest.WithoutHomeThePasswordEntryIsUsed"
    "InstallLayoutTest.TheExecutableIsThisProgram")
set(WEB_SKIPPED_APP_TESTS
    "PuzzleToolTest.*"
    "ScriptToolTest.*"
    "DeviceVolumeControllerTest.MutedStreamReadsZeroAndUnmutingAnnouncesItsLevel"
    "DeviceVolumeControllerTest.OtherStreamsChangeNothing"
    "DeviceVolumeControllerTest.DuplicateDoesNotListenAndAGoneMonitorIsNeverCalledBack"
    "DeviceVolumeControllerTest.ReportFromAnotherThreadIsAnnouncedOnceOnTheNextFrame"
    "HeadphoneControllerTest.NoticesOfOneFrameAreAnnouncedOnceOnTheNextFrameWhenTheStateChanged"
    "HeadphoneControllerTest.PlugAndUnplugAcrossFramesAreEachAnnouncedOnTheFrameLoop"
    "HeadphoneControllerTest.NoticeBeforeTheFirstFrameIsIgnoredAndTheDetectionGivesTheState"
    "HeadphoneControllerTest.AskedBeforeTheFirstFrameDetectsOnceForTheWholeLife"
    "HeadphoneControllerTest.DetectorFailingOnTheFirstFrameIsLoggedAndNoticesStillCount"
    "HeadphoneControllerTest.DuplicateNeitherDetectsNorAnnouncesAndAGoneMonitorTakesNoNotices")

# Each test program runs in a few shards, each one node process, so that the cases spread
# over the cores without a node start for every case.
set(WEB_TEST_SHARDS 4)
function(tarnvale_web_tests target)
  cmake_parse_arguments(ARG "" "" "SKIP" ${ARGN})
  # The test programs' own sources and their link at -O1 (the libraries they test keep the
  # page's -O3): at -O3 their build took most of the web build's time, for programs that
  # run once.
  target_compile_options(${target} PRIVATE -O1)
  target_link_options(${target} PRIVATE ${WEB_TEST_LINK_OPTIONS} -O1)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-environment.js)
  list(JOIN ARG_SKIP ":" skipped)
  math(EXPR last "${WEB_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}.shard${shard}
             COMMAND node --no-experimental-fetch $<TARGET_FILE:${target}> "--gtest_filter=-${skipped}"
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${target}.shard${shard} PROPERTIES ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${WEB_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

file(GLOB_RECURSE ENGINE_TESTS CONFIGURE_DEPENDS tests/engine/*.cpp)
# The desktop's own backend, and the store shared between processes (it forks).
list(FILTER ENGINE_TESTS EXCLUDE REGEX "tests/engine/backend/sdl/|tests/engine/storage/FileStoreProcessTest.cpp")
add_executable(tarnvale_engine_tests ${ENGINE_TESTS})
target_include_directories(tarnvale_engine_tests PRIVATE tests)
target_link_libraries(tarnvale_engine_tests PRIVATE tarnvale_engine GTest::gtest GTest::gtest_main GTest::gmock)
# The generator's own test runs it; a page cannot (see the skipped tests).
target_compile_definitions(tarnvale_engine_tests PRIVATE TARNVALE_PLACEHOLDER_AUDIO_TOOL="")
tarnvale_web_tests(tarnvale_engine_tests SKIP ${WEB_SKIPPED_ENGINE_TESTS})

file(GLOB_RECURSE APP_TESTS CONFIGURE_DEPENDS tests/app/*.cpp)
# The desktop's own scenes; the store killed in the middle of its saves (it forks a child
# that plays the app); the layout check and the picture book, which measure and draw with
# the desktop backend; and the monkey, a host tool like the puzzle and script tools.
list(FILTER APP_TESTS EXCLUDE REGEX "tests/app/(desktop|screens|monkey)/|tests/app/shell/ProgressKillTest.cpp")
add_executable(tarnvale_app_tests ${APP_TESTS})
target_include_directories(tarnvale_app_tests PRIVATE tests)
target_link_libraries(tarnvale_app_tests PRIVATE tarnvale_app tarnvale_script GTest::gtest GTest::gtest_main
                                                GTest::gmock)
target_compile_definitions(tarnvale_app_tests PRIVATE TARNVALE_SOURCE_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
                           TARNVALE_PUZZLE_TOOL="" TARNVALE_SCRIPT_TOOL=""
                           TARNVALE_EXAMPLE_SCRIPTS="${CMAKE_SOURCE_DIR}/tools/scripts")
tarnvale_web_tests(tarnvale_app_tests SKIP ${WEB_SKIPPED_APP_TESTS})

# --- The page ---------------------------------------------------------------------------
# The desktop's drawing, fonts, sound and input, without what only a desktop has (its
# window loop and command line, fontconfig, the files of its data folder), and the page's
# own platform.
set(WEB_SDL_SOURCES
    AudioDevice BlendFill CanvasRenderer DrawWorkers FigureDrawer FrameTiles FontLibrary FrameClock GeometryBatch ImageDrawer ImageFill InputTranslator
    PointerPlan ScaledPictureCache ShapeMesh ShapeRasterCache TextDrawer TextureCache TtfTextMeasurer Window WindowBlend
    SdlSession DesktopOptions)
list(TRANSFORM WEB_SDL_SOURCES REPLACE "(.+)" "src/engine/backend/sdl/\\1.cpp")
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/engine/backend/web/*.cpp)
# The probe's functions are called from the page only: in the library, nothing would
# pull them into the program.
set(WEB_PROBE_SOURCE ${CMAKE_SOURCE_DIR}/src/engine/backend/web/PageProbe.cpp)
list(REMOVE_ITEM WEB_BACKEND_SOURCES ${WEB_PROBE_SOURCE})
add_library(tarnvale_web STATIC ${WEB_SDL_SOURCES} ${WEB_BACKEND_SOURCES})
target_link_libraries(tarnvale_web PUBLIC tarnvale_engine SDL2::SDL2-static SDL2_image::SDL2_image-static
                                          SDL2_ttf::SDL2_ttf-static)

set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(WEB_FONTS
    /usr/share/fonts/truetype/andika/Andika-Regular.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
add_executable(tarnvale-web src/app/WebMain.cpp src/app/DesktopSettings.cpp ${WEB_PROBE_SOURCE})
target_include_directories(tarnvale-web PRIVATE ${CMAKE_BINARY_DIR}/include/top)
target_link_libraries(tarnvale-web PRIVATE tarnvale_web tarnvale_app)
set_target_properties(tarnvale-web PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY
                                                                               ${WEB_PAGE_DIR})
# The committed assets, the generated sounds and the two fonts, packed into index.data
# and unpacked into the page's memory before the program starts.
set(WEB_PACKED "${CMAKE_SOURCE_DIR}/assets@/assets" "${TARNVALE_GENERATED_ASSETS_DIR}@/generated")
foreach(font IN LISTS WEB_FONTS)
  get_filename_component(name ${font} NAME)
  list(APPEND WEB_PACKED "${font}@/fonts/${name}")
endforeach()
list(TRANSFORM WEB_PACKED PREPEND "--preload-file=")
target_link_options(
  tarnvale-web PRIVATE ${WEB_LIBRARY_FUNCTIONS} ${WEB_PACKED} --exclude-file=*.stamp
  "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html" "--pre-js=${CMAKE_SOURCE_DIR}/web/page.js" -sMINIFY_HTML=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web)
set_property(TARGET tarnvale-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html
                                                  ${CMAKE_SOURCE_DIR}/web/page.js)
# The manifest, the service worker stamped with the page's version and the icons.
add_custom_command(
  TARGET tarnvale-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${WEB_PAGE_DIR} -DSOURCE=${CMAKE_SOURCE_DIR} -P
          ${CMAKE_SOURCE_DIR}/web/PageFiles.cmake
  VERBATIM)
