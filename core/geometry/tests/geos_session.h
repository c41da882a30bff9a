// An outside geometry library (GEOS) as the tests' oracle for plan polygons: one context and
// the geometries a check makes, all freed with it. Rings are given open (the first point is
// not repeated); z is ignored.
#pragma once

#include <geos_c.h>

#include <algorithm>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

class Geos {
 public:
  Geos() : m_context(GEOS_init_r()) {}
  ~Geos() {
    for (GEOSGeometry* g : m_owned) GEOSGeom_destroy_r(m_context, g);
    GEOS_finish_r(m_context);
  }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;

  GEOSGeometry* polygon(const std::vector<Point3>& ring) {
    return keep(GEOSGeom_createPolygon_r(m_context, linearRing(ring), nullptr, 0));
  }
  GEOSGeometry* difference(GEOSGeometry* a, GEOSGeometry* b) {
    return keep(GEOSDifference_r(m_context, a, b));
  }
  GEOSGeometry* intersection(GEOSGeometry* a, GEOSGeometry* b) {
    return keep(GEOSIntersection_r(m_context, a, b));
  }
  // The union of the parts (which it takes over).
  GEOSGeometry* unionOf(std::vector<GEOSGeometry*> parts) {
    for (GEOSGeometry* p : parts) release(p);
    GEOSGeometry* all = GEOSGeom_createCollection_r(m_context, GEOS_GEOMETRYCOLLECTION,
                                                    parts.data(), parts.size());
    GEOSGeometry* merged = GEOSUnaryUnion_r(m_context, all);
    GEOSGeom_destroy_r(m_context, all);
    return keep(merged);
  }
  // The geometry grown by the distance, its corners rounded.
  GEOSGeometry* grown(const GEOSGeometry* g, double distance) {
    return keep(GEOSBuffer_r(m_context, g, distance, kQuadrantSegments));
  }
  double area(const GEOSGeometry* g) {
    double a = 0.0;
    GEOSArea_r(m_context, g, &a);
    return a;
  }
  bool covers(const GEOSGeometry* a, const GEOSGeometry* b) {
    return GEOSCovers_r(m_context, a, b) == 1;
  }
  // Whether the ring neither crosses nor touches itself.
  bool simpleRing(const std::vector<Point3>& ring) {
    return GEOSisSimple_r(m_context, keep(linearRing(ring))) == 1;
  }
  // The number of holes of the polygons a geometry holds.
  int holes(const GEOSGeometry* g) {
    int total = 0;
    for (int i = 0, n = GEOSGetNumGeometries_r(m_context, g); i < n; ++i) {
      const GEOSGeometry* part = GEOSGetGeometryN_r(m_context, g, i);
      if (GEOSGeomTypeId_r(m_context, part) == GEOS_POLYGON)
        total += GEOSGetNumInteriorRings_r(m_context, part);
    }
    return total;
  }

 private:
  static constexpr int kQuadrantSegments = 16;

  GEOSGeometry* linearRing(const std::vector<Point3>& ring) {
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_context, ring.size() + 1, 2);
    for (std::size_t i = 0; i <= ring.size(); ++i) {
      const Point3& p = ring[i % ring.size()];
      GEOSCoordSeq_setXY_r(m_context, seq, i, p.x, p.y);
    }
    return GEOSGeom_createLinearRing_r(m_context, seq);
  }
  GEOSGeometry* keep(GEOSGeometry* g) {
    m_owned.push_back(g);
    return g;
  }
  void release(GEOSGeometry* g) { std::erase(m_owned, g); }

  GEOSContextHandle_t m_context;
  std::vector<GEOSGeometry*> m_owned;
};

}  // namespace trlv
