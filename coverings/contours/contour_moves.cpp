// The jig's 3D vertex moves of the covering editors: the vertices chosen to move in plan,
// and the plane tilted by moving one or two vertices about fixed ones.
#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "coverings/contours/contour_jig.h"
#include "edapi.h"

namespace trlv {

namespace {

constexpr int kOsnapEndpoint = 1;
constexpr int kUnitFactorIndex = 5;  // SFTMTCM
constexpr double kCrossArm = 15.0;   // times the unit factor
constexpr int kInvertingColour = -1;

// Cancelled stands for every status of acedGetPoint other than a point, Enter or a keyword, so an
// error ends a command just as Esc does.
enum class Answer { Point, Enter, Keyword, Cancelled };

// The flags and keywords of acedInitGet hold for the next input call only, so they are set again
// right before each acedGetPoint. With flags 0 Enter comes back as RTNONE; with RSG_NONULL the
// host refuses it and Answer::Enter cannot occur. The point is written to out only on
// Answer::Point. A base gives the rubber line its start.
Answer askPoint(const Point3* base, const char* prompt, int flags, const char* keywords,
                Point3& out) {
  ads_point from = {0.0, 0.0, 0.0}, got;
  if (base != nullptr) toAdsPoint(*base, from);
  acedInitGet(flags, keywords);
  switch (acedGetPoint(base != nullptr ? from : nullptr, prompt, got)) {
    case RTNORM:
      out = {got[0], got[1], got[2]};
      return Answer::Point;
    case RTNONE:
      return Answer::Enter;
    case RTKWORD:
      return Answer::Keyword;
    default:
      return Answer::Cancelled;
  }
}

// Two strokes at 45 and 135 degrees, each running kCrossArm * size to both sides of the point:
// with size 1 every arm is 15 units and a stroke 30. The inverting colour makes a second identical
// call wipe the first, which is how the marks are erased.
void drawCross(const Point3& point, double size) {
  for (double angle : {std::numbers::pi / 4.0, 3.0 * std::numbers::pi / 4.0}) {
    Point3 from, to;
    polarPoint(point, angle, kCrossArm * size, from);
    polarPoint(point, angle + std::numbers::pi, kCrossArm * size, to);
    ads_point a, b;
    toAdsPoint(from, a);
    toAdsPoint(to, b);
    acedGrDraw(a, b, kInvertingColour, 0);
  }
}

double unitFactor() {
  double factor = 1.0;
  // A drawing without its settings record draws the marks at unit size.
  if (!getSetupReal(kUnitFactorIndex, factor)) factor = 1.0;
  return factor;
}

}  // namespace

// Gathers the picked vertices in moveList, each marked by a cross, until Enter, a keyword or a
// cancel. Enter gives true only when at least one vertex is in the list. A keyword gives true with
// the list emptied, so the caller has to look at the option before using the list.
bool AJIG_COP::collectMovePoints(const char* prompt, const char* keywords, int* option) {
  // Read once for the whole loop: a cross is erased only by redrawing it at the same place and
  // size. For the same reason the vertices must not move before eraseMarks has run.
  const double size = unitFactor();
  auto eraseMarks = [&] {
    for (PointNode* v : moveList) drawCross(v->point, size);
  };
  for (;;) {
    Point3 at;
    const Answer answer = askPoint(nullptr, prompt, 0, keywords, at);
    // Reached only when keywords were given, and then option must not be null. The marks go before
    // the list is cleared, since the list is what tells where they are.
    if (answer == Answer::Keyword) {
      char keyword[32] = "";
      acedGetInput(keyword, sizeof keyword);
      eraseMarks();
      moveList.clear();
      *option = std::string(keyword) == "Change" ? -1 : -2;
      return true;
    }
    if (answer != Answer::Point) {
      eraseMarks();
      if (option != nullptr) *option = 0;
      return answer == Answer::Enter && !moveList.empty();
    }
    PointNode* vertex = findVertex(at);
    bool taken = false;
    // The picked point is compared with the vertices already in the list, because a vertex listed
    // twice would be shifted twice by each step of kMoveVertices.
    for (PointNode* v : moveList) taken = taken || samePoint(v->point, at, true);
    if (taken) {
      printMessage("\nThe point was already selected");
    } else if (vertex == nullptr) {
      printMessage("\nThe selected point is not a vertex of the slab");
    } else {
      moveList.push_back(vertex);
      drawCross(vertex->point, size);
    }
  }
}

// Without keywords the host gives no keyword answer, so the null option is never written through.
bool AJIG_COP::selectMovePoints() { return collectMovePoints("\nSelect a point to move:", nullptr, nullptr); }

bool AJIG_COP::selectMovePointsOrOption(int& option) {
  return collectMovePoints("\nSelect a point to move, Enter to exit or[Change slab/Insert vertex]:",
                           "Change Insert", &option);
}

namespace {

// Asks until a vertex of the jig is given (Enter only where allowed).
Answer askVertex(const AJIG_COP& jig, const char* prompt, bool enterAllowed, PointNode*& vertex) {
  for (;;) {
    Point3 at;
    const Answer answer = askPoint(nullptr, prompt, enterAllowed ? 0 : RSG_NONULL, nullptr, at);
    if (answer != Answer::Point) return answer;
    // A pick that hits no vertex is asked again without a message. It leaves vertex null, so after
    // Answer::Enter the pointer must not be used; tiltVertices asks for another vertex first.
    vertex = jig.findVertex(at);
    if (vertex != nullptr) return Answer::Point;
  }
}

// The fixed vertex Q, the second vertex R (moved or fixed) and the moved vertex S.
bool tiltVertices(const AJIG_COP& jig, Point3 points[3], bool& secondMoves) {
  ScopedIntSysVar osmode("OSMODE", kOsnapEndpoint);
  PointNode* vertex = nullptr;
  if (askVertex(jig, "\nFirst fixed point:", false, vertex) != Answer::Point) return false;
  // Positions are copied rather than the nodes kept, so tiltPlane can shift them freely and the
  // contours stay untouched if the tilt is given up.
  points[0] = vertex->point;
  const Answer second =
      askVertex(jig, "\nSecond fixed point/Enter if you want just one fixed:", true, vertex);
  if (second == Answer::Cancelled) return false;
  // Enter here means a single fixed vertex: the second point is then asked as a moved one, and
  // tiltPlane shifts both it and the third.
  secondMoves = second == Answer::Enter;
  if (secondMoves && askVertex(jig, "\nFirst point that you want move:", false, vertex) != Answer::Point) {
    return false;
  }
  points[1] = vertex->point;
  for (;;) {
    if (askVertex(jig, "\nLast point that you want move:", false, vertex) != Answer::Point) return false;
    points[2] = vertex->point;
    if (!collinear3(points[0], points[1], points[2], drawingTolerance)) return true;
    printMessage("\nThe three points don't define a plane because they are aligned.");
  }
}

}  // namespace

// Shifts the moved points by the translation, lays a plane through the three and puts all contours
// on it. Vertices change only in z. With (0,0,0) and (10,0,0) fixed and (0,10,0) moved by (0,0,2),
// the plane is z = 0.2 y, and a vertex at (10,10) rises to 2.
bool AJIG_COP::tiltPlane() {
  Point3 points[3], start, end;
  bool secondMoves = false;
  if (!tiltVertices(*this, points, secondMoves)) return false;
  if (askPoint(nullptr, "\nSpecify the start point of the translation:", RSG_NONULL, nullptr, start) !=
          Answer::Point ||
      askPoint(&start, "\nSpecify the end point of the translation:", RSG_NONULL, nullptr, end) !=
          Answer::Point) {
    return false;
  }
  // Index 0 is always fixed; index 1 joins the move only when the user gave one fixed vertex.
  for (int i = secondMoves ? 1 : 2; i < 3; ++i) {
    points[i].x += end.x - start.x;
    points[i].y += end.y - start.y;
    points[i].z += end.z - start.z;
  }
  double a, b, c, d;
  // A plane close to vertical gives no z for a plan position, as setZFromPlane divides by c. The
  // test comes before the jig's plane is overwritten, so a refusal leaves plane and vertices as
  // they were.
  if (!planeFromPoints(points, a, b, c, d) || std::fabs(c) <= drawingTolerance) {
    printMessage("\nSlab plane cannot be longer defined");
    return false;
  }
  // Kept in the jig as well as applied, because planeZ reads it for later picks and moves.
  plane[0] = a;
  plane[1] = b;
  plane[2] = c;
  plane[3] = d;
  setZFromPlane();
  return true;
}

}  // namespace trlv
