// The primitives of lines and faces: LINE, PLINE, CIRCLE, ARC, 3DFACE and PFACE, at the top
// level and in the bodies of ARRAY and ROTATE (through the frame's transform).
#include <vector>

#include "adsapi.h"
#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/number_text.h"
#include "objects/draw/draw_primitives.h"

namespace trlv {
namespace {

// Draws lines, faces, circles, arcs and polylines from the groups at the cursor. The Body
// functions read through the frame's transform, make the entities and report a PrimitiveFailure,
// so one body can serve several frames; for the top level they are handed to drawAtTopLevel, which
// reads the head first and reduces a failure to -1. PLINE and LWPLINE have no body and read their
// head themselves. The readers move the shared cursor in context.lines, so the order of the reads
// is the format of the definition.
PrimitiveFailure pointFailure(int read) {
  return read == 0 ? PrimitiveFailure::PointMissing : PrimitiveFailure::PointInvalid;
}

// Reads a point group mapped by the frame: None, PointMissing or PointInvalid.
PrimitiveFailure readFramePoint(const DrawFrame& frame, ObjectContext& context, Point3& out) {
  Point3 read;
  int status = readPointGroup(read, context);
  if (status != 1) return pointFailure(status);
  transformPoint(frame.transform, read, out);
  return PrimitiveFailure::None;
}

// Colour 256 is BYLAYER, so the line shows its layer's colour. The list is freed by makeEntity
// whether or not the host takes it.
bool makeLine(const std::string& layer, const Point3& from, const Point3& to) {
  return makeEntity(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, 256, 10, &from.x, 11,
                                  &to.x, 39, 0.0, 0));
}

// Group 70 hides edges bit by bit: flags 5 (1 + 4) makes the first and third edges invisible.
bool makeFace(const std::string& layer, const Point3 (&c)[4], int flags) {
  return makeEntity(acutBuildList(RTDXF0, "3DFACE", 8, layer.c_str(), 62, 256, 10, &c[0].x, 11,
                                  &c[1].x, 12, &c[2].x, 13, &c[3].x, 70, flags, 0));
}

bool collinearFace(const Point3 (&c)[4]) {
  return collinear4(c[0], c[1], c[2], c[3], drawingTolerance);
}

// The face of four vertex numbers (1-based) of the table; false for a number naming none.
bool faceOfNumbers(const std::vector<Point3>& vertices, int numbers[4], Point3 (&corners)[4]) {
  for (int k = 0; k < 4; ++k) {
    // Checked before the subtraction below, since 0 would wrap to a huge index. With 5 vertices,
    // the numbers 1 to 5 reach elements 0 to 4.
    if (numbers[k] < 1 || numbers[k] > static_cast<int>(vertices.size())) return false;
    corners[k] = vertices[static_cast<std::size_t>(numbers[k] - 1)];
  }
  return true;
}

// Reads a group of count integers separated by blanks; 1, 0 when the group is missing, -1.
int readIntegerGroup(ObjectContext& context, int* values, int count) {
  std::string group;
  if (readGroup(group, *context.lines) < 0) return 0;
  const char* at = group.c_str();
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    long value = std::strtol(at, &end, 10);
    // strtol leaves end in place when it finds no digits, so "1 2 x" read for 4 numbers fails at
    // the third, with the first two already stored. Text after the last wanted number is ignored.
    if (end == at) return -1;
    values[i] = static_cast<int>(value);
    at = end;
  }
  return 1;
}

// Reads count vertices mapped by the frame.
PrimitiveFailure readVertices(int count, const DrawFrame& frame, ObjectContext& context,
                              std::vector<Point3>& vertices) {
  // A negative count becomes an empty table, not a huge size; any vertex number used with that
  // table is then rejected.
  vertices.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (Point3& vertex : vertices) {
    PrimitiveFailure why = readFramePoint(frame, context, vertex);
    if (why != PrimitiveFailure::None) return why;
  }
  return PrimitiveFailure::None;
}

