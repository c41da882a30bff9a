// Making and inserting the block of one attic triangle.
#include "rooms/attic/triangle_block.h"

#include <cstdio>

#include "adsapi.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/xdata_names.h"
#include "objects/draw/text_styles.h"
#include "stairs/anonymous_block.h"

namespace trlv {
namespace {

// A triangle becomes an anonymous block drawn around its own centroid, then a reference to that
// block placed at the centroid in plan and at the floor elevation. Edges and text must be made
// between the begin and end calls of the block, whose name then links the reference to it. The
// numbers behind the drawing travel with the reference as extended data. A refusal at any entity
// ends in false, with no reference made.
constexpr int kAnonymousBlock = 1;
constexpr int kByLayer = 256;
constexpr int kMiddleJustification = 4;
constexpr const char* kTextStyle = "STANDARD";

// Only x and y become offsets; z is passed through as given. With the centroid at (1,1), corner
// (0,0) becomes (-1,-1).
Point3 aboutCentroid(const AtticTriangle& t, int corner, double z) {
  return {t.corners[corner].x - t.centroid.x, t.corners[corner].y - t.centroid.y, z};
}

// "sup=%.<d>f/h=%.<d>f" filled with the area and the height above the floor.
std::string triangleText(const AtticTriangle& t, const TriangleStyle& style) {
  // The doubled percent signs survive the first formatting, so 2 decimals give the format
  // "sup=%.2f/h=%.2f".
  char format[64];
  std::snprintf(format, sizeof format, "sup=%%.%df/h=%%.%df", style.decimals, style.decimals);
  // The first call just measures, and its count excludes the terminator. The second is therefore
  // given size + 1, and its terminator lands on the string's own closing null.
  const int size = std::snprintf(nullptr, 0, format, t.area, t.height - style.floorElevation);
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, format, t.area, t.height - style.floorElevation);
  return text;
}

bool makeEdges(const AtticTriangle& t, const TriangleStyle& style) {
  bool made = true;
  for (int i = 0; i < 3; ++i) {
    ResbufChain line;
    line.text(RTDXF0, "LINE").text(8, style.lineLayer.c_str()).integer(62, kByLayer);
    line.real(39, 0.0).point(10, aboutCentroid(t, i, 0.0)).point(11, aboutCentroid(t, (i + 1) % 3, 0.0));
    // The entity is made before made is tested, so a failed edge does not keep the later ones from
    // being tried.
    made = acdbEntMake(line.release().get()) == RTNORM && made;
  }
  return made;
}

bool makeText(const AtticTriangle& t, const TriangleStyle& style) {
  const Point3 origin;
  ResbufChain text;
  text.text(RTDXF0, "TEXT").text(8, style.textLayer.c_str()).point(10, origin);
  text.real(40, style.textHeight).text(1, triangleText(t, style).c_str()).real(50, 0.0);
  text.real(41, getTextStyleWidth(kTextStyle)).real(51, getTextStyleOblique(kTextStyle));
  // A justified text is placed by its alignment point, group 11, so that is set to the origin as
  // well as group 10.
  text.text(7, kTextStyle).integer(72, kMiddleJustification).point(11, origin);
  return acdbEntMake(text.release().get()) == RTNORM;
}

// The block's name; empty when the host refused it.
std::string makeBlock(const AtticTriangle& t, const TriangleStyle& style) {
  if (!beginAnonymousBlock(kAnonymousBlock)) return {};
  // The text is skipped when an edge failed, but the block is still closed below, since a begun
  // definition must be ended before anything else is drawn.
  const bool made = makeEdges(t, style) && makeText(t, style);
  std::string name = endAnonymousBlock();
  return made ? name : std::string();
}

// The values are told apart by position, because group codes repeat: 1070 holds first the room
// number, then the triangle number, and 1040 the height, area and volume. Corners are plan offsets
// from the centroid, but their z is the pitch height itself, not reduced by the floor elevation.
ResbufPtr triangleData(const AtticTriangle& t, int number, const TriangleStyle& style) {
  ResbufChain data;
  data.add(-3).text(1001, xdata::kAtticTriangle).text(1000, style.tableName.c_str());
  data.integer(1070, style.roomNumber).text(1000, style.roomUse.c_str()).integer(1070, number);
  for (int i = 0; i < 3; ++i) data.point(1010, aboutCentroid(t, i, t.cornerHeights[i]));
  data.real(1040, t.height).real(1040, t.area).real(1040, t.volume);
  return data.release();
}

}  // namespace

bool insertTriangleBlock(const AtticTriangle& triangle, int number, const TriangleStyle& style) {
  const std::string block = makeBlock(triangle, style);
  if (block.empty()) return false;
  // The application name has to be registered before an entity carrying its extended data is made.
  xdata::registerApplication(xdata::kAtticTriangle);
  const Point3 at{triangle.centroid.x, triangle.centroid.y, style.floorElevation};
  ResbufChain insert;
  insert.text(RTDXF0, "INSERT").text(2, block.c_str()).text(8, style.blockLayer.c_str());
  // Extended data, opened by the -3 group, must follow the entity's ordinary groups, so it is
  // appended last.
  insert.point(10, at).real(50, 0.0).append(triangleData(triangle, number, style));
  return acdbEntMake(insert.release().get()) == RTNORM;
}

}  // namespace trlv
