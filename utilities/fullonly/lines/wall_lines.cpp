// Picking, highlighting, prompting and writing the wall LINEs of the line construction tools.
#include "utilities/fullonly/lines/wall_lines.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "adsgeom.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/selection_set.h"

namespace trlv {
namespace {

// Serves the line commands from pick to write. A pick is checked against the wall layers and its
// endpoints are copied into a WallLine; the commands then split it into a fixed and a moving end
// and ask for lengths under a highlight. Writing goes back through the entity name, while the
// WallLine keeps the coordinates read at the pick, and later steps rely on those old values to
// tell which end moves.
constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing
constexpr int kXorInk = -1;

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

bool readPoint(resbuf* data, int code, ads_point out) {
  resbuf* group = findGroup(data, code);
  if (group == nullptr) return false;
  // The point is copied because the group list is freed when the caller's ResbufPtr goes out of
  // scope.
  std::memcpy(out, group->resval.rpoint, sizeof(ads_point));
  return true;
}

bool readLine(const ads_name entity, WallLine& line) {
  ResbufPtr data(acdbEntGet(entity));
  return data && readPoint(data.get(), 10, line.start) && readPoint(data.get(), 11, line.end);
}

// The text with LUPREC decimals, by a format made from the label: "%s%%.%df" and the like.
std::string withPrecision(const char* shape, const char* label, double value) {
  // Formatting runs twice: with LUPREC 4 the first pass gives "New line length:<%.4f>:" and the
  // second puts in the value. The label is part of the second format, so it must hold no percent
  // sign.
  char format[256];
  std::snprintf(format, sizeof format, shape, label, swapIntSysVar("LUPREC", -1));
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void writePoint(const ads_name entity, int code, const ads_point point) {
  ResbufPtr data = entityDataWithXData(entity);
  if (!data) return;
  setPointGroup(data.get(), code, point);
  (void)acdbEntMod(data.get());  // a line of an unlocked wall layer takes its own points
}

}  // namespace

bool pointsTouch(const ads_point a, const ads_point b) { return acutDistance(a, b) < EPS; }

LinePick pickWallLine(const char* prompt, const double* floor, WallLine& line, ads_point pick) {
  acedInitGet(RSG_NONULL, nullptr);
  const int status = acedEntSel(prompt, line.name, pick);
  if (status == RTCAN) return LinePick::Cancelled;
  // ERRNO is read straight after the pick, before another host call can change it.
  if (status != RTNORM) return swapIntSysVar("ERRNO", -1) == kMissedPick ? LinePick::Missed : LinePick::Failed;
  // A caller picking a second line passes the first one's elevation, which holds both to one
  // floor.
  if (floor != nullptr) line.elevation = *floor;
  if (!checkWallEntity(line.name, "LINE", true, line.elevation, floor != nullptr, false)) return LinePick::Refused;
  return readLine(line.name, line) ? LinePick::Picked : LinePick::Failed;
}

void splitAtNearerEnd(const WallLine& line, const ads_point point, ads_point nearEnd, ads_point farEnd) {
  // A pick at (5,0) on a line from (0,0) to (10,0) is 5 from both ends, and the start counts as
  // nearer.
  const bool startNearer = acutDistance(line.start, point) <= acutDistance(line.end, point);
  std::memcpy(nearEnd, startNearer ? line.start : line.end, sizeof(ads_point));
  std::memcpy(farEnd, startNearer ? line.end : line.start, sizeof(ads_point));
}

SegmentHighlight::SegmentHighlight(const ads_point from, const ads_point to) {
  // Copies are kept so that the destructor redraws exactly the same segment, without which the XOR
  // would not cancel.
  std::memcpy(m_from, from, sizeof m_from);
  std::memcpy(m_to, to, sizeof m_to);
  acedGrDraw(m_from, m_to, kXorInk, 1);
}

SegmentHighlight::~SegmentHighlight() { acedGrDraw(m_from, m_to, kXorInk, 1); }

int askLength(const char* label, const ads_point base, bool enterAllowed, double& length) {
  const std::string prompt = withPrecision("%s<%%.%df>:", label, length);
  acedInitGet(RSG_NOZERO | RSG_NONEG | (enterAllowed ? 0 : RSG_NONULL), nullptr);
  // The answer goes into a local first, so length keeps its value on Enter, cancel or error.
  double answer = 0.0;
  const int status = acedGetDist(base, prompt.c_str(), &answer);
  if (status == RTNORM) length = answer;
  return status;
}

void printLength(const char* label, double value) {
  acutPrintf("%s", withPrecision("%s%%.%df", label, value).c_str());
}

void writeMovedEnd(const WallLine& line, const ads_point fixedEnd, const ads_point newPoint) {
  // Compares the endpoints as they were picked: for a line from (0,0) to (10,0) fixed at (10,0),
  // the start is farther and group 10 takes the new point.
  const bool endFarther = acutDistance(line.end, fixedEnd) > acutDistance(line.start, fixedEnd);
  writePoint(line.name, endFarther ? 11 : 10, newPoint);
}

void StretchTouchingLines(double floor, const ads_point oldPoint, const ads_point newPoint, const ads_name skip,
                          const ads_name secondSkip) {
  SelectionSet lines;
  if (!selectOnWallLayers("LINE", lines.fill(), floor, false)) return;
  lines.held();
  ads_name entity;
  for (std::int32_t i = 0; lines.at(i, entity); ++i) {
    // The skipped lines are the one the caller rewrites itself and, where given, one that must not
    // follow the moved end.
    if (sameName(entity, skip) || (secondSkip != nullptr && sameName(entity, secondSkip))) continue;
    WallLine other;
    if (!readLine(entity, other)) continue;
    // One end at most is moved in each line, the start being tested first.
    if (pointsTouch(other.start, oldPoint))
      writePoint(entity, 10, newPoint);
    else if (pointsTouch(other.end, oldPoint))
      writePoint(entity, 11, newPoint);
  }
}

}  // namespace trlv
