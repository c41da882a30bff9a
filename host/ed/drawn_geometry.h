// What an entity draws through worldDraw, collected as primitives: the graphics log keeps
// them for tests, and picks and snaps measure them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

struct DrawnPrimitive {
  enum class Kind { Polyline, Polygon, Circle, Arc, Text };
  Kind kind = Kind::Polyline;
  std::vector<AcGePoint3d> points;  // polyline and polygon vertices; a text's position
  AcGePoint3d center;
  double radius = 0.0;
  AcGeVector3d normal{0, 0, 1};
  AcGeVector3d startVector{1, 0, 0};
  double sweep = 0.0;  // counter-clockwise about the normal, radians
  std::string text;
  double height = 0.0;
  std::uint16_t color = 256;
};

// An AcGiWorldDraw whose geometry collects the primitives, each with the colour set before it.
class CollectingWorldDraw : public AcGiWorldDraw {
 public:
  CollectingWorldDraw();
  ~CollectingWorldDraw() override;
  CollectingWorldDraw(const CollectingWorldDraw&) = delete;
  CollectingWorldDraw& operator=(const CollectingWorldDraw&) = delete;
  AcGiWorldGeometry& geometry() const override;
  AcGiSubEntityTraits& subEntityTraits() const override;
  const std::vector<DrawnPrimitive>& primitives() const;
  std::vector<DrawnPrimitive> takePrimitives();

 private:
  class Geometry;
  class Traits;
  std::unique_ptr<Traits> m_traits;      // the geometry refers to the traits: made first
  std::unique_ptr<Geometry> m_geometry;
};

}  // namespace trlvhost
