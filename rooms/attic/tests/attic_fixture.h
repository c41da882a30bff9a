// A drawing for the attic heights, in the room calculator's floor of two rooms: roof pitches
// and slabs as covering INSERTs built from their data, outlines as point lists, and readers of
// the triangle blocks the calculator draws.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/geometry/polygon_area.h"
#include "rooms/attic/roof_planes.h"
#include "rooms/calculation/room_outline.h"
#include "rooms/calculation/tests/room_calculation_fixture.h"

namespace trlv::test {

// One entity of a triangle block: its type and layer, its points (10, 11) and, for the text,
// its string, style, justification and height.
struct TriangleEntity {
  std::string type, layer, text, style;
  std::vector<Point3> points;
  int justification = 0;
  double height = 0.0;
};

// A triangle INSERT as drawn: where, on which layer, its block and its data items.
struct DrawnTriangle {
  Point3 at;
  std::string layer;
  std::vector<TriangleEntity> block;
  std::string table, use;
  int room = 0, number = 0;
  std::vector<Point3> vertices;  // items 6 to 8
  double height = 0.0, area = 0.0, volume = 0.0;
};

// A rectangular pitch over x0..x1, y0..y1 whose height runs from z0 at x0 to z1 at x1.
inline Points pitchAlongX(double x0, double x1, double y0, double y1, double z0, double z1) {
  return {{x0, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z0}};
}

// A polygon of the points, in order.
inline PointNode* pointList(const Points& points) {
  PointNode* head = nullptr;
  for (const Point3& p : points) appendPoint(&head, p, kEdgeStraight, 0, 0);
  return head;
}

// The signed area in plan: positive counter-clockwise.
inline double planArea(const PointNode* polygon) {
  double twice = 0.0;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    const Point3& q = (p->next != nullptr ? p->next : polygon)->point;
    twice += p->point.x * q.y - q.x * p->point.y;
  }
  return twice / 2.0;
}

// The pitch as a list node of its own, the way collectRoofPitchPlanes makes it.
inline RoofPlaneNode* pitchNode(const Points& outline, RoofPlaneNode* next = nullptr) {
  PointList polygon(pointList(outline));
  auto* node = new RoofPlaneNode{next};
  EXPECT_TRUE(polygonPlane(polygon.get(), node->a, node->b, node->c, node->d));
  for (PointNode* p = polygon.get(); p != nullptr; p = p->next) p->point.z = 0.0;
  node->outline = polygon.release();
  return node;
}

class AtticTest : public RoomCalculationTest {
 protected:
  // A covering INSERT whose outer contour is the outline, with the flags group when given.
  void covering(const Points& outline, std::optional<int> flags, ads_name name) {
    Groups g;
    g.text(1001, xdata::kCovering).text(1000, "ROOFSLAB").text(1000, "key_nes").real(1040, 20.0);
    if (flags) g.integer(1070, *flags);
    g.text(1002, "{");
    for (const Point3& p : outline) g.point(1011, p).integer(1070, 1);
    g.text(1002, "}");
    objectInsert(outline.front(), g.take(), name, "TRLV3DROOF$0");
  }
  void covering(const Points& outline, std::optional<int> flags = 0) {
    ads_name ignored;
    covering(outline, flags, ignored);
  }

  // Every triangle INSERT of the drawing, in the order they were made.
  std::vector<DrawnTriangle> drawnTriangles() {
    std::vector<DrawnTriangle> out;
    for (const EntityRef& e : entitiesCarrying(xdata::kAtticTriangle, "INSERT")) {
      out.push_back(readTriangle(e.name));
    }
    return out;
  }

 private:
  DrawnTriangle readTriangle(const ads_name insert) {
    DrawnTriangle t;
    ResbufPtr data(readAllData(insert));
    std::string block;
    bool inData = false;
    int strings = 0, ints = 0, reals = 0;
    for (const resbuf* n = data.get(); n != nullptr; n = n->rbnext) {
      const auto& v = n->resval;
      if (n->restype == 1001) inData = std::string(v.rstring) == xdata::kAtticTriangle;
      if (!inData && n->restype == 2) block = v.rstring;
      if (!inData && n->restype == 8) t.layer = v.rstring;
      if (!inData && n->restype == 10) t.at = {v.rpoint[0], v.rpoint[1], v.rpoint[2]};
      if (!inData) continue;
      if (n->restype == 1000) (strings++ == 0 ? t.table : t.use) = v.rstring;
      if (n->restype == 1070) (ints++ == 0 ? t.room : t.number) = v.rint;
      if (n->restype == 1010) t.vertices.push_back({v.rpoint[0], v.rpoint[1], v.rpoint[2]});
      if (n->restype == 1040) {
        double* items[] = {&t.height, &t.area, &t.volume};
        if (reals < 3) *items[reals++] = v.rreal;
      }
    }
    t.block = blockEntities(block);
    return t;
  }

  std::vector<TriangleEntity> blockEntities(const std::string& name) {
    std::vector<TriangleEntity> out;
    ResbufPtr header(acdbTblSearch("BLOCK", name.c_str(), 0));
    const resbuf* first = header ? findGroup(header.get(), -2) : nullptr;
    if (first == nullptr) return out;
    ads_name e = {first->resval.rlname[0], first->resval.rlname[1]};
    do {
      ResbufPtr list(acdbEntGet(e));
      TriangleEntity entity;
      for (const resbuf* n = list.get(); n != nullptr; n = n->rbnext) {
        const auto& v = n->resval;
        if (n->restype == 0) entity.type = v.rstring;
        if (n->restype == 8) entity.layer = v.rstring;
        if (n->restype == 1) entity.text = v.rstring;
        if (n->restype == 7) entity.style = v.rstring;
        if (n->restype == 72) entity.justification = v.rint;
        if (n->restype == 40) entity.height = v.rreal;
        if (n->restype == 10 || n->restype == 11) {
          entity.points.push_back({v.rpoint[0], v.rpoint[1], v.rpoint[2]});
        }
      }
      out.push_back(entity);
    } while (acdbEntNext(e, e) == RTNORM);
    return out;
  }
};

}  // namespace trlv::test
