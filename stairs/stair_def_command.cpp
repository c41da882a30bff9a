// STAIRDEF: the definition drawn with the jig becomes LINEs and ARCs on layer "0" (sides of
// colour 1, riser lines of colour 2) and, with Create, the stair at once.
#include <algorithm>

#include "core/commands/command_handlers.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "stairs/stair_def_jig.h"
#include "stairs/stair_definition.h"

namespace trlv {

namespace {

constexpr const char* kDefinitionLayer = "0";
constexpr int kSideColour = 1;
constexpr int kRiserColour = 2;

bool sameSide(const Point3 a[2], const Point3 b[2]) {
  return samePoint(a[0], b[0], true) && samePoint(a[1], b[1], true);
}

bool sameLine(const RiserLine& a, const RiserLine& b) {
  return (samePoint(a[0], b[0], false) && samePoint(a[1], b[1], false)) ||
         (samePoint(a[0], b[1], false) && samePoint(a[1], b[0], false));
}

// Of two pieces with the same side the older goes; the oldest piece keeps one of equal risers.
void removeRepeats(StairPath& path) {
  for (std::size_t newer = path.size(); newer-- > 1;) {
    for (std::size_t older = newer; older-- > 0;) {
      if (sameSide(path[older].side1, path[newer].side1) || sameSide(path[older].side2, path[newer].side2)) {
        path.erase(path.begin() + static_cast<long>(older));
        --newer;
      }
    }
  }
  if (path.empty()) return;
  std::vector<RiserLine>& risers = path.front().risers;
  for (std::size_t k = 0; k < risers.size(); ++k) {
    risers.erase(std::remove_if(risers.begin() + static_cast<long>(k) + 1, risers.end(),
                                [&](const RiserLine& r) { return sameLine(r, risers[k]); }),
                 risers.end());
  }
}

// Makes the entity; adds it to the set unless keep is null, then its name goes there.
void make(resbuf* list, ads_name set, ads_name* keep) {
  ResbufPtr owned(list);
  if (acdbEntMake(list) != RTNORM) return;
  ads_name made;
  if (acdbEntLast(made) != RTNORM) return;
  if (keep != nullptr) {
    (*keep)[0] = made[0];
    (*keep)[1] = made[1];
  } else {
    acedSSAdd(made, set, set);
  }
}

void makeSide(const StairPathSegment& s, const Point3 side[2], ads_name set) {
  if (s.kind == 1) {
    Point3 c{side[0].x, side[0].y, 0};
    make(acutBuildList(RTDXF0, "ARC", 8, kDefinitionLayer, 62, kSideColour, 39, 0.0, 10, &c.x, 40, side[1].x,
                       50, side[1].y, 51, side[1].z, 0),
         set, nullptr);
    return;
  }
  Point3 a{side[0].x, side[0].y, 0}, b{side[1].x, side[1].y, 0};
  make(acutBuildList(RTDXF0, "LINE", 8, kDefinitionLayer, 62, kSideColour, 39, 0.0, 10, &a.x, 11, &b.x, 0), set,
       nullptr);
}

// Where a side leaves its piece: a straight side's end, an arc side's exit angle.
Point3 sideEnd(const StairPathSegment& s, const Point3 side[2]) {
  if (s.kind != 1) return side[1];
  Point3 end;
  polarPoint(side[0], s.counterclockwise ? side[1].z : side[1].y, side[1].x, end);
  return end;
}

// A path that ends on a landing gets the line across its end: the landing is then the last
// tread of the stair, in 3D as in plan, as a landing between flights is.
void closeFinalLanding(StairPath& p) {
  if (p.empty() || p.back().tread >= 0) return;
  StairPathSegment& last = p.back();
  last.risers.push_back({sideEnd(last, last.side1), sideEnd(last, last.side2)});
}

}  // namespace

void AJIG_CMD_SCALA::createEntities(bool create) {
  StairPath& p = path();
  removeRepeats(p);
  closeFinalLanding(p);
  ads_name set = {0, 0}, firstRiser = {0, 0};
  acedSSAdd(nullptr, nullptr, set);
  for (std::size_t k = p.size(); k-- > 0;) {
    const StairPathSegment& s = p[k];
    makeSide(s, s.side1, set);
    makeSide(s, s.side2, set);
    for (std::size_t r = s.risers.size(); r-- > 0;) {
      // The start line of the path, made last, is the first tread.
      bool startLine = k == 0 && r == 0;
      Point3 a{s.risers[r][0].x, s.risers[r][0].y, 0}, b{s.risers[r][1].x, s.risers[r][1].y, 0};
      make(acutBuildList(RTDXF0, "LINE", 8, kDefinitionLayer, 62, kRiserColour, 39, 0.0, 10, &a.x, 11, &b.x, 0),
           set, startLine ? &firstRiser : nullptr);
    }
  }
  if (create && (firstRiser[0] != 0 || firstRiser[1] != 0)) BuildStairFromSelection(set, firstRiser);
  acedSSFree(set);
}

void cmd_STAIRDEF() {
  AJIG_CMD_SCALA jig;
  jig.run();
}

}  // namespace trlv
