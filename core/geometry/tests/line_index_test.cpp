// The line index against the host's own selections of the whole drawing, on a table of
// floors: the lines a crossing window selects, and the wall lines of a floor near a box, each
// the same lines in the same order, before and after lines are made, moved, put on another
// layer, erased and brought back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/line_index.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/layers/multi_floor.h"

namespace trlv {
namespace {

using Handles = std::vector<std::uint64_t>;

// The grid step of the floors' coordinates: lines end on it, so that windows centred on it
// touch lines at their ends and along their length.
constexpr double kStep = 10.0;

std::uint64_t handleOf(const ads_name name) {
  AcDbObjectId id;
  return acdbGetObjectId(id, name) == Acad::eOk ? id.handle().value() : 0;
}

// The LINEs of a set, in its order; the set is freed.
Handles linesOfSet(ads_name set) {
  Handles lines;
  std::int32_t n = 0;
  acedSSLength(set, &n);
  for (std::int32_t i = 0; i < n; ++i) {
    ads_name e;
    if (acedSSName(set, i, e) != RTNORM) continue;
    ResbufPtr data(acdbEntGet(e));
    const resbuf* type = data.get();
    while (type != nullptr && type->restype != 0) type = type->rbnext;
    if (type != nullptr && std::string(type->resval.rstring) == "LINE") lines.push_back(handleOf(e));
  }
  acedSSFree(set);
  return lines;
}

Handles handlesOf(const std::vector<IndexedLine>& lines) {
  Handles out;
  for (const IndexedLine& l : lines) out.push_back(l.handle);
  return out;
}

Handles sorted(Handles h) {
  std::sort(h.begin(), h.end());
  return h;
}

struct Floor {
  const char* name;
  int lines;         // made at random on the grid
  bool multiFloor;   // the layers carry floor elevations
  int edits;         // random edits after the index is built
};

class LineIndexTest : public test::ModuleDrawingTest {
 protected:
  std::mt19937 random{7};

  double grid(int range) { return kStep * std::uniform_int_distribution<int>(-range, range)(random); }
  const char* layer(bool multiFloor) {
    static const char* const kMulti[] = {"TRLV2DWALLS$0", "trlv2dpartitions$0", "TRLV2DWALLS$300", "NOTES"};
    static const char* const kSingle[] = {"2DWALLS", "2dpartitions", "OTHER", "NOTES"};
    int pick = std::uniform_int_distribution<int>(0, 3)(random);
    return multiFloor ? kMulti[pick] : kSingle[pick];
  }
  void makeLine(bool multiFloor) {
    ads_point a = {grid(20), grid(20), 0.0};
    // Mostly short walls, some along the grid lines, some points (lines of no length).
    ads_point b = {a[0] + grid(3), a[1] + grid(3), 0.0};
    ads_name name;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer(multiFloor), 10, a, 11, b, 0)), name));
    names.push_back({name[0], name[1]});
  }
  // Moves a line, puts it on another layer, or erases or unerases it.
  void edit(bool multiFloor) {
    auto& n = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
    ads_name name = {n[0], n[1]};
    int kind = std::uniform_int_distribution<int>(0, 2)(random);
    if (kind == 0) {
      ASSERT_EQ(acdbEntDel(name), RTNORM);
      return;
    }
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    if (id.isErased()) return;  // left as it is
    ResbufPtr data(acdbEntGet(name));
    ASSERT_TRUE(data);
    for (resbuf* r = data.get(); r != nullptr; r = r->rbnext) {
      if (kind == 1 && r->restype == 11) r->resval.rpoint[0] += kStep;
      if (kind == 2 && r->restype == 8) {
        free(r->resval.rstring);
        r->resval.rstring = strdup(layer(multiFloor));
      }
    }
    ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
  }

  // Every window and box centred on a grid point, of a few sizes, as both answer them.
  void expectSameAnswers(double elevation) {
    int compared = 0;
    for (double x = -120.0; x <= 120.0; x += 6 * kStep)
      for (double y = -120.0; y <= 120.0; y += 6 * kStep)
        for (double half : {0.0, kStep / 2, kStep, 4 * kStep}) {
          SCOPED_TRACE(testing::Message() << "at " << x << "," << y << " half " << half);
          ads_point c1 = {x - half, y + half, 0.0}, c2 = {x + half, y - half, 0.0};
          ads_name set;
          Handles byHost = acedSSGet("C", c1, c2, nullptr, set) == RTNORM ? linesOfSet(set) : Handles{};
          Handles byIndex = handlesOf(linesCrossingWindow({c1[0], c1[1], 0.0}, {c2[0], c2[1], 0.0}));
          EXPECT_EQ(sorted(byHost), byIndex);
          PlanBox box;
          box.add({x - half, y - half, 0.0});
          box.add({x + half, y + half, 0.0});
          Handles whole = selectOnWallLayers("LINE", set, elevation, false) ? linesOfSet(set) : Handles{};
          std::erase_if(whole, [&](std::uint64_t h) { return !meetsBox(h, box); });
          Handles near = selectWallLinesNear(box, set, elevation) ? linesOfSet(set) : Handles{};
          EXPECT_EQ(whole, near);
          compared += static_cast<int>(byHost.size() + whole.size());
        }
    EXPECT_GT(compared, 0) << "no window met a line";
  }

  bool meetsBox(std::uint64_t handle, const PlanBox& box) {
    AcDbObjectId id;
    if (db().getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return false;
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return false;
    PlanBox own;
    own.add({line->startPoint().x, line->startPoint().y, 0.0});
    own.add({line->endPoint().x, line->endPoint().y, 0.0});
    line->close();
    return own.meets(box);
  }

  std::vector<std::array<std::int64_t, 2>> names;
};

