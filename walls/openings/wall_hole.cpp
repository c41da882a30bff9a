// The profile of a wall hole and the object definition written for it: four parameters per
// vertex (its position along the wall, its height, its depth on the outer and on the inner
// face), the jamb lines at the least and greatest x, the reveal faces and the cut outlines.
#include "walls/openings/wall_hole.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "core/commands/command_failure.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/program_folders.h"
#include "core/support_save.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/object_context.h"
#include "objects/parameters/system_parameters.h"

namespace trlv {
namespace {

// Turns a picked contour into the text of an object definition and has the object engine insert
// it. The CFOROMURO constructor brings the contour into a normal form; holeDefinitionText reduces
// it to a Profile and lets three section writers append to one text. The sections refer to a
// vertex only by parameter numbers built from its index, so they must all use the same vertex
// order. WriteHoleDefinition makes its checks and writes the file before it calls the engine.
constexpr int kCounterClockwise = 1;
// Vertex 3 has its position in $1003, its height in $2003 and its depths in $3003 and $4003.
constexpr int kAlong = 1000, kHeight = 2000, kOuter = 3000, kInner = 4000;

class DefinitionText {
 public:
  void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    // Text beyond 255 characters is cut off; the line feed is added afterwards, so it is kept.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    text += buffer;
    text += '\n';
  }
  std::string text;
};

struct Profile {
  std::vector<Point3> points;
  int least = 0;     // c: the first vertex of least x
  int greatest = 0;  // m: the first vertex of greatest x
};

// The strict comparisons keep the first vertex on a tie: for (0,0), (100,0), (100,200), (0,200)
// least is 0 and greatest is 1.
Profile profileOf(const PointNode* vertices) {
  Profile p;
  for (const PointNode* v = vertices; v != nullptr; v = v->next) p.points.push_back(v->point);
  for (int k = 1; k < static_cast<int>(p.points.size()); ++k) {
    if (p.points[k].x < p.points[p.least].x) p.least = k;
    if (p.points[k].x > p.points[p.greatest].x) p.greatest = k;
  }
  return p;
}

void jambPoints(DefinitionText& out, int k) {
  out.line("($%d $%d 0)", kAlong + k, kInner + k);
  out.line("($%d $%d 0)", kAlong + k, kOuter + k);
}

// The format must take three integers in the order position, depth, height; the cut sections use
// it to put a plus sign before each row.
void vertexRows(DefinitionText& out, int n, int depth, const char* format) {
  for (int k = 0; k < n; ++k) out.line(format, kAlong + k, depth + k, kHeight + k);
}

void drawSection(DefinitionText& out, const Profile& p, bool closed) {
  const int n = static_cast<int>(p.points.size());
  out.line("DRAW");
  out.line("OPENINGS");
  for (int k : {p.least, p.greatest}) {
    out.line("LINE");
    out.line("2DOPENINGS_W");
    jambPoints(out, k);
  }
  out.line("PFACE");
  out.line("3DOPENINGS_W");
  // Outer vertices are numbered 1 to n and inner ones n + 1 to 2n, with one four-sided face per
  // edge. A closed rectangle gives "8 4" and the faces (1 2 6 5), (2 3 7 6), (3 4 8 7), (4 1 5 8);
  // an open profile has no last face, and the count must agree.
  out.line("%d %d", 2 * n, closed ? n : n - 1);
  vertexRows(out, n, kOuter, "($%d $%d $%d)");
  vertexRows(out, n, kInner, "($%d $%d $%d)");
  for (int e = 1; e < n; ++e) out.line("(%d %d %d %d)", e, e + 1, n + e + 1, n + e);
  if (closed) out.line("(%d %d %d %d)", n, 1, n + 1, 2 * n);
  out.line("END");
}

void varSection(DefinitionText& out, const Profile& p) {
  const int n = static_cast<int>(p.points.size());
  out.line("VAR");
  out.line("$0 = 1");
  out.line("$1 =%cWall thickness:%cD30.00", '"', '"');
  out.line("$3 = 11");
  for (int k = 0; k < n; ++k) out.line("$%d = %f", kAlong + k, p.points[k].x);
  for (int k = 0; k < n; ++k) out.line("$%d = %f", kHeight + k, p.points[k].y);
  // At position 0, the base point, the outer depth is just $1 and the inner depth 0; elsewhere a
  // term proportional to the position is added or subtracted.
  for (int k = 0; k < n; ++k) out.line("$%d = $1+$%d*t($18)", kOuter + k, kAlong + k);
  for (int k = 0; k < n; ++k) out.line("$%d = -$%d*t($19)", kInner + k, kAlong + k);
  out.line("END_VAR");
}

void cutSections(DefinitionText& out, const Profile& p) {
  const int n = static_cast<int>(p.points.size());
  out.line("CUT3DE");
  out.line("%d", n);
  vertexRows(out, n, kOuter, "+($%d $%d $%d)");
  out.line("ENDCUT3DE");
  out.line("CUT3DI");
  out.line("%d", n);
  vertexRows(out, n, kInner, "+($%d $%d $%d)");
  out.line("ENDCUT3DI");
  out.line("CUT2D");
  for (int k : {p.least, p.greatest}) {
    out.line("2");
    jambPoints(out, k);
  }
  out.line("ENDCUT2D");
  out.line("DRAG");
  out.line("4 4");
  jambPoints(out, p.least);
  // Written outer first, unlike jambPoints, so that the four points run around the rectangle; in
  // the other order the edges (2 3) and (4 1) would cross.
  out.line("($%d $%d 0)", kAlong + p.greatest, kOuter + p.greatest);
  out.line("($%d $%d 0)", kAlong + p.greatest, kInner + p.greatest);
  out.line("(1 2) (2 3) (3 4) (4 1)");
}

}  // namespace

