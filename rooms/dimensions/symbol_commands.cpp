// TRLVDROOM and TRLVDBROKEN: dimension symbols on every side of a room, and on every straight
// element of a chain of lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/curve_node.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/polyline_curves.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/records/xdata_reader.h"
#include "rooms/dimensions/dialogs/ask_settings.h"
#include "rooms/dimensions/dialogs/label_dimensions_dialog.h"
#include "rooms/dimensions/dimension_points.h"
#include "rooms/dimensions/dimension_variables.h"
#include "rooms/dimensions/label_symbols.h"
#include "utilities/common/picks.h"
#include "walls/model/contour_pickers.h"
#include "walls/model/face_walks.h"

namespace trlv {
namespace {

constexpr const char* kRoomPointPrompt = "\nPick internal point of a room:";
constexpr const char* kNotARoom = "\nThe point is not inside a room or the room is not closed";
constexpr const char* kFileNotFound = "File not found";
constexpr const char* kChainPrompt = "\nSelect a line of a multiline sequence to dimension:";
constexpr const char* kOnlyLinearElements = "\nYou can select only lines and linear elements of a polyline";
constexpr std::size_t kPathSize = 512;

// The symbol definition of the style, when its file is on the support path.
bool symbolDefinitionFound(const std::string& name) {
  char path[kPathSize] = "";
  if (acedFindFile((name + ".txt").c_str(), path, sizeof path) == RTNORM) return true;
  acutPrintf("\n%s: %s", name.c_str(), kFileNotFound);
  return false;
}

// The floor elevation a symbol's data names; false without it.
bool symbolFloor(const ads_name symbol, double& elevation) {
  XdataReader data(symbol, xdata::kRoomDimension);
  Point3 point;
  double angle = 0.0, length = 0.0;
  int decimals = 0;
  std::string name;
  return data.found() && data.point(1011, point) && data.real(angle) && data.real(length) && data.integer(decimals) &&
         data.text(name) && data.real(elevation);
}

// The room's symbols of an earlier run: inside a crossing polygon through the contour, on
// the model's floor (its elevation compared exactly, as the symbols store it).
void eraseRoomSymbols(const std::vector<Point3>& contour, double floorElevation) {
  resbuf* polygon = nullptr;
  for (auto it = contour.rbegin(); it != contour.rend(); ++it) {
    resbuf* vertex = acutBuildList(RT3DPOINT, &it->x, 0);
    vertex->rbnext = polygon;
    polygon = vertex;
  }
  ResbufPtr vertices(polygon);
  ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", -3, 1001, xdata::kRoomDimension, 0));
  ads_name found;
  if (acedSSGet("CP", vertices.get(), nullptr, filter.get(), found) != RTNORM) return;
  std::int32_t length = 0;
  if (acedSSLength(found, &length) != RTNORM) length = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name symbol;
    double elevation = 0.0;
    if (acedSSName(found, i, symbol) == RTNORM && symbolFloor(symbol, elevation) && elevation == floorElevation) {
      acdbEntDel(symbol);
    }
  }
  acedSSFree(found);
}

// The contour's vertices from the first face's start.
std::vector<Point3> contourFrom(const PointNode* contour, const Point3& first) {
  std::vector<Point3> vertices;
  for (const PointNode* v = contour; v != nullptr; v = v->next) vertices.push_back(v->point);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (samePoint(vertices[i], first, false)) {
      std::rotate(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(i), vertices.end());
      break;
    }
  }
  return vertices;
}

// The contour face whose ends are the side's in either order.
const WallFace* sideFace(const FaceRef* trail, const Point3& a, const Point3& b) {
  for (; trail != nullptr; trail = trail->next) {
    Point3 ends[2];
    faceEnds(*trail->face, ends);
    if ((samePoint(ends[0], a, false) && samePoint(ends[1], b, false)) ||
        (samePoint(ends[0], b, false) && samePoint(ends[1], a, false))) {
      return trail->face;
    }
  }
  return nullptr;
}

// Walks the contour, the inward angle turning at each vertex with the sides.
void labelRoom(const CFACCIATE& model, const std::vector<Point3>& contour, double inwardAngle,
               const SymbolSettings& settings) {
  const std::size_t n = contour.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point3& a = contour[i];
    const Point3& b = contour[(i + 1) % n];
    const WallFace* face = sideFace(model.contourTrail, a, b);
    if (face != nullptr && face->kind == kFaceStraight) LabelRoomSide(*face, inwardAngle, settings);
    inwardAngle += angleBetween(a, b, b, contour[(i + 2) % n]);
    if (inwardAngle > 2.0 * piValue) inwardAngle -= 2.0 * piValue;
  }
}

// One room from the point; false when the command ends (a contour that does not close).
bool labelRoomAt(CFACCIATE& model, const Point3& point, const SymbolSettings& settings) {
  double angle = 0.0;
  WallFace* face = model.nearestFace(point, angle);
  if (face == nullptr) {
    acutPrintf(kNotARoom);
    return true;
  }
  const double inwardAngle = angle;
  double correction = 0.0;
  PointList contour(model.traceClosedContour(face, angle, correction, false));
  if (model.contourTrail == nullptr) {
    drawContour(contour.get(), 1, false);
    acutPrintf(kNotARoom);
    return false;
  }
  const std::vector<Point3> vertices = contourFrom(contour.get(), face->start);
  eraseRoomSymbols(vertices, model.elevation);
  labelRoom(model, vertices, inwardAngle, settings);
  return true;
}

