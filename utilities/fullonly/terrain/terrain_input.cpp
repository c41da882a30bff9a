// Reading the terrain input: point blocks with their elevation attribute, contour and break
// lines ending on points, contours chained from the lines and the outer one found.
#include "utilities/fullonly/terrain/terrain_input.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "utilities/common/selection_set.h"

namespace trlv {
namespace {

constexpr int kRed = 1;

// A text group (codes 0 to 9) of the entity data; "" when missing.
const char* textOf(resbuf* list, int code) {
  resbuf* group = findGroup(list, code);
  return group != nullptr && group->resval.rstring != nullptr ? group->resval.rstring : "";
}

// The elevation of the block's first TRLVDTMPOINT attribute that reads as a number.
bool attributeElevation(const ads_name reference, double& elevation) {
  ads_name entity = {reference[0], reference[1]};
  for (;;) {
    ads_name next;
    if (acdbEntNext(entity, next) != RTNORM) return false;
    entity[0] = next[0];
    entity[1] = next[1];
    ResbufPtr data(acdbEntGet(entity));
    if (!data) return false;
    if (strcasecmp(textOf(data.get(), 0), "ATTRIB") != 0) return false;
    if (strcasecmp(textOf(data.get(), 2), kTerrainPointTag) == 0 &&
        std::sscanf(textOf(data.get(), 1), "%lf", &elevation) == 1)
      return true;
  }
}

bool terrainPoint(const ads_name reference, Point3& point) {
  ResbufPtr data(acdbEntGet(reference));
  if (!data || strcasecmp(textOf(data.get(), 2), kTerrainPointBlock) != 0) return false;
  resbuf* at = findGroup(data.get(), 10);
  double elevation = 0.0;
  if (at == nullptr || !attributeElevation(reference, elevation)) return false;
  point = {at->resval.rpoint[0], at->resval.rpoint[1], elevation};
  return true;
}

struct LineEnds {
  Point3 a, b;
  int pa = -1, pb = -1;  // the terrain points at the ends
};

void drawRed(const Point3& a, const Point3& b) {
  const ads_point from = {a.x, a.y, a.z}, to = {b.x, b.y, b.z};
  acedGrDraw(from, to, kRed, 1);
}

// The lines on the layer with the terrain points at their ends. False when there is none
// (with the host's message when report is set), or, after highlighting the faulty lines and
// the message, when one does not end on points.
bool readLines(const char* layer, bool report, const PlanPointGrid& grid, std::vector<LineEnds>& lines) {
  SelectionSet set;
  if (!selectOnLayer("LINE", layer, report, set.fill(), false)) return false;
  set.held();
  bool faulty = false;
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    if (!set.at(i, entity)) continue;
    ResbufPtr data(acdbEntGet(entity));
    resbuf* start = data ? findGroup(data.get(), 10) : nullptr;
    resbuf* end = data ? findGroup(data.get(), 11) : nullptr;
    if (start == nullptr || end == nullptr) continue;
    LineEnds line{{start->resval.rpoint[0], start->resval.rpoint[1], start->resval.rpoint[2]},
                  {end->resval.rpoint[0], end->resval.rpoint[1], end->resval.rpoint[2]}};
    line.pa = grid.find(line.a);
    line.pb = grid.find(line.b);
    if (line.pa < 0 || line.pb < 0) {
      drawRed(line.a, line.b);
      faulty = true;
    }
    lines.push_back(line);
  }
  if (!faulty) return !lines.empty();
  acutPrintf("\nThe highlighted lines don't ends on defpoints");
  return false;
}

// Chains the lines in selection order: an open chain takes the first unused line touching its
// last point, closing when that line also touches its first point; with no chain open the
// first unused line starts one. Chaining ends when an open chain finds no line.
std::vector<std::vector<int>> chainLines(const std::vector<LineEnds>& lines, std::size_t pointCount) {
  std::vector<std::vector<int>> atPoint(pointCount);  // line indices in selection order
  for (std::size_t i = 0; i < lines.size(); ++i) {
    atPoint[static_cast<std::size_t>(lines[i].pa)].push_back(static_cast<int>(i));
    if (lines[i].pb != lines[i].pa) atPoint[static_cast<std::size_t>(lines[i].pb)].push_back(static_cast<int>(i));
  }
  std::vector<std::size_t> firstUnusedAt(pointCount, 0);
  std::vector<char> used(lines.size(), 0);
  auto unusedAt = [&](int point) {
    std::size_t& k = firstUnusedAt[static_cast<std::size_t>(point)];
    const std::vector<int>& list = atPoint[static_cast<std::size_t>(point)];
    while (k < list.size() && used[static_cast<std::size_t>(list[k])] != 0) ++k;
    return k < list.size() ? list[k] : -1;
  };
  std::vector<std::vector<int>> contours;
  std::vector<int> chain;
  std::size_t nextStart = 0;
  for (;;) {
    if (chain.empty()) {
      while (nextStart < lines.size() && used[nextStart] != 0) ++nextStart;
      if (nextStart == lines.size()) break;
      used[nextStart] = 1;
      chain = {lines[nextStart].pa, lines[nextStart].pb};
      continue;
    }
    const int line = unusedAt(chain.back());
    if (line < 0) break;
    used[static_cast<std::size_t>(line)] = 1;
    const LineEnds& l = lines[static_cast<std::size_t>(line)];
    const int other = l.pa == chain.back() ? l.pb : l.pa;
    if (other == chain.front()) {
      contours.insert(contours.begin(), std::move(chain));
      chain.clear();
    } else {
      chain.push_back(other);
    }
  }
  return contours;
}

void drawContour(const std::vector<Point3>& points, const std::vector<int>& contour) {
  for (std::size_t i = 0; i < contour.size(); ++i)
    drawRed(points[static_cast<std::size_t>(contour[i])], points[static_cast<std::size_t>(contour[(i + 1) % contour.size()])]);
}

std::vector<Point3> planPolygon(const std::vector<Point3>& points, const std::vector<int>& contour) {
  std::vector<Point3> polygon;
  for (int i : contour) polygon.push_back({points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y, 0.0});
  return polygon;
}

// A contour sharing a vertex with an earlier one: both highlighted; false when none.
bool reportSharedVertex(const std::vector<Point3>& points, const std::vector<std::vector<int>>& contours) {
  std::vector<int> owner(points.size(), -1);
  for (std::size_t c = 0; c < contours.size(); ++c) {
    for (int v : contours[c]) {
      int& o = owner[static_cast<std::size_t>(v)];
      if (o >= 0 && o != static_cast<int>(c)) {
        drawContour(points, contours[static_cast<std::size_t>(o)]);
        drawContour(points, contours[c]);
        acutPrintf("\nThe contours intersect or are overlapped");
        return true;
      }
      o = static_cast<int>(c);
    }
  }
  return false;
}

bool holdsAllOthers(const std::vector<Point3>& points, const std::vector<std::vector<int>>& contours, std::size_t candidate) {
  const PlanPolygonIndex index({planPolygon(points, contours[candidate])}, kBoundaryToleranceFactor * drawingTolerance);
  for (std::size_t c = 0; c < contours.size(); ++c) {
    if (c == candidate) continue;
    for (int v : contours[c])
      if (index.locate(points[static_cast<std::size_t>(v)], kBoundaryOnIsOut) == 0) return false;
  }
  return true;
}

}  // namespace