// CIRCLE and ARC keep their centre in the object coordinate system of their normal. For acedTrans,
// code 1 is the current user coordinate system and a 3D point stands for an extrusion direction;
// the 0 asks for a point to be converted, not a displacement.
bool toObjectSystem(const Point3& centre, const Point3& normal, Point3& out) {
  resbuf from{};
  from.restype = RTSHORT;
  from.resval.rint = 1;
  resbuf to{};
  to.restype = RT3DPOINT;
  to.resval.rpoint[0] = normal.x;
  to.resval.rpoint[1] = normal.y;
  to.resval.rpoint[2] = normal.z;
  return acedTrans(&centre.x, &from, &to, 0, &out.x) == RTNORM;
}

}  // namespace

PrimitiveFailure drawLineBody(const std::string& layer, const DrawFrame& frame,
                              ObjectContext& context) {
  Point3 points[2];
  for (Point3& point : points) {
    PrimitiveFailure why = readFramePoint(frame, context, point);
    if (why != PrimitiveFailure::None) return why;
  }
  // Both points have been read by now, so a dropped line leaves the cursor where a drawn one
  // would. Dropping counts as success.
  if (frame.dropEqualLine && samePoint(points[0], points[1], true)) return PrimitiveFailure::None;
  return makeLine(layer, points[0], points[1]) ? PrimitiveFailure::None : PrimitiveFailure::Other;
}

PrimitiveFailure draw3dFaceBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context) {
  Point3 corners[4];
  for (Point3& corner : corners) {
    PrimitiveFailure why = readFramePoint(frame, context, corner);
    if (why != PrimitiveFailure::None) return why;
  }
  int code = 0;
  double unused = 0.0;
  int read = readValueGroup(true, code, unused, context);
  if (read == 0) return PrimitiveFailure::CodeMissing;
  if (read < 0) return PrimitiveFailure::CodeInvalid;
  // Tested only after the edge code is read; an earlier return would leave that group for the next
  // reader.
  if (frame.dropCollinearFace && collinearFace(corners)) return PrimitiveFailure::None;
  return makeFace(layer, corners, code) ? PrimitiveFailure::None : PrimitiveFailure::Other;
}

PrimitiveFailure drawPfaceBody(const std::string& layer, const DrawFrame& frame,
                               ObjectContext& context) {
  // Vertices first, then faces.
  int counts[2] = {0, 0};
  if (!readCountLine(context, counts, 2)) return PrimitiveFailure::CountsInvalid;
  // A table of the frame's size cannot hold more; reading on would run past it.
  if (frame.pfaceLimit > 0 && (counts[0] > frame.pfaceLimit || counts[1] > frame.pfaceLimit)) {
    return PrimitiveFailure::CountsInvalid;
  }
  std::vector<Point3> vertices;
  PrimitiveFailure why = readVertices(counts[0], frame, context, vertices);
  if (why != PrimitiveFailure::None) return why;
  for (int f = 0; f < counts[1]; ++f) {
    int numbers[4];
    int read = readIntegerGroup(context, numbers, 4);
    if (read != 1) return read == 0 ? PrimitiveFailure::FaceMissing : PrimitiveFailure::FaceInvalid;
    // Has to run before the lookup, because it also makes the numbers positive in place: 1 -2 3 -4
    // gives mask 2 + 8 = 10 and the numbers 1 2 3 4. Without it, the negative numbers would be
    // refused as out of range.
    int mask = faceIndexEdgeMask(numbers);
    Point3 corners[4];
    if (!faceOfNumbers(vertices, numbers, corners)) return PrimitiveFailure::FaceInvalid;
    // Leaves out this face only; the remaining faces are still read and drawn.
    if (frame.dropCollinearFace && collinearFace(corners)) continue;
    if (!makeFace(layer, corners, mask)) return PrimitiveFailure::Other;
  }
  return PrimitiveFailure::None;
}

