// The drawing aids TRIANG1 and TRIANG2: the third point of a triangle from the lengths of its
// sides, as a surveyed plan is set out, and the new sides drawn as lines.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "docapi.h"
#include "edapi.h"
#include "walls/drawing/wall_lines.h"

namespace trlv {
namespace {

constexpr const char* kDefaultLayerKey = "2DWALLS";
constexpr int kPickMissed = 7;  // ERRNO after a pick that hit nothing

Point3 toPoint(const ads_point p) { return {p[0], p[1], p[2]}; }
void toAds(const Point3& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// The layer of the new lines, made for the current floor; none when the command ends.
std::optional<std::string> askLayer(double elevation) {
  std::string fallback = kDefaultLayerKey;
  floorLayerName(fallback, elevation);
  char prompt[512];
  std::snprintf(prompt, sizeof prompt, "\nSpecify layer name for the new lines <%s>:", fallback.c_str());
  std::string name;
  for (;;) {
    char answer[512] = "";
    if (acedGetString(0, prompt, answer, sizeof answer) != RTNORM) return std::nullopt;
    name = answer[0] == '\0' ? fallback : answer;
    if (acdbSNValid(name.c_str(), 0) == RTNORM) break;
    acutPrintf("\nInvalid layer name");
  }
  std::string base;
  layerBaseName(name, base);
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // a missing catalogue leaves the base as the name
  return floorWallLayer(base, catalogue, elevation);
}

// A length from the base point that is not negative; none when the command ends.
std::optional<double> askLength(const Point3& from, const char* prompt) {
  ads_point base;
  toAds(from, base);
  acedInitGet(RSG_NONEG, nullptr);
  double length = 0.0;
  if (acedGetDist(base, prompt, &length) != RTNORM) return std::nullopt;
  return length;
}

// The angle at A of the triangle with the sides c = AB, b from A and d from B, asking for
// the two lengths until they make a triangle; none when the command ends.
std::optional<double> askAngleAtA(const Point3& a, const Point3& b, const char* firstPrompt,
                                  const char* secondPrompt, double& firstLength) {
  double c = distance2d(a, b);
  for (;;) {
    std::optional<double> first = askLength(a, firstPrompt);
    if (!first) return std::nullopt;
    std::optional<double> second = askLength(b, secondPrompt);
    if (!second) return std::nullopt;
    double k = (c * c + *first * *first - *second * *second) / (2.0 * c * *first);
    // A side of no length makes k no number, which the test refuses too.
    if (k >= -1.0 && k <= 1.0) {
      firstLength = *first;
      return std::acos(k);
    }
    acutPrintf("\nThe intersection point does not exist");
  }
}

// Of the two places of the third point, the one nearer the point the user gives; none when
// the command ends.
std::optional<Point3> askApex(const Point3& a, const Point3& b, double length, double angle) {
  ads_point base, picked;
  toAds(a, base);
  if (acedGetPoint(base, "\nSpecify a point on the correct side:", picked) != RTNORM) return std::nullopt;
  double theta = vectorAngle(b.y - a.y, b.x - a.x);
  Point3 left{a.x + length * std::cos(theta + angle), a.y + length * std::sin(theta + angle), a.z};
  Point3 right{a.x + length * std::cos(theta - angle), a.y + length * std::sin(theta - angle), a.z};
  Point3 apex;
  nearerPoint(toPoint(picked), left, right, apex);
  return apex;
}

void drawLine(const Point3& from, const Point3& to, const std::string& layer) {
  ads_point p, q;
  toAds(from, p);
  toAds(to, q);
  makeWallLine(p, q, layer, nullptr);
}

// The LINE the user picks and the point of the pick; false when the command ends.
bool pickLine(Point3 ends[2], Point3& pickedAt) {
  for (;;) {
    ads_name entity;
    ads_point picked;
    int status = acedEntSel("\nSelect the line of the existing side:", entity, picked);
    if (status == RTERROR) {
      resbuf errno_{};
      if (acedGetVar("ERRNO", &errno_) == RTNORM && errno_.resval.rint == kPickMissed) continue;
    }
    if (status != RTNORM) return false;
    if (getLinePoints(entity, ends)) {
      pickedAt = toPoint(picked);
      return true;
    }
    acutPrintf("\nThe selected entity is not a line");
  }
}

double floorElevation() {
  double elevation = 0.0;
  getSetupReal(kFloorElevationIndex, elevation);
  return elevation;
}

}  // namespace

void cmd_TRIANG1() {
  std::optional<std::string> layer = askLayer(floorElevation());
  if (!layer) return;
  Point3 ends[2], picked;
  if (!pickLine(ends, picked)) return;
  // The end nearer the pick is A (the second one on a tie, as nearerPoint chooses).
  bool firstNearer = distance2d(picked, ends[0]) < distance2d(picked, ends[1]);
  const Point3& a = firstNearer ? ends[0] : ends[1];
  const Point3& b = firstNearer ? ends[1] : ends[0];
  double length = 0.0;
  std::optional<double> angle = askAngleAtA(a, b, "\nLength of the new side:", "\nLength of the diagonal:", length);
  if (!angle) return;
  std::optional<Point3> apex = askApex(a, b, length, *angle);
  if (apex) drawLine(a, *apex, *layer);
}

void cmd_TRIANG2() {
  std::optional<std::string> layer = askLayer(floorElevation());
  if (!layer) return;
  ads_point first, second;
  if (acedGetPoint(nullptr, "\nSpecify the first endpoint of the side that you know the lenght:", first) != RTNORM)
    return;
  if (acedGetPoint(first, "\nSpecify the second endpoint of the side that you know the lenght:", second) != RTNORM)
    return;
  Point3 a = toPoint(first), b = toPoint(second);
  double length = 0.0;
  std::optional<double> angle = askAngleAtA(a, b, "\nSpecify the length of the first side to draw:",
                                            "\nSpecify the length of the second side to draw:", length);
  if (!angle) return;
  std::optional<Point3> apex = askApex(a, b, length, *angle);
  if (!apex) return;
  drawLine(a, *apex, *layer);
  drawLine(b, *apex, *layer);
}

}  // namespace trlv
