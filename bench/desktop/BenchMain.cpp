// The desktop benchmarks' main: the drawing benchmarks are registered from the scene
// list at start, one for each scene of the build.
#include <benchmark/benchmark.h>

namespace DesktopBench {
void RegisterDrawSceneBenchmarks();
}  // namespace DesktopBench

int main(int argc, char** argv) {
  DesktopBench::RegisterDrawSceneBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