PrimitiveFailure drawCircleBody(const std::string& layer, const DrawFrame& frame,
                                ObjectContext& context) {
  // values carries the radius in x and the thickness in y; z is not used. Only the centre goes
  // through the frame, while normal and sizes are taken as written.
  Point3 centre, normal, values;
  PrimitiveFailure why = readFramePoint(frame, context, centre);
  if (why != PrimitiveFailure::None) return why;
  int read = readPointGroup(normal, context);
  if (read != 1) return pointFailure(read);
  read = readPointGroup(values, context);
  if (read != 1) return pointFailure(read);
  Point3 ocs;
  // The centre is already mapped by the frame here; converting it to the object system has to be
  // the last step, as group 10 is read relative to the normal in group 210.
  if (!toObjectSystem(centre, normal, ocs)) return PrimitiveFailure::Other;
  bool made = makeEntity(acutBuildList(RTDXF0, "CIRCLE", 8, layer.c_str(), 62, 256, 10, &ocs.x,
                                       40, values.x, 39, values.y, 210, &normal.x, 0));
  return made ? PrimitiveFailure::None : PrimitiveFailure::Other;
}

PrimitiveFailure drawArcBody(const std::string& layer, const DrawFrame& frame,
                             ObjectContext& context) {
  Point3 centre, normal;
  double numbers[4];
  // The centre comes back as written in the definition, so the frame's transform is applied below
  // and not by the reader.
  if (readArcGeometry(centre, normal, numbers, context) < 0) return PrimitiveFailure::Other;
  Point3 mapped, ocs;
  transformPoint(frame.transform, centre, mapped);
  if (!toObjectSystem(mapped, normal, ocs)) return PrimitiveFailure::Other;
  // The frame's angle is added to both ends, which turns the arc and keeps its sweep: 0 and 1.5
  // with an angle of 0.5 become 0.5 and 2.0. At the top level the angle is 0.
  bool made = makeEntity(acutBuildList(RTDXF0, "ARC", 8, layer.c_str(), 62, 256, 10, &ocs.x, 40,
                                       numbers[0], 39, numbers[1], 50, numbers[2] + frame.angle,
                                       51, numbers[3] + frame.angle, 210, &normal.x, 0));
  return made ? PrimitiveFailure::None : PrimitiveFailure::Other;
}

// Centre and normal have a group each; radius, thickness, start and end share a third one, split
// at blanks and tabs. Each of the four may be a number or $n for parameter n, so 5 0 $3 1.57 takes
// its start angle from parameter 3.
int readArcGeometry(Point3& centre, Point3& normal, double numbers[4], ObjectContext& context) {
  if (readPointGroup(centre, context) != 1 || readPointGroup(normal, context) != 1) return -1;
  std::string group;
  if (readGroup(group, *context.lines) < 0) return -1;
  std::size_t at = group.find_first_not_of(" \t");
  for (int k = 0; k < 4; ++k) {
    if (at == std::string::npos || at >= group.size()) return -1;
    std::size_t end = group.find_first_of(" \t", at);
    std::string token = group.substr(at, end == std::string::npos ? end : end - at);
    // Cleared before the lookup, so the entry has a defined value even if the parameter supplies
    // none.
    numbers[k] = 0.0;
    if (token[0] == '$') {
      std::string text;
      getParameterValue(textToInt(token.c_str() + 1), numbers[k], text, context.parameters);
    } else {
      const std::optional<double> read = finiteRealToken(token);
      if (!read) return -1;
      numbers[k] = *read;
    }
    at = end == std::string::npos ? end : group.find_first_not_of(" \t", end);
  }
  // After the fourth token nothing but blanks may remain: a fifth token leaves at on its first
  // character and the group is refused.
  return at == std::string::npos ? 1 : -1;
}

int drawLinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(drawLineBody, context, catalogue, groupFilter);
}

int draw3dFacePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(draw3dFaceBody, context, catalogue, groupFilter);
}

