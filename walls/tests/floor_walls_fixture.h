// A drawing in centimetres for the floor walls model: wall LINEs and ARCs on the floor layer
// of 2DWALLS, and openings, corner objects and pillars as INSERTs carrying the object data
// groups the object engine writes (jamb profiles as braced 1011 runs, cut outlines as braced
// (1070, 1011) runs).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/point3.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/geometry/entity_access.h"
#include "core/floors/floor_table.h"
#include "core/records/scale_table.h"

namespace trlv::test {

using Points = std::vector<Point3>;

// A result-buffer list built group by group; the caller takes it.
class Groups {
 public:
  Groups& text(int code, const char* value) {
    resbuf* rb = add(code);
    rb->resval.rstring = strdup(value);
    return *this;
  }
  Groups& real(int code, double value) {
    add(code)->resval.rreal = value;
    return *this;
  }
  Groups& integer(int code, int value) {
    add(code)->resval.rint = static_cast<short>(value);
    return *this;
  }
  Groups& point(int code, const Point3& p) {
    resbuf* rb = add(code);
    rb->resval.rpoint[0] = p.x, rb->resval.rpoint[1] = p.y, rb->resval.rpoint[2] = p.z;
    return *this;
  }
  Groups& points(const Points& ps) {
    for (const Point3& p : ps) point(1011, p);
    return *this;
  }
  Groups& braced(const Points& ps) {
    text(1002, "{");
    points(ps);
    return text(1002, "}");
  }
  // An outline of (edge code 1, point) pairs in braces.
  Groups& outline(const Points& ps) {
    text(1002, "{");
    for (const Point3& p : ps) integer(1070, 1).point(1011, p);
    return text(1002, "}");
  }
  Groups& append(resbuf* list) {
    *m_tail = list;
    while (*m_tail != nullptr) m_tail = &(*m_tail)->rbnext;
    return *this;
  }
  ResbufPtr take() {
    m_tail = &m_head;
    return ResbufPtr(std::exchange(m_head, nullptr));
  }
  ~Groups() { acutRelRb(m_head); }