TEST_F(LineIndexTest, AnswersAsTheWholeDrawingSelectionsDo) {
  const Floor floors[] = {
      {"a few lines, single floor", 12, false, 0},
      {"many lines, floor layers", 160, true, 0},
      {"edited after the index was built", 120, true, 60},
      {"edited more than the tree holds", 40, false, 200},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.name);
    TearDown();
    SetUp();
    names.clear();
    setWallLayers({"2DWALLS", "2DPARTITIONS"});
    if (!f.multiFloor) setSetupInt(kMultiFloorOffIndex, 1);
    for (int i = 0; i < f.lines; ++i) makeLine(f.multiFloor);
    expectSameAnswers(0.0);
    for (int i = 0; i < f.edits; ++i) edit(f.multiFloor);
    // Lines made after the index, which wait outside its tree.
    for (int i = 0; i < f.lines / 4; ++i) makeLine(f.multiFloor);
    expectSameAnswers(0.0);
  }
}

TEST_F(LineIndexTest, AWatchCollectsTheLinesMadeAndChangedWhileItLives) {
  ads_point a = {0.0, 0.0, 0.0}, b = {10.0, 0.0, 0.0};
  ads_name before, madeLine, arc;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 0)), before));
  Handles seen;
  {
    LineChangeWatch watch;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 0)), madeLine));
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "ARC", 8, "0", 10, a, 40, 5.0, 50, 0.0, 51, 1.0, 0)), arc));
    ASSERT_EQ(acdbEntDel(before), RTNORM);
    ASSERT_EQ(acdbEntDel(madeLine), RTNORM);
    for (AcDbObjectId id : watch.lines()) seen.push_back(id.handle().value());
  }
  EXPECT_EQ(seen, (Handles{handleOf(madeLine), handleOf(before)}));
  // Gone with its watch: later lines are no one's.
  ads_name later;
  EXPECT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 0)), later));
}

// The wall lines that may hold a point are every line of the floor that holds one as
// isPointOnSegment holds it, in the floor's order, however loose the tolerance lets a long
// line hold a point off its middle.
TEST_F(LineIndexTest, TheLinesAtPointsHoldEveryLineThatHoldsOne) {
  const double saved = drawingTolerance;
  drawingTolerance = 0.001;
  setWallLayers({"2DWALLS", "2DPARTITIONS"});
  setSetupInt(kMultiFloorOffIndex, 1);
  for (int i = 0; i < 200; ++i) makeLine(false);
  // Long lines across the grid: a point holds on them up to sqrt(tol L / 2) off the middle.
  const double length = 4000.0;
  for (double y : {5.0, -35.0, 75.0}) {
    ads_point a = {-length / 2, y, 0.0}, b = {length / 2, y, 0.0};
    ads_name name;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "2DWALLS", 10, a, 11, b, 0)), name));
  }
  const double reach = std::sqrt(drawingTolerance * length / 2.0);
  auto holdsOne = [&](std::uint64_t handle, const std::vector<Point3>& points) {
    AcDbObjectId id;
    AcDbLine* line = nullptr;
    if (db().getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk ||
        acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
      return false;
    const Point3 a{line->startPoint().x, line->startPoint().y, line->startPoint().z};
    const Point3 b{line->endPoint().x, line->endPoint().y, line->endPoint().z};
    line->close();
    return std::any_of(points.begin(), points.end(), [&](const Point3& p) { return isPointOnSegment(p, a, b); });
  };
  int held = 0;
  for (double x = -100.0; x <= 100.0; x += 2.5 * kStep)
    for (double y = -100.0; y <= 100.0; y += 2.5 * kStep)
      for (double off : {0.0, 0.999 * reach, 1.001 * reach}) {
        const std::vector<Point3> points = {{x, y + off, 0.0}, {x + kStep, y - off, 0.0}, {0.0, 5.0 + off, 0.0}};
        ads_name set;
        Handles whole = selectOnWallLayers("LINE", set, 0.0, false) ? linesOfSet(set) : Handles{};
        std::erase_if(whole, [&](std::uint64_t h) { return !holdsOne(h, points); });
        Handles near = selectWallLinesAt(points, set, 0.0) ? linesOfSet(set) : Handles{};
        std::erase_if(near, [&](std::uint64_t h) { return !holdsOne(h, points); });
        EXPECT_EQ(whole, near) << "at " << x << "," << y << " off " << off;
        held += static_cast<int>(whole.size());
      }
  drawingTolerance = saved;
  EXPECT_GT(held, 0) << "no point was held by a line";
}