// PFACE offers its callers no choice of filter: the group filter is always on, as it is for PLINE.
int drawPfacePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue) {
  return drawAtTopLevel(drawPfaceBody, context, catalogue, true);
}

int drawCirclePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(drawCircleBody, context, catalogue, groupFilter);
}

int drawArcPrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  return drawAtTopLevel(drawArcBody, context, catalogue, groupFilter);
}

int drawPlinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, true, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  int counts[2] = {0, 0};
  if (!readCountLine(context, counts, 2)) return -1;
  std::vector<Point3> vertices;
  if (readVertices(counts[0], topLevelFrame(), context, vertices) != PrimitiveFailure::None) {
    return -1;
  }
  // An edge is a pair of vertex numbers counted from 1, so 1 3 joins vertices[0] and vertices[2].
  // Edges may share vertices and need not form a chain, since each becomes a LINE of its own.
  for (int e = 0; e < counts[1]; ++e) {
    int pair[2];
    if (readIntegerGroup(context, pair, 2) != 1) return -1;
    int size = static_cast<int>(vertices.size());
    // Checked before either vertex is fetched, as both numbers index the table directly.
    if (pair[0] < 1 || pair[0] > size || pair[1] < 1 || pair[1] > size) return -1;
    const Point3& from = vertices[static_cast<std::size_t>(pair[0] - 1)];
    const Point3& to = vertices[static_cast<std::size_t>(pair[1] - 1)];
    // Two numbers may name the same place; such an edge is passed over without failing the
    // primitive.
    if (samePoint(from, to, true)) continue;
    if (!makeLine(head.layer, from, to)) return -1;
  }
  return kPrimitiveDone;
}

// Makes the older POLYLINE, VERTEX, SEQEND sequence, not a single LWPOLYLINE. Everything for the
// header is read and checked before the POLYLINE is made, so the failures up to that point leave
// no sequence open.
int drawLwplinePrimitive(ObjectContext& context, const PXR_LAYERC& catalogue, bool groupFilter) {
  PrimitiveHead head;
  if (readPrimitiveHead(context, catalogue, groupFilter, true, head) < 0) return -1;
  if (!head.draw) return kPrimitiveDone;
  Point3 values;  // elevation, thickness, flags
  if (readPointGroup(values, context) != 1) return -1;
  int count = 0;
  double unused = 0.0;
  if (readValueGroup(true, count, unused, context) != 1) return -1;
  // A polyline header carries its elevation in the z of group 10, with x and y at 0.
  Point3 base{0.0, 0.0, values.x};
  // The flags arrive as a real in a point group and have to be turned into an integer for group
  // 70; a value that cannot be converted fails here.
  std::optional<int> flags = truncatedInt(values.z);
  if (!flags) return -1;
  if (!makeEntity(acutBuildList(RTDXF0, "POLYLINE", 8, head.layer.c_str(), 10, &base.x, 62, 256,
                                39, values.y, 66, 1, 70, *flags, 0))) {
    return -1;
  }
  // A bad vertex only clears ok and ends the loop; returning from inside it would skip the SEQEND.
  // A count of 0 or less goes straight there.
  bool ok = true;
  for (int v = 0; ok && v < count; ++v) {
    // widths holds the start width, the end width and the bulge, for groups 40, 41 and 42.
    Point3 vertex, widths;
    ok = readPointGroup(vertex, context) == 1 && readPointGroup(widths, context) == 1 &&
         makeEntity(acutBuildList(RTDXF0, "VERTEX", 8, head.layer.c_str(), 10, &vertex.x, 40,
                                  widths.x, 41, widths.y, 42, widths.z, 70, 0, 0));
  }
  // The sequence is ended on every path, so that the host's polyline is never left open.
  bool ended = makeEntity(acutBuildList(RTDXF0, "SEQEND", 8, head.layer.c_str(), 0));
  return ok && ended ? kPrimitiveDone : -1;
}

}  // namespace trlv
