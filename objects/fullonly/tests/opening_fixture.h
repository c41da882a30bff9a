// A drawing for the user-defined openings: the records the labels and the writer read, the
// drawing tolerance of a unit factor of 1, small builders of the drawn elevation, and plan
// polygon tests standing in for the views' own (the shell runs check the real ones).
#pragma once

#include <string>
#include <vector>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "objects/fullonly/opening_definition.h"
#include "objects/plan_polygon_services.h"

namespace trlv::test {

// The stand-in containment: every vertex of a inside b or on its boundary.
inline int everyVertexInside(PointNode* a, PointNode* b) {
  for (PointNode* v = a; v != nullptr; v = v->next)
    if (pointInPolygon(v->point, b, kBoundaryOnIsTwo) == 0) return 0;
  return 1;
}

class OpeningTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_FSCALA::rxInit();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;
    PlanPolygonServices& services = planPolygonServices();
    services.samePointXY = [](const Point3& a, const Point3& b, double tol) {
      return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
    };
    services.isPolygonInside = everyVertexInside;
  }
  void TearDown() override {
    planPolygonServices() = PlanPolygonServices{};
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
    TRLV_FSCALA::rxRemove();
  }


 public:
  void line(const Point3& a, const Point3& b, const char* layer = "0") {
    ads_name name;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, &a.x, 11, &b.x, 0)), name));
  }
  // The closed outline of straight lines through the points.
  void outline(const std::vector<Point3>& points, const char* layer = "0") {
    for (std::size_t i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], layer);
  }
  void rectangle(double x0, double y0, double x1, double y1, const char* layer = "0") {
    outline({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, layer);
  }
  // A light polyline of straight segments through the points; names it.
  void polyline(const std::vector<Point3>& points, bool closed, ads_name name) {
    ResbufChain list;
    list.text(RTDXF0, "LWPOLYLINE").text(8, "0");
    list.integer(70, closed ? 1 : 0);
    for (const Point3& p : points) list.point(10, p);
    ASSERT_TRUE(makeEntity(list.release(), name));
  }
  void circle(const Point3& centre, double radius) {
    ads_name name;
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, &centre.x, 40, radius, 0)), name));
  }
  // Erases every entity of the drawing, for the next case of a table.
  void eraseAll() {
    ads_name set, entity;
    if (acedSSGet("X", nullptr, nullptr, nullptr, set) != RTNORM) return;
    for (int i = 0; acedSSName(set, i, entity) == RTNORM; ++i) ASSERT_EQ(acdbEntDel(entity), RTNORM);
    acedSSFree(set);
  }

 private:
  double m_savedTolerance = 0.0;
};

// The points of a polygon in list order.
inline std::vector<Point3> pointsOf(const PointNode* polygon) {
  std::vector<Point3> points;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) points.push_back(p->point);
  return points;
}

inline PointList polygonOf(const std::vector<Point3>& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, 0, 0, 0);
  return PointList(head);
}

}  // namespace trlv::test