SymbolSettings symbolSettings(bool wholeWalls, double floorElevation) {
  SymbolSettings settings;
  settings.wholeWalls = wholeWalls;
  settings.distance = setupReal(dimvar::kSymbolDistance);
  settings.decimals = setupInt(dimvar::kSymbolDecimals);
  settings.definitionName = symbolDefinitionName(setupInt(dimvar::kSymbolStyle));
  settings.floorElevation = floorElevation;
  return settings;
}

}  // namespace

void cmd_DROOM() {
  CDlgQi dialog;
  if (!askDimensionSettings(dialog)) return;
  CFACCIATE model;
  const SymbolSettings settings = symbolSettings(setupInt(dimvar::kSymbolWholeWalls) != 0, model.elevation);
  if (!symbolDefinitionFound(settings.definitionName)) return;
  model.build(false, false, nullptr);
  model.addPillars();
  model.splitFacesAtJunctions();
  if (setupInt(dimvar::kIgnoreFunctional) == 0) model.addFunctionalLines();
  ads_point at;
  int status = RTNORM;
  while ((status = acedGetPoint(nullptr, kRoomPointPrompt, at)) == RTNORM) {
    // The point is taken on the floor: the faces lie at its elevation.
    if (!labelRoomAt(model, {at[0], at[1], model.elevation}, settings)) return;
  }
  if (status == RTNONE) deleteSelectedSymbols();  // a cancel ends the command
}

namespace {

// The chain's elements, the picked one first, its start the end nearer to the pick; null
// when the pick must be asked again (an arc segment of a polyline, after the message).
CurveList chainFrom(const ads_name picked, const std::string& type, const Point3& at) {
  CurveList curves;
  if (type == "LWPOLYLINE") {
    curves.reset(polylineCurves(picked, at));
    if (curves && curves->kind != kCurveLine) {
      acutPrintf(kOnlyLinearElements);
      return nullptr;
    }
  } else {
    ResbufPtr filter(acutBuildList(RTDXF0, "LINE,ARC", 0));
    ads_name all;
    if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return nullptr;
    curves.reset(curvesFromSelection(picked, all));
    acedSSFree(all);
  }
  if (!curves) return nullptr;
  if (distance2d(at, curveEnd(*curves)) < distance2d(at, curveStart(*curves))) {
    CurveList reversed(copyCurveAlong(*curves, true));
    reversed->next = curves->next;
    curves->next = nullptr;
    curves = std::move(reversed);
  }
  if (type == "LWPOLYLINE") return curves;
  Point3 start, end;
  PointList points(startSegmentPoints(*curves, 0, start, end));
  CurveNode* used = nullptr;
  // Only the elements matter here: the chain's points go.
  freePoints(chainCurves(0, curves->next, start, end, points.release(), 2, true, -1.0, &used));
  freeCurves(curves->next);
  curves->next = used;
  return curves;
}

// [in a command] The picked chain; null on cancel.
CurveList pickChain() {
  for (;;) {
    PickedEntity picked;
    if (pickEntity(kChainPrompt, PickMode::TopLevel, picked) != PickOutcome::Picked) return nullptr;
    const std::string type = entityText(picked.name, 0);
    if (type != "LINE" && type != "LWPOLYLINE") {
      acutPrintf(kOnlyLinearElements);
      continue;
    }
    ads_point snapped;
    if (acedOsnap(picked.point, "_NEAR", snapped) == RTNORM) {
      for (int i = 0; i < 3; ++i) picked.point[i] = snapped[i];
    }
    CurveList chain = chainFrom(picked.name, type, {picked.point[0], picked.point[1], picked.point[2]});
    if (chain) return chain;
  }
}

void labelElement(const CurveNode& line, const SymbolSettings& settings) {
  const Point3 start = curveStart(line), end = curveEnd(line);
  const double a = planAngle(start, end);
  const bool readable = a < 3.0 * piValue / 4.0 || a > 7.0 * piValue / 4.0;
  double angle = readable ? a : a - piValue;
  if (angle < 0.0) angle += 2.0 * piValue;
  Point3 at;
  polarPoint(readable ? start : end, a + piValue / 2.0, settings.distance, at);
  insertLabelSymbol(at, angle, distance2d(start, end), settings.decimals, settings.definitionName,
                    settings.floorElevation);
}

}  // namespace

void cmd_DBROKEN() {
  CurveList chain = pickChain();
  if (!chain) return;
  const SymbolSettings settings = symbolSettings(false, setupReal(dimvar::kFloorElevation));
  for (const CurveNode* element = chain.get(); element != nullptr; element = element->next) {
    if (element->kind == kCurveLine) labelElement(*element, settings);
  }
  deleteSelectedSymbols();
}

}  // namespace trlv
