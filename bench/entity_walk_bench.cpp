// Walking a drawing's entities as it grows from a thousand entities to a hundred thousand:
// acdbEntNext from the first entity to the end, acdbEntLast after every entity made (what a
// module command does after each copy), the host's COPY of every object, and the module's
// FLOORTRANS copying a whole floor through the shell. Each reports the time per entity, which
// stays flat when the drawing keeps the order of its entities instead of gathering it anew.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "adsapi.h"
#include "dbapi.h"
#include "ed/script_runner.h"
#include "transcript.h"

namespace {

constexpr const char* kFloorLayer = "TRLV2DWALLS$300";

// A fresh working drawing of count lines on the floor layer at elevation 300.
std::unique_ptr<AcDbDatabase> drawingOfLines(int count) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  for (int i = 0; i < count; ++i) {
    const double a[3] = {0.0, static_cast<double>(i), 300.0}, b[3] = {10.0, static_cast<double>(i), 300.0};
    resbuf* line = acutBuildList(RTDXF0, "LINE", 8, kFloorLayer, 10, a, 11, b, 0);
    acdbEntMake(line);
    acutRelRb(line);
  }
  return db;
}

// Drops the iteration's drawing (and what its commands printed) outside the timing.
void dropDrawing(benchmark::State& state, std::unique_ptr<AcDbDatabase>& db) {
  state.PauseTiming();
  trlvhost::transcript().clear();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  state.ResumeTiming();
}

void perEntity(benchmark::State& state, int entities) {
  state.counters["time/entity"] = benchmark::Counter(
      static_cast<double>(entities), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WalkTheWholeDrawing(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto db = drawingOfLines(count);
  ads_name last;
  acdbEntLast(last);  // the drawing's first question gathers its order, once: the walk is timed
  for (auto _ : state) {
    int walked = 0;
    ads_name at{0, 0}, next;
    for (int status = acdbEntNext(nullptr, next); status == RTNORM; status = acdbEntNext(at, next)) {
      at[0] = next[0];
      at[1] = next[1];
      ++walked;
    }
    if (walked != count) state.SkipWithError("the walk missed entities");
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  perEntity(state, count);
}

void BM_LastEntityAfterEachLine(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      const double a[3] = {0.0, static_cast<double>(i), 0.0}, b[3] = {10.0, static_cast<double>(i), 0.0};
      resbuf* line = acutBuildList(RTDXF0, "LINE", 10, a, 11, b, 0);
      acdbEntMake(line);
      acutRelRb(line);
      ads_name last;
      if (acdbEntLast(last) != RTNORM) state.SkipWithError("no last entity");
    }
    dropDrawing(state, db);
  }
  perEntity(state, count);
}

void BM_CopyEveryObject(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto db = drawingOfLines(count);
    state.ResumeTiming();
    trlvhost::runScript("COPY\nALL\n\n0,0\n1000,0\n\n");
    dropDrawing(state, db);
  }
  perEntity(state, count);
}

// The whole floor 300 copied to 600 by the module through the shell (the multi-floor system
// switched on and the floors recorded by entering a layout and back); the shell's start and
// the drawing's read and save are in the time, and grow with the drawing alone.
void BM_FloorTransferThroughTheShell(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trlv-entity-walk-bench";
  std::filesystem::create_directories(folder);
  const std::string drawing = (folder / "floor.dxf").string(), saved = (folder / "saved.dxf").string();
  const std::string script = (folder / "transfer.scr").string();
  {
    auto db = drawingOfLines(count);
    if (db->saveAs(drawing.c_str()) != Acad::eOk) state.SkipWithError("the drawing was not saved");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  std::FILE* out = std::fopen(script.c_str(), "w");
  std::fputs("TRLVSETVAR\nTRLVLAYERQP\n0\nSETVAR\nTILEMODE\n0\nSETVAR\nTILEMODE\n1\n"
             "TRLVFLOORTRANS\n\n600\nNo\n\n", out);
  std::fclose(out);
  const std::string command = std::string(TRLV_SHELL) + " --config " + folder.string() + " --script " + script +
                              " --save " + saved + " " + drawing + " > " + (folder / "transcript").string();
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the shell failed; see its transcript");
  }
  perEntity(state, count);
}

BENCHMARK(BM_WalkTheWholeDrawing)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastEntityAfterEachLine)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_CopyEveryObject)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FloorTransferThroughTheShell)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()  // the work is the shell's, a process of its own
    ->Iterations(1);

}  // namespace
