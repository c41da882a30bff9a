// The benchmarks' program. The drawings the benchmarks leave open are closed before it ends,
// while the module and the host are still whole: closed by the destructors of the host's
// statics, a drawing would tell the module's reactors, gone by then, goodbye.
#include <benchmark/benchmark.h>

#include "docapi.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  trlvhost::closeAllDocuments();
  return 0;
}
