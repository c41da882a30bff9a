// The records that the sections of a definition file leave in the object context: structure
// planes, handrail blocks, component triples, hatch and attribute definitions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

// One closed outline of a structural plane.
struct StructurePlane {
  PointList outline;
};

// One handrail block: seven values and four points taken from its six point groups.
struct HandrailData {
  std::array<double, 7> values{};
  std::array<Point3, 4> points{};
};

struct ComponentTriple {
  std::string code;
  std::string text1;
  std::string text2;
};

// A hatch waiting for its block to be closed; the boundary vertices in file order.
struct HatchPrimitive {
  std::string layer;
  std::string pattern;
  double angle = 0.0;  // radians
  double scale = 1.0;
  PointList boundary;
};

// An attribute definition, turned into an attribute of the block reference.
struct AttributeDefinition {
  std::string layer;
  int flags = 0;
  std::string tag;
  std::string prompt;
  std::string style;
  std::string defaultValue;
  double height = 0.0;
  Point3 point;
  double rotation = 0.0;  // radians
  std::int16_t justification = 0;
};

}  // namespace trlv
