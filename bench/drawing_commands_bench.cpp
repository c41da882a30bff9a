// Drawing commands as a drawing grows: n LINE commands run through the editor on an empty
// drawing, each one undo step. Reports the time and the heap each command costs; both stay
// flat from a thousand commands to a hundred thousand when undo keeps only what a step did.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>

#include "dbapi.h"
#include "ed/script_runner.h"
#include "transcript.h"

namespace {

constexpr int kCommandsPerScript = 1000;  // a script of this many commands is run at a time

// A script of count LINE commands, one segment each, on rows that do not overlap.
std::string lineScript(int first, int count) {
  std::string script;
  for (int i = first; i < first + count; ++i) {
    std::string y = std::to_string(i);
    script += "LINE\n0," + y + "\n10," + y + "\n\n";
  }
  return script;
}

// The live entities of model space: each command must have drawn its line.
int liveEntities(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
  int count = 0;
  for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
  space->close();
  return count;
}

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

double peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void BM_LineCommands(benchmark::State& state) {
  const int commands = static_cast<int>(state.range(0));
  double peakHeap = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    const double heapBefore = heapInUse();
    state.ResumeTiming();
    for (int done = 0; done < commands; done += kCommandsPerScript) {
      const int count = std::min(kCommandsPerScript, commands - done);
      trlvhost::runScript(lineScript(done, count));
      state.PauseTiming();
      trlvhost::transcript().clear();  // the transcript is the shell's output, not the drawing
      peakHeap = std::max(peakHeap, heapInUse() - heapBefore);
      state.ResumeTiming();
    }
    state.PauseTiming();
    if (liveEntities(*db) != commands) state.SkipWithError("a command drew no line");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  state.counters["time/cmd"] = benchmark::Counter(
      static_cast<double>(commands), benchmark::Counter::kIsIterationInvariantRate |
                                         benchmark::Counter::kInvert);
  state.counters["heap/cmd"] = peakHeap / commands;
  state.counters["peakRSS"] = peakResidentBytes();
}
BENCHMARK(BM_LineCommands)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
