// The commands a user runs again and again, on floors of about 100, 1,000 and 10,000 walls:
// one TRLVWALLD, one window placed in a wall of the middle room, and WALLBRK of the whole
// floor with a window in each room's bottom wall, each undone untimed, once before the
// timing; and a floor slab's contour input of 1,000 and 4,000 vertices.
// Each floor is a grid of square rooms whose walls (two wall lines each) are copies of the
// lines one TRLVWALLD made, made in code. The counters give the processor time of one
// command (the mean of five); the growth per tenfold of walls is printed at the end (near 1
// when a command looks only at what it touches).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "adsapi.h"
#include "dbapi.h"
#include "docapi.h"
#include "drawing_files.h"
#include "ed/graphics_log.h"
#include "ed/script_runner.h"
#include "rx/module_loader.h"
#include "transcript.h"

namespace {

constexpr double kRoom = 400.0;      // the rooms' side, from wall centre to wall centre
constexpr double kHalfWall = 15.0;  // half the thickness TRLVWALLD draws by default

struct Point {
  double x, y;
};

// A grid of k by k rooms has 2k(k+1) walls.
int roomsPerSide(int walls) { return static_cast<int>(std::lround((-1.0 + std::sqrt(1.0 + 2.0 * walls)) / 2.0)); }

bool run(const std::string& script) {
  bool ok = trlvhost::runScript(script).ok();
  trlvhost::transcript().clear();
  return ok;
}

// A copy of the template line from a to b, with its layer and data.
bool copyLine(const ads_name line, const Point& a, const Point& b) {
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>("*");
  resbuf* data = acdbEntGetX(line, &apps);
  if (data == nullptr) return false;
  for (resbuf* r = data; r != nullptr; r = r->rbnext) {
    const Point* p = r->restype == 10 ? &a : r->restype == 11 ? &b : nullptr;
    if (p == nullptr) continue;
    r->resval.rpoint[0] = p->x;
    r->resval.rpoint[1] = p->y;
  }
  bool made = acdbEntMake(data) == RTNORM;
  acutRelRb(data);
  return made;
}

// One wall's two lines from p to q (axis-parallel), lines shortened by half a wall at each end.
bool copyWall(const ads_name line, Point p, Point q) {
  bool across = p.y == q.y;  // exact: the grid's own coordinates
  double dx = across ? kHalfWall : 0.0, dy = across ? 0.0 : kHalfWall;
  Point side{across ? 0.0 : kHalfWall, across ? kHalfWall : 0.0};
  return copyLine(line, {p.x + dx - side.x, p.y + dy - side.y}, {q.x - dx - side.x, q.y - dy - side.y}) &&
         copyLine(line, {p.x + dx + side.x, p.y + dy + side.y}, {q.x - dx + side.x, q.y - dy + side.y});
}

void movePoints(resbuf* data, const Point& by) {
  for (resbuf* r = data; r != nullptr; r = r->rbnext) {
    if (r->restype != 10 && r->restype != 1011) continue;
    r->resval.rpoint[0] += by.x;
    r->resval.rpoint[1] += by.y;
  }
}

// The drawing's one opening copied to every offset with its data: its insertion and the tag's
// 1011 points move with it. Its attributes are not copied.
bool copyOpening(const std::vector<Point>& offsets) {
  resbuf* filter = acutBuildList(-3, 1001, "TRLV5$_$TAG3DISTR-", 0);
  ads_name set, opening;
  const bool found = acedSSGet("X", nullptr, nullptr, filter, set) == RTNORM;
  acutRelRb(filter);
  if (!found) return false;
  const bool named = acedSSName(set, 0, opening) == RTNORM;
  acedSSFree(set);
  resbuf apps{};
  apps.restype = RTSTR;
  apps.resval.rstring = const_cast<char*>("*");
  resbuf* data = named ? acdbEntGetX(opening, &apps) : nullptr;
  if (data == nullptr) return false;
  for (resbuf* r = data; r != nullptr; r = r->rbnext) {
    if (r->restype == 66) r->resval.rint = 0;
  }
  bool made = true;
  for (const Point& d : offsets) {
    movePoints(data, d);
    made = made && acdbEntMake(data) == RTNORM;
    movePoints(data, {-d.x, -d.y});
  }
  acutRelRb(data);
  return made;
}

// A new drawing holding the grid; with openings, a window in each room's bottom wall (copies
// of one placed by TRLVOBJECT, so that making the floor costs no placements). False when a
// step failed.
bool makeFloor(int k, bool withOpenings) {
  trlvhost::shell::closeDrawings();
  if (!trlvhost::shell::newDrawing()) return false;
  // The template wall, far from the grid, then taken away.
  if (!run("TRLVWALLD\n-10000,-10000\n-9000,-10000\n\n")) return false;
  ads_name last;
  if (acdbEntLast(last) != RTNORM) return false;
  for (int j = 0; j <= k; ++j)
    for (int i = 0; i < k; ++i) {
      if (!copyWall(last, {i * kRoom, j * kRoom}, {(i + 1) * kRoom, j * kRoom})) return false;
      if (!copyWall(last, {j * kRoom, i * kRoom}, {j * kRoom, (i + 1) * kRoom})) return false;
    }
  if (withOpenings) {
    if (!run("TRLVOBJECT\nWINDOW\n-9900,-9985\n-9840,-9985\n\n")) return false;
    std::vector<Point> offsets;
    for (int j = 0; j <= k; ++j)
      for (int i = 0; i < k; ++i) offsets.push_back({i * kRoom + 10000.0, j * kRoom + 10000.0});
    if (!copyOpening(offsets)) return false;
  }
  return run("ERASE\n-10050,-10050\n-8950,-9950\n\n");
}

struct Command {
  const char* name;
  std::string (*script)(int k);
  bool withOpenings;  // a window in each room's bottom wall
};

// The processor time of the process: the machine is shared, and the shell is one thread.
double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

std::string coordinate(double x, double y) { return std::to_string(x) + "," + std::to_string(y) + "\n"; }

// From the middle room's bottom wall to its top wall.
std::string wallScript(int k) {
  double x = (k / 2 + 0.5) * kRoom, y = (k / 2) * kRoom;
  return "TRLVWALLD\n" + coordinate(x, y + kHalfWall) + coordinate(x, y + kRoom - kHalfWall) + "\n";
}

// A window in the middle room's bottom wall, on its inner face.
std::string windowScript(int k) {
  double x = (k / 2) * kRoom + 100.0, y = (k / 2) * kRoom + kHalfWall;
  return "TRLVOBJECT\nWINDOW\n" + coordinate(x, y) + coordinate(x + 60.0, y);
}

std::string breakScript(int) { return "TRLVWALLBRK\nWhole\n"; }

const Command kCommands[] = {
    {"TRLVWALLD", wallScript, false}, {"WINDOW", windowScript, false}, {"WALLBRK", breakScript, true}};

// Loads the module before the benchmarks and prints the growth per tenfold after them.
struct Session {
  std::map<std::string, std::map<int, double>> timings;  // seconds a command, by walls
  Session() {
    trlvhost::setSysVarAvailable("VERSION", false);  // no start-up notice to answer
    trlvhost::ModuleStatus status = trlvhost::loadModule("trlv2013");
    if (!status.ok()) std::fprintf(stderr, "trlv2013: %s\n", status.reason.c_str());
  }
  // The drawings and the module stay until the process ends: the host's own tables may be
  // gone by the time this runs, and a drawing's close would call into them.
  ~Session() {
    for (const auto& [name, byWalls] : timings) {
      std::printf("%-10s", name.c_str());
      const double* before = nullptr;
      for (const auto& [walls, seconds] : byWalls) {
        if (before != nullptr) std::printf("  x%.2f to %d", seconds / *before, walls);
        before = &seconds;
      }
      std::printf("\n");
    }
    std::fflush(stdout);
  }
};
Session session;

void BM_FloorCommand(benchmark::State& state) {
  const Command& command = kCommands[state.range(0)];
  const int walls = static_cast<int>(state.range(1));
  const int k = roomsPerSide(walls);
  if (!makeFloor(k, command.withOpenings)) {
    state.SkipWithError("the floor could not be made");
    return;
  }
  const std::string script = command.script(k);
  // Once untimed: what a drawing prepares once for its first command is not the command's.
  if (!run(script) || !run("U\n")) {
    state.SkipWithError("the first command or its undo failed");
    return;
  }
  double seconds = 0.0;
  for (auto _ : state) {
    ads_name before, after;
    acdbEntLast(before);
    const double start = processSeconds();
    bool ok = run(script);
    seconds += processSeconds() - start;
    state.PauseTiming();
    // The command must have made something: its last entity is a new one.
    ok = ok && acdbEntLast(after) == RTNORM && (after[0] != before[0] || after[1] != before[1]);
    if (!ok || !run("U\n")) state.SkipWithError("the command made nothing, or its undo failed");
    state.ResumeTiming();
  }
  const double each = seconds / static_cast<double>(state.iterations());
  session.timings[command.name][walls] = each;
  state.counters["walls"] = 2.0 * k * (k + 1);
  state.counters["ms/cmd"] = 1000.0 * each;
}
BENCHMARK(BM_FloorCommand)
    ->ArgsProduct({{0, 1, 2}, {100, 1000, 10000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);


// A floor slab by points on a round contour of n vertices: the heap the input leaves in use
// (the previews the host's graphics log still holds among it) and its processor time.
void BM_ContourInput(benchmark::State& state) {
  const int vertices = static_cast<int>(state.range(0));
  std::string script = "TRLVFSLAB\n> click 4\n";
  for (int i = 0; i < vertices; ++i) {
    const double a = 2.0 * std::acos(-1.0) * i / vertices;
    script += coordinate(5000.0 * std::cos(a), 5000.0 * std::sin(a));
  }
  script += "\n\n";
  double heap = 0.0, seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    trlvhost::shell::closeDrawings();
    trlvhost::graphicsLog().clear();
    const bool fresh = trlvhost::shell::newDrawing();
    const double heapBefore = static_cast<double>(mallinfo2().uordblks);
    state.ResumeTiming();
    const double start = processSeconds();
    const bool ok = run(script);
    seconds += processSeconds() - start;
    heap = static_cast<double>(mallinfo2().uordblks) - heapBefore;
    if (!fresh || !ok) state.SkipWithError("the slab could not be made");
  }
  session.timings["contour"][vertices] = seconds / static_cast<double>(state.iterations());
  state.counters["heapMB"] = heap / 1e6;
}
BENCHMARK(BM_ContourInput)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