// Objects carrying an application's data near a box are those a selection of the whole
// drawing by that application finds with their insertion or a position of their data in the
// box, in its order, before and after objects are moved, erased and brought back.
class CarryingNearTest : public test::ModuleDrawingTest {
 protected:
  static constexpr const char* kApp = "TRLV5$_$TAG3DISTR-";
  std::mt19937 random{5};
  std::vector<std::array<std::int64_t, 2>> names;

  double grid(int range) { return kStep * std::uniform_int_distribution<int>(-range, range)(random); }
  void makeBlock() {
    ads_point o = {0.0, 0.0, 0.0}, x = {1.0, 0.0, 0.0};
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "OBJECT", 10, o, 70, 0, 0)).get()), RTNORM);
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, o, 11, x, 0)).get()), RTNORM);
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
  }
  // An INSERT with the application's data (positions a few steps off its insertion, and a
  // displacement, which is no place) or another's.
  void makeObject() {
    ads_point at = {grid(20), grid(20), 0.0};
    ads_point p = {at[0] + grid(4), at[1] + grid(4), 0.0}, q = {at[0] + grid(4), at[1] + grid(4), 0.0};
    ads_point shift = {1000.0, -1000.0, 0.0};
    const bool carries = std::uniform_int_distribution<int>(0, 3)(random) != 0;
    ResbufPtr data(acutBuildList(RTDXF0, "INSERT", 2, "OBJECT", 8, "0", 10, at, -3, 1001,
                                 carries ? kApp : "OTHERAPP", 1070, 11, 1011, p, 1012, shift, 1011, q, 0));
    ads_name name;
    ASSERT_TRUE(makeEntity(std::move(data), name));
    names.push_back({name[0], name[1]});
  }
  // Moves an object with its data positions, changes a number of its data only, or erases
  // or unerases it.
  void edit() {
    auto& n = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
    ads_name name = {n[0], n[1]};
    const int kind = std::uniform_int_distribution<int>(0, 2)(random);
    if (kind == 0) {
      ASSERT_EQ(acdbEntDel(name), RTNORM);
      return;
    }
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    if (id.isErased()) return;
    resbuf apps{};
    apps.restype = RTSTR;
    apps.resval.rstring = const_cast<char*>("*");
    ResbufPtr data(acdbEntGetX(name, &apps));
    ASSERT_TRUE(data);
    const double dx = grid(6);
    for (resbuf* r = data.get(); r != nullptr; r = r->rbnext) {
      if (kind == 1 && (r->restype == 10 || r->restype == 1011)) r->resval.rpoint[0] += dx;
      if (kind == 2 && r->restype == 1070) r->resval.rint = static_cast<short>(r->resval.rint + 1);
    }
    ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
  }
  // The plan box of the object's insertion and data points.
  PlanBox boxOf(const ads_name name) {
    resbuf apps{};
    apps.restype = RTSTR;
    apps.resval.rstring = const_cast<char*>("*");
    ResbufPtr data(acdbEntGetX(name, &apps));
    PlanBox box;
    for (const resbuf* r = data.get(); r != nullptr; r = r->rbnext) {
      if (r->restype == 10 || r->restype == 1011) box.add({r->resval.rpoint[0], r->resval.rpoint[1], 0.0});
    }
    return box;
  }
  Handles handlesOfSet(ads_name set, const PlanBox* within) {
    Handles out;
    std::int32_t n = 0;
    acedSSLength(set, &n);
    for (std::int32_t i = 0; i < n; ++i) {
      ads_name e;
      if (acedSSName(set, i, e) == RTNORM && (within == nullptr || boxOf(e).meets(*within))) out.push_back(handleOf(e));
    }
    acedSSFree(set);
    return out;
  }
  void expectSameAnswers() {
    int compared = 0;
    for (double x = -150.0; x <= 150.0; x += 5 * kStep)
      for (double y = -150.0; y <= 150.0; y += 5 * kStep)
        for (double half : {0.0, kStep, 5 * kStep}) {
          SCOPED_TRACE(testing::Message() << "at " << x << "," << y << " half " << half);
          PlanBox box;
          box.add({x - half, y - half, 0.0});
          box.add({x + half, y + half, 0.0});
          ResbufPtr filter(acutBuildList(-3, 1001, kApp, 0));
          ads_name set;
          Handles whole = acedSSGet("X", nullptr, nullptr, filter.get(), set) == RTNORM ? handlesOfSet(set, &box)
                                                                                    : Handles{};
          Handles near = selectCarryingNear(kApp, box, set) ? handlesOfSet(set, nullptr) : Handles{};
          EXPECT_EQ(whole, near);
          compared += static_cast<int>(whole.size());
        }
    EXPECT_GT(compared, 0) << "no box met an object";
  }
};

TEST_F(CarryingNearTest, AnswersAsTheWholeDrawingSelectionDoes) {
  makeBlock();
  for (int i = 0; i < 80; ++i) makeObject();
  expectSameAnswers();
  for (int i = 0; i < 60; ++i) edit();
  for (int i = 0; i < 20; ++i) makeObject();
  expectSameAnswers();
}

}  // namespace
}  // namespace trlv