bool collectTerrainPoints(std::vector<Point3>& points) {
  points.clear();
  SelectionSet set;
  if (!selectOnLayer("INSERT", kTerrainPointLayer, true, set.fill(), false)) return false;
  set.held();
  if (set.size() <= 2) {
    acutPrintf("\nYou must have more than 3 point");
    return false;
  }
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name reference;
    Point3 point;
    if (set.at(i, reference) && terrainPoint(reference, point)) points.push_back(point);
  }
  std::reverse(points.begin(), points.end());
  return true;
}

bool readContourLines(const std::vector<Point3>& points, const PlanPointGrid& grid,
                      std::vector<std::vector<int>>& contours) {
  std::vector<LineEnds> lines;
  contours.clear();
  // No line at all leaves no contour, which the outer contour's search reports.
  if (!readLines(kTerrainContourLayer, true, grid, lines)) return lines.empty();
  contours = chainLines(lines, points.size());
  return true;
}

bool selectOuterContour(const std::vector<Point3>& points, std::vector<std::vector<int>>& contours) {
  if (contours.empty()) {
    acutPrintf("\nYou don't have a valid contour in this drawing");
    return false;
  }
  if (contours.size() == 1) return true;
  if (reportSharedVertex(points, contours)) return false;
  for (std::size_t c = 0; c < contours.size(); ++c) {
    if (!holdsAllOthers(points, contours, c)) continue;
    std::rotate(contours.begin(), contours.begin() + static_cast<std::ptrdiff_t>(c),
                contours.begin() + static_cast<std::ptrdiff_t>(c) + 1);
    return true;
  }
  acutPrintf("\nYou don't have a valid external contour in this drawing");
  return false;
}

bool readBreakLines(const PlanPointGrid& grid, std::vector<std::array<int, 2>>& breaks) {
  std::vector<LineEnds> lines;
  if (!readLines(kTerrainBreakLayer, false, grid, lines)) return false;
  for (const LineEnds& line : lines) breaks.push_back({line.pa, line.pb});
  return true;
}

}  // namespace trlv
