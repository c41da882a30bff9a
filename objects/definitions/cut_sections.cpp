// CUT2D, CUT3DE and CUT3DI: the profiles by which an object cuts the wall it stands in, and
// POLIG, POLIGARC and POLIGDED: the slab hole and the deduction polygon.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/number_text.h"
#include "objects/definitions/section_points.h"
#include "objects/draw/draw_primitives.h"
#include "objects/placement/placement_sections.h"

namespace trlv {
namespace {

constexpr int kHole = 1;
constexpr int kNotch = -2;

bool readCount(ObjectContext& context, int& count) { return readCountLine(context, &count, 1); }

// count signed groups read as points, scaled, in front of the list with the sign in a.
bool readSignedPoints(ObjectContext& context, int count, PointList& list) {
  for (int i = 0; i < count; ++i) {
    int sign = 0;
    std::string group;
    Point3 point;
    if (readSignedGroup(sign, group, *context.lines) < 0 ||
        parsePointTokens(group, point, context) < 0) {
      return false;
    }
    pushPointFront(list, scaledPoint(context, point), sign, 0);
  }
  return true;
}

// A CUT3D section: the first block, and the second when a count line follows.
int readCut3d(ObjectContext& context, const char* endWord, PointList& first, PointList& second) {
  int count = 0;
  if (!readCount(context, count) || !readSignedPoints(context, count, first)) return -1;
  if (count <= 0 || !skipToNextLine(*context.lines) || cursorLineBegins(context, endWord)) {
    return 1;
  }
  const DefinitionLines& lines = *context.lines;
  std::string_view digits = lines.lines[lines.cursorLine];
  const std::optional<int> more = scanInt(digits);
  if (!more) return 1;
  skipToNextLine(*context.lines);
  return readSignedPoints(context, *more, second) ? 1 : -1;
}

int readCut2d(ObjectContext& context) {
  int count = 0;
  if (!readCount(context, count) || !readPointsFront(context, count, true, 0, context.cut2D1)) {
    return -1;
  }
  if (context.objectType == kPillar) return 1;
  skipToNextLine(*context.lines);
  if (!readCount(context, count) || !readPointsFront(context, count, true, 0, context.cut2D2)) {
    return -1;
  }
  return 1;
}

// The points of an arc of n segments from the start angle over its sweep, i from first to
// last, each put in front.
void pushArc(PointList& list, const Point3& centre, const Point3& arc, int n, bool forward,
             int a) {
  double sweep = angleSweep(arc.y, arc.z);
  for (int k = 0; k <= n; ++k) {
    int i = forward ? k : n - k;
    Point3 point;
    polarPoint(centre, arc.y + i * sweep / n, arc.x, point);
    pushPointFront(list, point, a, 0);
  }
}

int readPoligarc(ObjectContext& context) {
  int n = 0;
  double unused = 0.0;
  Point3 c1, arc1, c2, arc2;
  if (readValueGroup(true, n, unused, context) != 1 || readPointGroup(c1, context) != 1 ||
      readPointGroup(arc1, context) != 1 || readPointGroup(c2, context) != 1 ||
      readPointGroup(arc2, context) != 1) {
    return -1;
  }
  if (n == 0) return 1;  // no segments: an empty polygon, as POLIG gives for 0
  int a = n < 0 ? kNotch : kHole;
  n = std::abs(n);
  pushArc(context.holePolygon, c1, arc1, n, true, a);
  pushArc(context.holePolygon, c2, arc2, n, false, a);
  return 1;
}

}  // namespace

int parseCutSections(ObjectContext& context) {
  for (PointList* list : {&context.cut2D1, &context.cut2D2, &context.cut3DExt1,
                          &context.cut3DExt2, &context.cut3DInt1, &context.cut3DInt2}) {
    list->reset();
  }
  if (findSectionAnew(context, "CUT2D")) {
    if (readCut2d(context) < 0) return -1;
    if (context.objectType == kPillar) return 1;
  }
  if (!findSectionAnew(context, "CUT3DE")) return 1;
  if (readCut3d(context, "ENDCUT3DE", context.cut3DExt1, context.cut3DExt2) < 0) return -1;
  if (!findSectionAnew(context, "CUT3DI")) return -1;
  return readCut3d(context, "ENDCUT3DI", context.cut3DInt1, context.cut3DInt2);
}

int parsePoligSection(ObjectContext& context) {
  context.holePolygon.reset();
  if (findSectionAnew(context, "POLIG")) {
    int n = 0;
    if (!readCount(context, n)) return -1;
    return readPointsFront(context, std::abs(n), true, n < 0 ? kNotch : kHole,
                           context.holePolygon)
               ? 1
               : -1;
  }
  return findSectionAnew(context, "POLIGARC") ? readPoligarc(context) : 1;
}

int parsePoligdedSection(ObjectContext& context) {
  context.deductionPolygon.reset();
  if (!findSectionAnew(context, "POLIGDED")) return 1;
  int count = 0;
  return readCount(context, count) &&
                 readPointsFront(context, count, true, 0, context.deductionPolygon)
             ? 1
             : -1;
}

}  // namespace trlv
