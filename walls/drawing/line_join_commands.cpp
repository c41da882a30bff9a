// ULINES joins two lines into one; JOINWALL closes the open end of a wall.
#include <numbers>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

// Picks LINE entities at the prompt and edits them in place. One command turns two picked lines
// into a single line through the two points that farthestPair chooses from their four ends, round
// after round until the prompt ends. The other moves one end of the second wall line to a point
// square across from an end of the first, then draws the line that closes the gap. The pick loops
// ask again until the entity fits, and both commands read the ends of both lines before changing
// either.
bool isLine(const ads_name entity) {
  std::string type;
  getEntityTypeColor(entity, type);
  return type == "LINE";
}

// A LINE picked at the prompt; false when the command ends.
bool pickLine(const char* prompt, ads_name line) {
  for (;;) {
    Point3 pick;
    if (pickEntity(prompt, line, pick) != RTNORM) return false;
    if (isLine(line)) return true;
    acutPrintf("\nSelected entity is not a line");
  }
}

// A wall LINE picked at the prompt, on the floor given when sameFloor; false when the command
// ends.
bool pickWallLine(const char* prompt, ads_name line, Point3& pick, double& elevation, bool sameFloor) {
  for (;;) {
    if (pickEntity(prompt, line, pick) != RTNORM) return false;
    if (checkWallEntity(line, "LINE", true, elevation, sameFloor, false)) return true;
  }
}

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

}  // namespace

void cmd_ULINES() {
  for (;;) {
    ads_name first, second;
    if (!pickLine("\nSelect the first line to join or Enter to exit:", first)) return;
    highlightEntity(first, false);
    bool picked = false;
    while (!picked) {
      if (!pickLine("\nSelect the second line to join with the first one:", second)) {
        highlightEntity(first, true);
        return;
      }
      picked = !sameName(first, second);
      if (!picked) acutPrintf("\nYou have selected the first line twice");
    }
    Point3 a[2], b[2], joined[2];
    if (getLinePoints(first, a) && getLinePoints(second, b)) {
      farthestPair(a[0], a[1], b[0], b[1], joined);
      // The second line is deleted only once the first has taken the joined ends, so a failed
      // update loses no line.
      if (setLinePoints(first, &joined[0], &joined[1])) acdbEntDel(second);
    }
    highlightEntity(first, true);
  }
}

void cmd_JOINWALL() {
  ads_name first, second;
  Point3 pick, ignored;
  double elevation = 0.0;
  if (!pickWallLine("\nSelect a line near where you want close the wall:", first, pick, elevation, false)) return;
  // The same elevation variable goes through both picks, this time with sameFloor set, so the
  // order of the picks matters.
  if (!pickWallLine("\nSelect the second line of the wall:", second, ignored, elevation, true)) return;
  Point3 a[2], b[2];
  if (!getLinePoints(first, a) || !getLinePoints(second, b)) return;
  Point3 end, across, meet;
  nearerPoint(pick, a[0], a[1], end);
  // The point one unit away only gives a direction. For a first line from (0,0) to (10,0) picked
  // near its right end, end is (10,0) and across is (10,1); a second line on y = 20 is met at
  // (10,20).
  polarPoint(end, planAngle(a[0], a[1]) + std::numbers::pi / 2.0, 1.0, across);
  if (!intersectHostLines(b[0], b[1], end, across, false, meet)) {
    acutPrintf("\nThe two selected lines must not be perpendicular");
    return;
  }
  // Only the end nearer the meeting point moves, and a tie goes to the start. With ends (0,20) and
  // (8,20) and the meeting point (10,20), the distances are 10 and 2, so the second end moves.
  bool startNearer = distance2d(b[0], meet) <= distance2d(b[1], meet);
  setLinePoints(second, startNearer ? &meet : nullptr, startNearer ? nullptr : &meet);
  ads_name closing;
  copyLine(second, end, meet, closing);
}

}  // namespace trlv
