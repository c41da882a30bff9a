// Collecting what entities draw.
#include "ed/drawn_geometry.h"

namespace trlvhost {

// Records what an entity draws instead of displaying it: each geometry call appends one primitive
// to a vector. Colour travels separately, since setColor on the traits changes what add() stamps
// on the primitives that follow, so it has to precede the geometry call and holds until the next
// change. CollectingWorldDraw owns both parts and hands out the vector by reference or, through
// takePrimitives, by move.
class CollectingWorldDraw::Traits : public AcGiSubEntityTraits {
 public:
  void setColor(std::uint16_t colorIndex) override { m_color = colorIndex; }
  void setLayer(const AcDbObjectId& /*layerId*/) override {}
  std::uint16_t color() const override { return m_color; }

 private:
  std::uint16_t m_color = 256;
};

class CollectingWorldDraw::Geometry : public AcGiWorldGeometry {
 public:
  explicit Geometry(const Traits& traits) : m_traits(traits) {}

  bool polyline(std::uint32_t count, const AcGePoint3d* points) override {
    // The points are copied, so the caller's array need only last for the call.
    add(DrawnPrimitive::Kind::Polyline).points.assign(points, points + count);
    // By the platform's convention false means that the primitive was taken and drawing goes on;
    // true would ask the entity to stop.
    return false;
  }
  bool polygon(std::uint32_t count, const AcGePoint3d* points) override {
    add(DrawnPrimitive::Kind::Polygon).points.assign(points, points + count);
    return false;
  }
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override {
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Circle);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    return false;
  }
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle) override {
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Arc);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    p.startVector = startVector;
    p.sweep = sweepAngle;
    return false;
  }
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
            const AcGeVector3d& direction, double height, double /*widthFactor*/,
            double /*oblique*/, const char* text) override {
    DrawnPrimitive& p = add(DrawnPrimitive::Kind::Text);
    p.points = {position};
    p.normal = normal;
    // The writing direction shares startVector with an arc's start direction, so readers must
    // check kind before using it.
    p.startVector = direction;
    p.height = height;
    // A std::string must not be built from a null pointer, so null is stored as empty text.
    p.text = text == nullptr ? "" : text;
    return false;
  }

  std::vector<DrawnPrimitive> primitives;

 private:
  // The reference is good only until the next add(), which may reallocate the vector. Fields the
  // caller does not fill keep the defaults of DrawnPrimitive.
  DrawnPrimitive& add(DrawnPrimitive::Kind kind) {
    primitives.emplace_back();
    primitives.back().kind = kind;
    primitives.back().color = m_traits.color();
    return primitives.back();
  }
  const Traits& m_traits;
};

CollectingWorldDraw::CollectingWorldDraw()
    : m_traits(std::make_unique<Traits>()), m_geometry(std::make_unique<Geometry>(*m_traits)) {}

CollectingWorldDraw::~CollectingWorldDraw() = default;

AcGiWorldGeometry& CollectingWorldDraw::geometry() const { return *m_geometry; }
AcGiSubEntityTraits& CollectingWorldDraw::subEntityTraits() const { return *m_traits; }
const std::vector<DrawnPrimitive>& CollectingWorldDraw::primitives() const {
  return m_geometry->primitives;
}
std::vector<DrawnPrimitive> CollectingWorldDraw::takePrimitives() {
  // The vector is left empty and collecting can go on, but the colour set last stays in force.
  return std::move(m_geometry->primitives);
}

}  // namespace trlvhost
