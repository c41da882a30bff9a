// Saving and opening a drawing of lines, arcs and texts (a third each) in the two file formats,
// DXF and the host's binary drawing, as the entity count grows from 10,000 to 1,000,000.
// Counters, for the saves and the opens: the file's size, the peak of resident memory above
// what the process held before the step (the kernel's high-water mark, reset for each run)
// and that peak per entity. The opening of a DXF file is timed against a parse-only DXF
// library that keeps nothing ("vs_dxflib", its time over the library's), the binary drawing
// against the DXF ("vs_dxf").
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dbapi.h"
#include "transcript.h"

namespace {

enum class Format { Dxf, Binary };

const char* extensionOf(Format format) { return format == Format::Dxf ? ".dxf" : ".dwg"; }

// A resident-memory reading of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
double statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
  }
  return 0.0;
}

// Starts a peak measurement: freed memory goes back to the system, so that reusing it counts,
// and the kernel forgets the high-water mark ("5" to clear_refs).
double startPeak() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return statusBytes("VmRSS");
}

void appendEntities(AcDbDatabase& db, int count) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
  for (int i = 0; i < count; ++i) {
    double x = (i % 1000) * 10.0;
    double y = (i / 1000) * 10.0;
    AcDbEntity* entity = nullptr;
    switch (i % 3) {
      case 0: entity = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 7.25, y + 3.5, 0)); break;
      case 1: entity = new AcDbArc(AcGePoint3d(x, y, 0), 2.5, 0.25 * i, 0.25 * i + 1.5); break;
      default: entity = new AcDbText(AcGePoint3d(x, y, 0), ("Room " + std::to_string(i)).c_str()); break;
    }
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
  }
  space->close();
}

// The folder of the files, removed at exit.
const std::filesystem::path& benchFolder() {
  static struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("trlv_drawing_bench_" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
  } folder;
  return folder.path;
}

// The drawing of count entities, built once per count and kept for the save runs.
AcDbDatabase& sampleDrawing(int count) {
  static int heldCount = 0;
  static std::unique_ptr<AcDbDatabase> held;  // one large drawing at a time
  if (!held || heldCount != count) {
    held.reset();
    held = std::make_unique<AcDbDatabase>(true);
    heldCount = count;
    appendEntities(*held, count);
  }
  return *held;
}

// The file of count entities in format, written once.
std::string sampleFile(int count, Format format) {
  std::filesystem::path path = benchFolder() / (std::to_string(count) + extensionOf(format));
  if (!std::filesystem::exists(path)) sampleDrawing(count).saveAs(path.c_str());
  return path.string();
}

void reportFailure(benchmark::State& state) {
  state.SkipWithError(trlvhost::transcript().text().c_str());
}

void BM_SaveDrawing(benchmark::State& state, Format format) {
  const int count = static_cast<int>(state.range(0));
  AcDbDatabase& db = sampleDrawing(count);
  std::string path = (benchFolder() / (std::string("saved") + extensionOf(format))).string();
  double peak = 0.0;
  for (auto _ : state) {
    double before = startPeak();
    if (db.saveAs(path.c_str()) != Acad::eOk) return reportFailure(state);
    peak = std::max(peak, statusBytes("VmHWM") - before);
  }
  state.counters["file_MB"] = std::filesystem::file_size(path) / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["bytes_per_entity"] = peak / count;
  state.counters["entities"] = count;
}

// The mean seconds of the open runs by reader and count, for the ratios between readers.
double& meanSeconds(const std::string& reader, int count) {
  static std::map<std::pair<std::string, int>, double> seconds;
  return seconds[{reader, count}];
}

// Sets "vs_<reference>", the run's mean seconds over the reference's at the same count, when
// the reference ran before it.
void compareWith(benchmark::State& state, const std::string& reference, int count, double mean) {
  double referenceMean = meanSeconds(reference, count);
  if (referenceMean > 0.0) state.counters["vs_" + reference] = mean / referenceMean;
}

// Runs read (a fresh reader per run, made by start outside the timing) and reports the mean
// time, the peak and the peak per entity under reader's name.
template <class Start, class Read>
void measureOpen(benchmark::State& state, const std::string& reader, const std::string& path,
                 Start start, Read read) {
  const int count = static_cast<int>(state.range(0));
  double peak = 0.0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = start();
    double before = startPeak();
    auto began = std::chrono::steady_clock::now();
    state.ResumeTiming();
    bool ok = read(*fresh);
    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    peak = std::max(peak, statusBytes("VmHWM") - before);
    fresh.reset();
    state.ResumeTiming();
    if (!ok) return reportFailure(state);
  }
  double mean = seconds / static_cast<double>(state.iterations());
  meanSeconds(reader, count) = mean;
  state.counters["file_MB"] = std::filesystem::file_size(path) / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["bytes_per_entity"] = peak / count;
  state.counters["entities"] = count;
  if (reader == "dxf") compareWith(state, "dxflib", count, mean);
  if (reader == "binary") compareWith(state, "dxf", count, mean);
}

void BM_OpenDrawing(benchmark::State& state, Format format) {
  std::string path = sampleFile(static_cast<int>(state.range(0)), format);
  measureOpen(
      state, format == Format::Dxf ? "dxf" : "binary", path,
      [] { return std::make_unique<AcDbDatabase>(false); },
      [&](AcDbDatabase& db) { return db.readDwgFile(path.c_str()) == Acad::eOk; });
}

// The DXF file parsed by the library into an adapter that keeps nothing.
void BM_ParseDxfWithDxflib(benchmark::State& state) {
  std::string path = sampleFile(static_cast<int>(state.range(0)), Format::Dxf);
  measureOpen(
      state, "dxflib", path, [] { return std::make_unique<DL_CreationAdapter>(); },
      [&](DL_CreationAdapter& adapter) { return DL_Dxf().in(path, &adapter); });
}

void counts(benchmark::internal::Benchmark* bench) {
  // 270,000 entities make a DXF file of about 36 MB, a large building or site plan.
  bench->Arg(10000)->Arg(100000)->Arg(270000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_SaveDrawing, dxf, Format::Dxf)->Apply(counts);
BENCHMARK_CAPTURE(BM_SaveDrawing, binary, Format::Binary)->Apply(counts);
BENCHMARK(BM_ParseDxfWithDxflib)->Apply(counts);
BENCHMARK_CAPTURE(BM_OpenDrawing, dxf, Format::Dxf)->Apply(counts);
BENCHMARK_CAPTURE(BM_OpenDrawing, binary, Format::Binary)->Apply(counts);

}  // namespace