CFOROMURO::CFOROMURO(PointNode* contour, const Point3& base) : profile(contour) {
  PointNode* last = nullptr;
  for (PointNode* v = profile.get(); v != nullptr; v = v->next) {
    // With base (10,20), a vertex at (110,20) becomes (100,0). Heights are cleared before the ends
    // are compared below, so a difference in height cannot keep a contour open.
    v->point = {v->point.x - base.x, v->point.y - base.y, 0.0};
    last = v;
  }
  PointNode* head = profile.release();
  if (head != nullptr && last != head && samePoint(head->point, last->point, true)) {
    PointNode* first = head;
    head = head->next;
    // Unlinked first, so that only this node is freed and not the rest of the list.
    first->next = nullptr;
    freePoints(first);
    closed = 1;
  }
  head = removeStraightVertices(head, true);
  profile.reset(orientPolygon(kCounterClockwise, head, nullptr));
}

std::string holeDefinitionText(const CFOROMURO& hole) {
  const Profile p = profileOf(hole.vertices());
  DefinitionText out;
  drawSection(out, p, hole.closed != 0);
  varSection(out, p);
  cutSections(out, p);
  return out.text;
}

int WriteHoleDefinition(const CFOROMURO& hole) {
  // Counted after the constructor's clean-up. Exactly 1000 vertices still pass: the last position
  // is $1999, just below the first height, $2000.
  if (countNodes(hole.vertices()) > kHoleMaxVertices) {
    reportCommandFailure("\nThe profile has more than " + std::to_string(kHoleMaxVertices) +
                         " vertices: the opening is not inserted");
    return kHoleTooManyVertices;
  }
  std::string folder;
  if (!configDir(folder)) {
    reportCommandFailure(std::string("\nThe configuration folder (the folder of ") + kConfigMarker +
                         ") is not found: the opening is not inserted");
    return kHoleNoConfigFolder;
  }
  const std::string path = folder + kHoleDefinitionFile;
  if (!writeSupportFile(path, holeDefinitionText(hole))) {
    reportCommandFailure("\nI cannot write the file " + path + ": the opening is not inserted");
    return kHoleNotWritten;
  }
  ObjectContextPtr context = createObjectContext(kHoleDefinitionName);
  context->mode = kInsertMode;
  loadSystemParameters(*context);
  insertParametricObject(*context, nullptr, nullptr, true);
  freeObjectContext(std::move(context));
  return kHoleInserted;
}

}  // namespace trlv
