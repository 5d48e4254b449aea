# Fuzz targets (clang's libFuzzer), built by the sanitize preset: one executable per
# reader of outside bytes, each run on its seed corpus as a test, and for a while by
# scripts/fuzz.sh. The code they read with is compiled with coverage feedback, so that
# libFuzzer sees which inputs reach new branches; the rest of the build is left as it is.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TARNVALE_FUZZ needs clang (libFuzzer)")
endif()

file(GLOB FUZZED_SOURCES CONFIGURE_DEPENDS src/engine/storage/*.cpp src/engine/figure/*.cpp src/engine/ui/Text*.cpp
     src/engine/resources/*.cpp src/shell/TextControllerScript.cpp src/shell/LocalizationManager.cpp)
set_property(SOURCE ${FUZZED_SOURCES} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)

set(TARNVALE_FUZZ_TARGETS store figure text)
set(FUZZ_SOURCE_store tests/fuzz/StoreFileFuzz.cpp)
set(FUZZ_SOURCE_figure tests/fuzz/FigureDataFuzz.cpp)
set(FUZZ_SOURCE_text tests/fuzz/TextFuzz.cpp)
foreach(target IN LISTS TARNVALE_FUZZ_TARGETS)
  add_executable(tarnvale_fuzz_${target} ${FUZZ_SOURCE_${target}})
  target_link_libraries(tarnvale_fuzz_${target} PRIVATE tarnvale_app)
  target_compile_options(tarnvale_fuzz_${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(tarnvale_fuzz_${target} PRIVATE -fsanitize=fuzzer)
  # Every seed once: a reader that fails on a real file fails the test command.
  add_test(NAME Fuzz.${target}.Corpus COMMAND tarnvale_fuzz_${target} -runs=0
                                              ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${target})
endforeach()
