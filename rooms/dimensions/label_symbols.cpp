// Generating the room dimension symbols and placing them along the sides of walls.
#include "rooms/dimensions/label_symbols.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "core/geometry/angles.h"
#include "core/geometry/collinear.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/commands/object_routines.h"
#include "objects/parameters/parameters.h"
#include "objects/parameters/system_parameters.h"
#include "rooms/dimensions/dimension_variables.h"
#include "rooms/generated_insert.h"
#include "walls/openings/opening_tags.h"

namespace trlv {
namespace {

constexpr int kLengthParameter = 12040;
constexpr int kDecimalsParameter = 12041;
constexpr int kLinearFactorParameter = 12042;
constexpr const char* kGenerationError = "\nError generating the dimension object: %s";
constexpr const char* kDeletePrompt = "\nSelect dimension simbols to delete:";
constexpr double kAlongSideCos = 0.95;

// The symbol's own data, in the order the regeneration reads it.
resbuf* symbolXdata(const Point3& point, double angle, double length, int decimals, const std::string& name,
                    double floorElevation) {
  return acutBuildList(1001, xdata::kRoomDimension, 1011, &point.x, 1040, angle, 1040, length, 1070, decimals,
                       1000, name.c_str(), 1040, floorElevation, 0);
}

// The engine generates the block at the floor elevation: SQPAV (and the host's ELEVATION with
// it) is the floor's for the placement and set back after.
void generateAtFloor(ObjectContext& context, double floorElevation) {
  const double previous = setupReal(dimvar::kFloorElevation);
  setSetupReal(dimvar::kFloorElevation, floorElevation);
  // Without the file's defaults: the definition's declarations keep the values set here.
  (void)insertParametricObject(context, nullptr, nullptr, false);  // a block or none: blockName says
  setSetupReal(dimvar::kFloorElevation, previous);
}

}  // namespace

std::string symbolDefinitionName(int style) {
  char name[32];
  std::snprintf(name, sizeof name, "key_qd%d", style + 1);
  return name;
}

void insertLabelSymbol(const Point3& point, double angle, double length, int decimals,
                       const std::string& definitionName, double floorElevation) {
  ObjectContextPtr context = createObjectContext(definitionName);
  context->mode = kRoomDimensionMode;
  context->offerModifyReplace = true;  // nothing is asked before the placement
  loadSystemParameters(*context);
  setSystemValue(kLengthParameter, length, context->parameters);
  setSystemValue(kDecimalsParameter, decimals, context->parameters);
  setSystemValue(kLinearFactorParameter, swapRealSysVar("DIMLFAC", 0.0, false), context->parameters);
  context->insertionPoint = point;
  generateAtFloor(*context, floorElevation);
  if (context->blockName.empty()) {
    acutPrintf(kGenerationError, definitionName.c_str());
  } else {
    xdata::registerApplication(xdata::kRoomDimension);
    context->insertionPoint = point;
    (void)writeGeneratedInsert(*context, context->drawLayerLine, angle,
                               symbolXdata(point, angle, length, decimals, definitionName, floorElevation));
  }
  freeObjectContext(std::move(context));
}

namespace {

// One symbol for the piece from..to of the side, unless it is shorter than the tolerance.
void labelPiece(const Point3& from, const Point3& to, double inwardAngle, double textAngle,
                const SymbolSettings& settings) {
  const double length = distance2d(from, to);
  if (length < drawingTolerance) return;
  Point3 at;
  polarPoint(from, inwardAngle, settings.distance, at);
  insertLabelSymbol(at, textAngle, length, settings.decimals, settings.definitionName, settings.floorElevation);
}

// The two points an opening has on the side: a straight-wall opening's jambs' first points;
// a corner's first jamb's first point and second corner point when these lie on the side,
// else the second corner point and the second jamb's first point.
std::optional<std::pair<Point3, Point3>> openingPointsOnSide(const OpeningTag& tag, const Point3& start,
                                                             const Point3& end) {
  if (tag.kind == kOpeningStraight) return std::pair{tag.P3, tag.P4};
  if (tag.kind != kOpeningCorner) return std::nullopt;
  if (collinear3(start, end, tag.P4, drawingTolerance) && collinear3(start, end, tag.P5, drawingTolerance)) {
    return std::pair{tag.P4, tag.P5};
  }
  return std::pair{tag.P5, tag.P6};
}

struct Gap {
  Point3 nearer, farther;
};

// Of the openings whose two points lie on the rest of the side (current..end), the one nearest
// to the side's start.
std::optional<Gap> nextGap(const WallFace& face, const Point3& sideStart, const Point3& current, const Point3& end) {
  std::optional<Gap> best;
  double bestDistance = 0.0;
  for (const OpeningRef* ref = face.openings; ref != nullptr; ref = ref->next) {
    const auto points = openingPointsOnSide(*ref->tag, sideStart, end);
    if (!points || !isPointOnSegment2d(points->first, current, end, drawingTolerance) ||
        !isPointOnSegment2d(points->second, current, end, drawingTolerance)) {
      continue;
    }
    Gap gap;
    nearerPoint(sideStart, points->first, points->second, gap.nearer);
    fartherPoint(sideStart, points->first, points->second, gap.farther);
    const double d = distance2d(sideStart, gap.nearer);
    if (!best || d < bestDistance) {
      best = gap;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

void LabelRoomSide(const WallFace& face, double inwardAngle, const SymbolSettings& settings) {
  const bool turnBack = inwardAngle > piValue / 4.0 && inwardAngle < 5.0 * piValue / 4.0;
  double textAngle = turnBack ? inwardAngle - piValue / 2.0 : inwardAngle + piValue / 2.0;
  if (textAngle >= 2.0 * piValue) textAngle -= 2.0 * piValue;
  // The symbol runs along its text from the side's start: the side starts at the face's end
  // when the face runs against the text. (The cosine's sign decides; its size alone would
  // keep every side parallel to the text in the face's own direction.)
  const bool forward = std::cos(planAngle(face.start, face.end) - textAngle) >= kAlongSideCos;
  const Point3 start = forward ? face.start : face.end;
  const Point3 end = forward ? face.end : face.start;
  Point3 current = start;
  if (!settings.wholeWalls) {
    while (const std::optional<Gap> gap = nextGap(face, start, current, end)) {
      labelPiece(current, gap->nearer, inwardAngle, textAngle, settings);
      current = gap->farther;
    }
  }
  labelPiece(current, end, inwardAngle, textAngle, settings);
}

void deleteSelectedSymbols() {
  acutPrintf(kDeletePrompt);
  const ScopedIntSysVar pickAdd("PICKADD", 1);
  ResbufPtr symbols(acutBuildList(RTDXF0, "INSERT", -3, 1001, xdata::kRoomDimension, 0));
  ads_name selection;
  if (acedSSGet(nullptr, nullptr, nullptr, symbols.get(), selection) != RTNORM) return;
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) != RTNORM) length = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name entity;
    if (acedSSName(selection, i, entity) == RTNORM) acdbEntDel(entity);
  }
  acedSSFree(selection);
}

}  // namespace trlv
