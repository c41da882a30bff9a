// The definition file's body: the reveal, the components, the plan lines, the VAR section
// with every coordinate, and the cut and drag outlines, all from the hole outlines.
#include "objects/fullonly/definition_writer.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "core/geometry/polygon_area.h"

namespace trlv {
namespace {

// The first numbers of the hole outlines' parameters, by vertex.
constexpr int kInsideX = 1000;
// Vertex i of an outline adds i to each base: inside vertex 3 uses 1003, 2003 and 4003, outside
// vertex 3 uses 1503, 2503 and 3003. The x and y ranges have room for 500 vertices before one runs
// into the next.
constexpr int kOutsideX = 1500;
constexpr int kInsideY = 2000;
constexpr int kOutsideY = 2500;
constexpr int kOutsideDepth = 3000;
constexpr int kInsideDepth = 4000;

constexpr const char* kRevealLayer = "3DOPENINGS_W";
constexpr const char* kJambLineLayer = "2DWINDOWS_W";

// The kinds of opening that give a code prefix, and their letters.
struct KindPrefix {
  const char* kind;
  char letter;
};
// Compared without regard to case; a kind of opening that isn't listed gets no prefix line.
constexpr KindPrefix kKindPrefixes[] = {{"OPENINGS", 'O'}, {"WINDOWS", 'W'}, {"DOORS", 'D'}};

// Starts the outline at the vertex after its lowest edge (smallest mean y, the first on
// ties), which becomes the closing edge.
void startAfterLowestEdge(PointList& outline) {
  // For the rectangle (0,0) (2,0) (2,3) (0,3) the first edge has the lowest mean, 0, so the order
  // becomes (2,0) (2,3) (0,3) (0,0) and the closing edge is the bottom one. writeReveal relies on
  // this to leave out the bottom face.
  PointNode* lowest = outline.get();
  double best = 0.0;
  for (PointNode* v = outline.get(); v != nullptr; v = v->next) {
    const double mean = (v->point.y + nextVertex(outline.get(), v)->point.y) / 2.0;
    if (v == outline.get() || mean < best) {
      best = mean;
      lowest = v;
    }
  }
  // The lowest edge already closes the outline, so nothing needs to move.
  if (lowest->next == nullptr) return;
  PointNode* head = lowest->next;
  // The old head is linked behind the tail before the chain is cut after lowest. release() gives
  // up ownership first; otherwise the reset below would free the nodes being rearranged.
  lastNode(head)->next = outline.release();
  lowest->next = nullptr;
  outline.reset(head);
}

std::vector<Point3> pointsOf(const PointNode* outline) {
  std::vector<Point3> points;
  for (const PointNode* p = outline; p != nullptr; p = p->next) points.push_back(p->point);
  return points;
}

// The reveal between the two faces of the wall; without the doorstone the bottom face is
// left out.
void writeReveal(CINFISSI& definition, const std::vector<Point3>& inside) {
  const int k = static_cast<int>(inside.size());
  // The bottom is the closing edge and so the last face: four vertices give faces 1 to 3 without
  // the doorstone, and with it also (4 1 5 8).
  const int faces = definition.doorstone ? k : k - 1;
  appendFormat(definition.file, "PFACE\n%s\n%d %d\n", kRevealLayer, 2 * k, faces);
  // The wall's outer face comes first, then the inner one, both with the inside outline's x and y
  // numbers. The reveal is written only without an outside outline, when both faces share the same
  // shape.
  for (int i = 0; i < k; ++i) appendFormat(definition.file, "($%d $%d $%d)\n", kInsideX + i, kOutsideDepth + i, kInsideY + i);
  for (int i = 0; i < k; ++i) appendFormat(definition.file, "($%d $%d $%d)\n", kInsideX + i, kInsideDepth + i, kInsideY + i);
  for (int b = 1; b <= faces; ++b) {
    const int c = b == k ? 1 : b + 1;
    appendFormat(definition.file, "(%d %d %d %d)\n", b, c, k + c, k + b);
  }
}

// The vertices of smallest and largest x (the first on ties).
void extremeX(const std::vector<Point3>& points, int& left, int& right) {
  left = right = 0;
  for (int i = 1; i < static_cast<int>(points.size()); ++i) {
    if (points[i].x < points[left].x) left = i;
    if (points[i].x > points[right].x) right = i;
  }
}

// A plan point of the outlines: its x number and its depth number.
struct PlanPoint {
  int x = 0;
  int depth = 0;
};

// The plan points refer to parameters by number, while the limits are plain values of the outside
// outline.
struct Extremes {
  PlanPoint insideLeft, insideRight, outsideLeft, outsideRight;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

Extremes extremesOf(const std::vector<Point3>& inside, const std::vector<Point3>& outside) {
  int il = 0, ir = 0, ol = 0, orr = 0;
  extremeX(inside, il, ir);
  extremeX(outside, ol, orr);
  Extremes e;
  // x and depth must use the same vertex offset, because the depth parameter is computed from that
  // vertex's x.
  e.insideLeft = {kInsideX + il, kInsideDepth + il};
  e.insideRight = {kInsideX + ir, kInsideDepth + ir};
  e.outsideLeft = {kOutsideX + ol, kOutsideDepth + ol};
  e.outsideRight = {kOutsideX + orr, kOutsideDepth + orr};
  // Starts from the first point, so the outline must not be empty.
  e.xmin = e.xmax = outside[0].x;
  e.ymin = e.ymax = outside[0].y;
  for (const Point3& p : outside) {
    e.xmin = std::min(e.xmin, p.x);
    e.xmax = std::max(e.xmax, p.x);
    e.ymin = std::min(e.ymin, p.y);
    e.ymax = std::max(e.ymax, p.y);
  }
  return e;
}

void writeLine(std::string& file, const char* layer, const PlanPoint& from, const PlanPoint& to) {
  appendFormat(file, "LINE\n%s\n($%d $%d 0) ($%d $%d 0)\n", layer, from.x, from.depth, to.x, to.depth);
}

void writePlanLines(CINFISSI& definition, const Extremes& e) {
  if (!definition.plan2D) return;
  writeLine(definition.file, kJambLineLayer, e.insideLeft, e.outsideLeft);
  writeLine(definition.file, kJambLineLayer, e.insideRight, e.outsideRight);
  // The jamb lines are drawn in every 2D plan, but the two lines along the wall faces only with
  // the doorstone.
  if (!definition.doorstone) return;
  writeLine(definition.file, definition.faceLineLayer.c_str(), e.insideRight, e.insideLeft);
  writeLine(definition.file, definition.faceLineLayer.c_str(), e.outsideRight, e.outsideLeft);
}

void writeSizes(CINFISSI& definition, const Extremes& e, const PointNode* inside) {
  const double u = definition.unitFactor;
  std::string& f = definition.file;
  appendFormat(f, "VAR\n$0 = 1\n$1 =%cWall thickness:%cD30.00\n$3 = 11\n", '"', '"');
  // Lengths are divided by the unit factor once and the area below by its square. Width, bottom
  // and height come from the outside outline, whereas the area is that of the inside one.
  appendFormat(f, "#38 = %f\n#36 = %f\n#37 = %f\n", (e.xmax - e.xmin) / u, e.ymin / u, (e.ymax - e.ymin) / u);
  appendFormat(f, "$40 = %d\n", definition.plan2D ? 1 : 0);
  // The middle in x: limits 100 and 300 give 200 / 2 + 100 = 200 before the division.
  appendFormat(f, "#130 = %f\n", ((e.xmax - e.xmin) / 2.0 + e.xmin) / u);
  appendFormat(f, "$190 = %f*$7*$7\n$191 = 1\n", polygonArea(const_cast<PointNode*>(inside)) / (u * u));
}

void writeCoordinates(CINFISSI& definition, const std::vector<Point3>& inside, const std::vector<Point3>& outside) {
  const double u = definition.unitFactor;
  std::string& f = definition.file;
  // The loop index is the vertex offset used by the DRAW text and the cut outlines, so the
  // outlines must not be reordered between those sections.
  for (std::size_t i = 0; i < inside.size(); ++i) appendFormat(f, "#%zu = %f\n", kInsideX + i, inside[i].x / u);
  for (std::size_t i = 0; i < outside.size(); ++i) appendFormat(f, "#%zu = %f\n", kOutsideX + i, outside[i].x / u);
  for (std::size_t i = 0; i < inside.size(); ++i) appendFormat(f, "#%zu = %f\n", kInsideY + i, inside[i].y / u);
  for (std::size_t i = 0; i < outside.size(); ++i) appendFormat(f, "#%zu = %f\n", kOutsideY + i, outside[i].y / u);
  // Depths are written as expressions of the vertex's own x: inside vertex 2 gives "$4002 =
  // -$1002*t($19)" and outside vertex 2 gives "$3002 = $1+$1502*t($18)".
  for (std::size_t i = 0; i < inside.size(); ++i) appendFormat(f, "$%zu = -$%zu*t($19)\n", kInsideDepth + i, kInsideX + i);
  for (std::size_t i = 0; i < outside.size(); ++i) appendFormat(f, "$%zu = $1+$%zu*t($18)\n", kOutsideDepth + i, kOutsideX + i);
}

void writeParameters(CINFISSI& definition) {
  for (const ParameterRecord& p : definition.parameters) {
    // Scaled records are lengths, written as values in the file's unit; the others are written as
    // their expression text.
    if (p.scaled != 0) {
      appendFormat(definition.file, "#%d = %f\n", p.number, p.value / definition.unitFactor);
    } else {
      appendFormat(definition.file, "$%d = %s\n", p.number, p.description.c_str());
    }
  }
  // The list is used up here, so every request for a coordinate number has to come before this
  // call.
  freeParameterList(definition.parameters);
}

void writeSystemValues(CINFISSI& definition, const Extremes& e) {
  std::string& f = definition.file;
  // Written as references to the outline parameters instead of values, so these entries follow the
  // coordinates defined above.
  appendFormat(f, "$10100 = $%d\n$10101 = $%d\n$10102 = $%d\n$10103 = $%d\n", e.insideLeft.x,
               e.insideRight.x, e.outsideLeft.x, e.outsideRight.x);
  appendFormat(f, "$10110 = $%d\n$10111 = $%d\n$10112 = $%d\n$10113 = $%d\n", e.insideLeft.depth,
               e.insideRight.depth, e.outsideLeft.depth, e.outsideRight.depth);
  if (definition.lighting) appendFormat(f, "$11015 = $190\n");
  appendFormat(f, "$11014 =%c%s%cr-1.00\n", '"', "Ventilation surface:", '"');
  for (const KindPrefix& k : kKindPrefixes) {
    if (strcasecmp(definition.kindOfOpening.c_str(), k.kind) == 0)
      appendFormat(f, "$11098 =%c%s%cs%c%c%c\n", '"', "Prefix of window code:", '"', '"', k.letter, '"');
  }
  appendFormat(f, "$11102 =%c%s%cC\n", '"', definition.kindOfOpening.c_str(), '"');
  appendFormat(f, "@%c_modinfissiVar.inc%c\nEND_VAR\n", '"', '"');
}

// x, depth and y are the base numbers of one outline's ranges; each point adds its own offset to
// all three.
void writeCut(std::string& file, const char* name, const std::vector<Point3>& outline, int x, int depth, int y) {
  appendFormat(file, "%s\n%zu\n", name, outline.size());
  for (int i = 0; i < static_cast<int>(outline.size()); ++i) appendFormat(file, "+($%d $%d $%d)\n", x + i, depth + i, y + i);
  appendFormat(file, "END%s\n", name);
}

void writePlanPoint(std::string& file, const PlanPoint& p) { appendFormat(file, "($%d $%d 0)\n", p.x, p.depth); }

void writeOutlines(CINFISSI& definition, const Extremes& e, const std::vector<Point3>& inside,
                   const std::vector<Point3>& outside) {
  std::string& f = definition.file;
  writeCut(f, "CUT3DI", inside, kInsideX, kInsideDepth, kInsideY);
  writeCut(f, "CUT3DE", outside, kOutsideX, kOutsideDepth, kOutsideY);
  // Two cut lines of two points each, the right jamb and then the left, each running from the
  // inside face to the outside.
  appendFormat(f, "CUT2D\n2\n");
  writePlanPoint(f, e.insideRight);
  writePlanPoint(f, e.outsideRight);
  appendFormat(f, "2\n");
  writePlanPoint(f, e.insideLeft);
  writePlanPoint(f, e.outsideLeft);
  appendFormat(f, "ENDCUT2D\nDRAG\n4 4\n");
  // The order goes around the opening, inside right, outside right, outside left, inside left, so
  // that the four edges listed below form a closed outline without crossing.
  for (const PlanPoint& p : {e.insideRight, e.outsideRight, e.outsideLeft, e.insideLeft}) writePlanPoint(f, p);
  appendFormat(f, "(1 2) (2 3) (3 4) (4 1)\n");
}

}  // namespace

void appendFormat(std::string& file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The arguments are read twice, once to measure and once to write. A va_list can't be reused
  // after vsnprintf has consumed it, hence the copy.
  va_list measure;
  va_copy(measure, args);
  const int size = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (size > 0) {
    const std::size_t at = file.size();
    // Makes room for the terminating null that vsnprintf writes; the last resize takes it off
    // again, so that the next append joins directly. An empty or failed format appends nothing.
    file.resize(at + static_cast<std::size_t>(size) + 1);
    std::vsnprintf(file.data() + at, static_cast<std::size_t>(size) + 1, format, args);
    file.resize(at + static_cast<std::size_t>(size));
  }
  va_end(args);
}

void writeDefinitionFile(CINFISSI& definition) {
  appendFormat(definition.file, "DRAW\n%s\n", definition.kindOfOpening.c_str());
  writeDefinition(definition);
}

void writeDefinition(CINFISSI& definition) {
  // The outlines are rotated before any points are copied or numbered, since a parameter number
  // depends on the vertex position.
  startAfterLowestEdge(definition.insideHole);
  if (definition.outsideHole) startAfterLowestEdge(definition.outsideHole);
  const std::vector<Point3> inside = pointsOf(definition.insideHole.get());
  if (!definition.outsideHole) writeReveal(definition, inside);
  // Fills the parameter list while writing faces, so it has to run before writeParameters prints
  // and frees that list.
  writeComponents(definition);
  // Without an outside outline the inside one serves for both faces of the wall.
  const std::vector<Point3> outside = definition.outsideHole ? pointsOf(definition.outsideHole.get()) : inside;
  const Extremes e = extremesOf(inside, outside);
  writePlanLines(definition, e);
  appendFormat(definition.file, "@%c_modinfissiDis.inc%c\nEND\n", '"', '"');
  writeSizes(definition, e, definition.insideHole.get());
  writeCoordinates(definition, inside, outside);
  writeParameters(definition);
  writeSystemValues(definition, e);
  writeOutlines(definition, e, inside, outside);
}

}  // namespace trlv