 private:
  resbuf* add(int code) {
    *m_tail = acutNewRb(code);
    resbuf* rb = *m_tail;
    m_tail = &rb->rbnext;
    return rb;
  }
  resbuf* m_head = nullptr;
  resbuf** m_tail = &m_head;
};

inline constexpr const char* kWallLayer0 = "TRLV2DWALLS$0";

// An opening tag as the engine writes it. Kind 11 jambs run from side B to side A (first
// point P3/P4 on one side, last point P1/P2 on the other).
struct TagSpec {
  int kind = 11;
  Points jambA, jambB;
  double wallThickness = 30.0;
  bool withEighth = true;
  Points corners = {{}, {}};
  std::vector<Points> outlines;  // stored order: cutB, cutA, cutD, cutC
  double value11015 = 1.5;
  double value11016 = 2.5;
  int count = 2;              // parameter 191
  double elementArea = 0.75;  // parameter 190
};

class FloorWallsTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_FSCALA::rxInit();
    TRLV_PIANI::rxInit();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;
    setWallLayers({"2DWALLS"});
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    TRLV_PIANI::rxRemove();
    TRLV_FSCALA::rxRemove();
    ModuleDrawingTest::TearDown();
  }

  // A wall LINE with the extended data given (a list of 1001 groups, or none).
  void wallLine(const Point3& a, const Point3& b, ads_name name, ResbufPtr xdata = nullptr,
                const char* layer = kWallLayer0) {
    Groups g;
    g.text(RTDXF0, "LINE").text(8, layer).point(10, a).point(11, b);
    if (xdata) g.integer(-3, 0).append(xdata.release());
    ASSERT_TRUE(makeEntity(g.take(), name));
  }
  void wallLine(const Point3& a, const Point3& b) {
    ads_name ignored;
    wallLine(a, b, ignored);
  }
  void wallArc(const Point3& centre, double radius, double start, double end, ads_name name,
               const char* layer = kWallLayer0) {
    Groups g;
    g.text(RTDXF0, "ARC").text(8, layer).point(10, centre).real(40, radius).real(50, start).real(51, end);
    ASSERT_TRUE(makeEntity(g.take(), name));
  }
  void wallArc(const Point3& centre, double radius, double start, double end) {
    ads_name ignored;
    wallArc(centre, radius, start, end, ignored);
  }

  static ResbufPtr tagXData(const TagSpec& t) {
    Groups g;
    g.text(1001, xdata::kParameters).text(1000, "window").integer(1070, t.kind);
    g.text(1001, xdata::kCutProfiles).integer(1070, t.kind).integer(1070, t.count).real(1040, t.elementArea);
    g.real(1040, t.value11015).real(1040, 0.5).integer(1070, 0).real(1040, t.wallThickness);
    if (t.withEighth) g.real(1040, t.value11016);
    g.points(t.corners).braced(t.jambA).braced(t.jambB);
    for (const Points& o : t.outlines) g.outline(o);
    return g.take();
  }

  // An INSERT of a small block at the point, on the layer, with the extended data.
  void objectInsert(const Point3& at, ResbufPtr xdata, ads_name name, const char* layer = "TRLV2DOBJECTS$0") {
    if (!ResbufPtr(acdbTblSearch("BLOCK", "OBJECT", 0))) {
      Groups block, line, end;
      block.text(RTDXF0, "BLOCK").text(2, "OBJECT").point(10, {});
      line.text(RTDXF0, "LINE").point(10, {}).point(11, {1, 0, 0});
      end.text(RTDXF0, "ENDBLK");
      ASSERT_EQ(acdbEntMake(block.take().get()), RTNORM);
      ASSERT_EQ(acdbEntMake(line.take().get()), RTNORM);
      ASSERT_EQ(acdbEntMake(end.take().get()), RTNORM);
    }
    Groups g;
    g.text(RTDXF0, "INSERT").text(2, "OBJECT").text(8, layer).point(10, at).integer(-3, 0).append(xdata.release());
    ASSERT_TRUE(makeEntity(g.take(), name));
  }
  void opening(const TagSpec& t, ads_name name, const Point3& at = {}, const char* layer = "TRLV2DOBJECTS$0") {
    objectInsert(at, tagXData(t), name, layer);
  }

  // A straight-wall window across a wall along x from y = 0 to y = thickness, jambs at x0, x1:
  // P1, P2 on the side y = thickness, P3, P4 on y = 0.
  static TagSpec window(double x0, double x1, double thickness = 30.0, double z = 0.0) {
    TagSpec t;
    t.jambA = {{x0, 0, z}, {x0, thickness, z}};
    t.jambB = {{x1, 0, z}, {x1, thickness, z}};
    t.wallThickness = thickness;
    return t;
  }

  // A pillar of type 17 with its outline.
  void pillar(const Points& outline, ads_name name, const char* layer = "TRLV2DOBJECTS$0") {
    Groups g;
    g.text(1001, xdata::kParameters).text(1000, "pillar").integer(1070, 17);
    g.text(1001, xdata::kPillarOutline).points(outline);
    objectInsert(outline.front(), g.take(), name, layer);
  }

  static Points square(double x0, double y0, double x1, double y1, double z = 0.0) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  }

  // Whether the entity has been erased (an erased entity's name stays readable).
  bool erased(const ads_name name) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) {
      return false;
    }
    const bool gone = entity->isErased();
    entity->close();
    return gone;
  }

  // The wall LINEs of the floor as (start, end) pairs, each ordered by x then y.
  std::vector<std::pair<Point3, Point3>> wallLines(const char* layer = kWallLayer0) {
    std::vector<std::pair<Point3, Point3>> out;
    ads_name set;
    Groups filter;
    filter.text(RTDXF0, "LINE").text(8, layer);
    if (acedSSGet("X", nullptr, nullptr, filter.take().get(), set) != RTNORM) return out;
    std::int32_t n = 0;
    acedSSLength(set, &n);
    for (std::int32_t i = 0; i < n; ++i) {
      ads_name e;
      Point3 p[2];
      if (acedSSName(set, i, e) == RTNORM && getLinePoints(e, p)) {
        if (p[1].x < p[0].x || (p[1].x == p[0].x && p[1].y < p[0].y)) std::swap(p[0], p[1]);
        out.emplace_back(p[0], p[1]);
      }
    }
    acedSSFree(set);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
      return std::tie(a.first.y, a.first.x) < std::tie(b.first.y, b.first.x);
    });
    return out;
  }

 private:
  double m_savedTolerance = 0.0;
};

// The x extents of the lines on the row y, as "x0-x1 x0-x1".
inline std::string spansAt(const std::vector<std::pair<Point3, Point3>>& lines, double y) {
  std::string out;
  for (const auto& [a, b] : lines) {
    if (a.y != y || b.y != y) continue;  // exact: the rows are drawn at integral y
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<int>(std::lround(a.x))) + "-" + std::to_string(static_cast<int>(std::lround(b.x)));
  }
  return out;
}

}  // namespace trlv::test
