// Collecting an entity's outline from its worldDraw.
#include "ads/entity_outline.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "ads/ads_tolerances.h"
#include "db/entities/entity_draw.h"

namespace trlvhost {
namespace {

// Turns what an entity draws into flat vertices and segments. outlineOf gives the entity a world
// draw wrapped around this geometry, and the entity calls back with its primitives. Each is
// reduced to a run of 3D points, which addPath projects to 2D and appends to the one Outline held
// by reference. Curves arrive there as chords and texts as four-corner boxes, so selection needs
// no knowledge of entity types.
class OutlineGeometry : public AcGiWorldGeometry {
 public:
  explicit OutlineGeometry(Outline& out) : m_out(out) {}
  bool polyline(std::uint32_t count, const AcGePoint3d* points) override {
    addPath(count, points, false);
    return true;
  }
  bool polygon(std::uint32_t count, const AcGePoint3d* points) override {
    addPath(count, points, true);
    return true;
  }
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override {
    return circularArc(center, radius, normal, normal.perpVector(), 2.0 * std::numbers::pi);
  }
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle) override {
    AcGeVector3d n = normal.normal();
    AcGeVector3d x = startVector.normal();
    AcGeVector3d y = n.crossProduct(x);
    // The side count follows the sweep, rounded up: a half turn gets half of kArcSidesPerTurn.
    // fabs gives a negative sweep the same count, and the minimum of 1 keeps a zero sweep from
    // dividing by zero in the loop.
    int sides = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepAngle) / (2.0 * std::numbers::pi) * kArcSidesPerTurn)));
    std::vector<AcGePoint3d> points;
    // Both ends are included, so a full circle comes back to its start point and the path can be
    // added open.
    for (int i = 0; i <= sides; ++i) {
      double a = sweepAngle * i / sides;
      points.push_back(center + x * (radius * std::cos(a)) + y * (radius * std::sin(a)));
    }
    addPath(static_cast<std::uint32_t>(points.size()), points.data(), false);
    return true;
  }
  // A text is its box: as long as its characters at the width factor, as high as its height.
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            double height, double widthFactor, double /*oblique*/, const char* text) override {
    // Height 2, width factor 0.5 and "ABCD" give a length of 4; a null text gives 0 and the box
    // shrinks to an upright line.
    double length = height * widthFactor * static_cast<double>(text != nullptr ? std::strlen(text) : 0);
    AcGeVector3d along = direction.normal() * length;
    AcGeVector3d up = normal.crossProduct(direction).normal() * height;
    AcGePoint3d box[4] = {position, position + along, position + along + up, position + up};
    addPath(4, box, true);
    return true;
  }

 private:
  void addPath(std::uint32_t count, const AcGePoint3d* points, bool closed) {
    for (std::uint32_t i = 0; i < count; ++i) {
      m_out.points.push_back(points[i].convert2d());
      if (i > 0) m_out.segments.emplace_back(points[i - 1].convert2d(), points[i].convert2d());
    }
    // With two points the closing edge would only repeat the single segment backwards.
    if (closed && count > 2) m_out.segments.emplace_back(points[count - 1].convert2d(), points[0].convert2d());
  }
  Outline& m_out;
};

}  // namespace

Outline outlineOf(AcDbEntity& entity) {
  Outline out;
  OutlineGeometry geometry(out);
  WorldDrawOn draw(geometry);
  entity.worldDraw(&draw);  // what it could not draw is simply not in the outline
  return out;
}

}  // namespace trlvhost
