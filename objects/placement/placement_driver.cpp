// The placement driver's cycle: host, jig, position values, sections, block, insertion and
// the host's update, repeated while the definition asks for copies.
#include "objects/placement/placement_driver.h"

#include <strings.h>

#include <cmath>
#include <numbers>
#include <string>

#include "adsgeom.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "edapi.h"
#include "objects/definitions/definition_sections.h"
#include "objects/draw/draw_block.h"
#include "objects/expressions/expressions.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/object_insert.h"
#include "objects/object_values.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/host_updates.h"
#include "objects/placement/placement_jigs.h"
#include "objects/placement/placement_jigs_walls.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/records/layer_codes.h"
#include "objects/records/unique_code.h"

namespace trlv {
namespace {

// Runs an object from host pick to inserted block, once per cycle. Pick, jig, fitting and section
// readers hand their results to each other through the shared context, above all its parameter
// list, position and host entities. The order matters: computed parameters are evaluated again
// after each stage that can change their inputs, and the block is generated when position and host
// values are final. An object that keeps its position skips the jig and is put back from its
// stored fixed point. Each step reports failure upward, and a failed cycle ends the series.
constexpr int kOpeningSnapOffIndex = 215;    // OSINSAPERTURE
constexpr int kAskLabelRotationIndex = 297;  // SETOPZRUOTAETI
constexpr double kProjectionDistance = 100.0;
constexpr std::size_t kLayerLineChars = 258;
constexpr const char* kPlaceholderLayer = "PLACEHOLDER";
constexpr const char* kProgressiveLabelPrompt =
    "\nSpecify the insertion point of the progressive label:";

// One call's fixed inputs and the state that runs from one cycle to the next.
struct Placement {
  ObjectContext& context;
  const PXR_LAYERC& catalogue;
  // Null when the user is to pick the wall; otherwise the wall line is taken from this point and
  // the distance jig is skipped.
  const Point3* given;
  double unitFactor;
  bool cutWalls;
  // Zero in the first cycle. The pickers receive it, and an empty answer changes meaning with it:
  // the first cycle falls back to another placement, a later one ends the series.
  int cycle = 0;
};

bool evaluate(Placement& p) {
  return evaluateComputedParameters(p.context.parameters, p.unitFactor, nullptr) == 1;
}

// A section reader's result: false, after the section's error, when it reported -1.
bool sectionRead(int result, const char* tag) {
  if (result != -1) return true;
  printSectionError(tag);
  return false;
}

bool isOneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

int pickHost(Placement& p) {
  ObjectContext& c = p.context;
  switch (c.objectType) {
    case kStraightWallOpening:
      c.hostKind = kStraightWallOpening;
      return p.given != nullptr ? useGivenWallLine(c, *p.given) : pickWallInsideLine(c, p.cycle);
    case kCurvedWall:
    case kCurvedWallOther:
      return pickWallInsideArc(c, p.cycle);
    case kWallCorner:
      return pickWallCorner(c, p.cycle);
    case kOnSlab:
    case kOnSlabNoHole:
    case kOnSlabWithHole:
      return pickSlab(c, p.cycle);
    case kStairSideHandrail:
      return pickStairSide(c, p.cycle);
    case kStairCornerHandrail:
      return pickStairCorner(c, p.cycle);
    case kAccessoryPoint:
      return pickAccessoryPoint(c, p.cycle);
    default:
      return 1;
  }
}

// What the pick's outcome changes; the driver's result when the cycle ends here, 0 when it
// goes on.
int applyPickOutcome(Placement& p, int outcome, const ads_name keptHost, const ads_name keptOther) {
  ObjectContext& c = p.context;
  // Read before objectType can turn into kFreePoint below, so the restore tests further down still
  // see the type the pick was made for.
  const int type = c.objectType;
  const bool inserting = c.mode == kInsertMode;
  if (outcome == kPickedReplace) return kPickedReplace;
  // An empty answer after at least one cycle is the normal end of a series. The 1 returned here
  // becomes 0 in runCycle and success in the driver.
  if (inserting && p.cycle > 0 && outcome == 0) {
    c.repeat = false;
    return 1;
  }
  // With no wall picked, a new opening is placed as a free object, changing both its type and its
  // host kind. An accessory point keeps its type and changes just the host kind.
  if (inserting && p.cycle == 0 && outcome == 0) {
    if (type == kStraightWallOpening) c.objectType = c.hostKind = kFreePoint;
    if (type == kAccessoryPoint) c.hostKind = kFreePoint;
  }
  // Outside insertion an empty answer means the object stays where it is; runCycle then skips the
  // jig and works from the stored position.
  if (!inserting && outcome == 0) c.keepPosition = true;
  if (outcome <= 0) {
    // These types work with two host entities, so both must come back together. A new opening in a
    // straight wall is left out and keeps what the pick left in the context.
    const bool both = isOneOf(type, {kCurvedWall, kCurvedWallOther, kWallCorner}) ||
                      (type == kStraightWallOpening && !inserting);
    if (both || isOneOf(type, {kOnSlab, kOnSlabNoHole, kOnSlabWithHole, kStairSideHandrail,
                               kStairCornerHandrail})) {
      copyEntity(c.hostEntity, keptHost);
    }
    if (both) copyEntity(c.otherHostEntity, keptOther);
  }
  if (type == kStraightWallOpening && c.mode == kWallEditMode) c.keepPosition = true;
  return outcome < 0 ? -1 : 0;
}

// Around the wall jigs: ELEVATION at the object's, object snap off when the drawing asks.
int runWallJig(Placement& p, bool straight) {
  ObjectContext& c = p.context;
  const double oldElevation = straight ? swapRealSysVar("ELEVATION", c.elevation, true) : 0.0;
  const bool snapOff = setupNumber(kOpeningSnapOffIndex) != 0;
  const int oldSnap = snapOff ? swapIntSysVar("OSMODE", 0) : 0;
  int result = 1;
  if (!straight) {
    result = jigArcAngle(c, c.elevation, p.unitFactor);
  } else if (p.given == nullptr) {
    result = jigWallDistance(c, c.elevation, p.unitFactor);
  }
  // The system variables are put back before the result is looked at, so a cancelled jig leaves
  // the user's settings as they were.
  if (snapOff) swapIntSysVar("OSMODE", oldSnap);
  if (straight) swapRealSysVar("ELEVATION", oldElevation, true);
  return result < 0 ? -1 : 1;
}

// The jig of the host kind: 1 placed, -1 or 1000 to return.
int runJig(Placement& p) {
  ObjectContext& c = p.context;
  const int kind = c.hostKind;
  if (isOneOf(kind, {kFreePoint, kStairCutByRatio, kStairCutByRiser, kPillar, kOnSlab, kSeparator,
                     40, 41, 42, 43, 44, 45, kOnSlabNoHole, kOnSlabWithHole, 49})) {
    const int result = jigInsertionPoint(c, p.unitFactor);
    if (result == kPickedReplace) return kPickedReplace;
    if (result < 0) return -1;
    // The elevation taken by the jig is dropped for slab objects; for slab hosts, slabHeight later
    // works out the height at the chosen point and stores it in parameter 23.
    if (isOneOf(c.objectType, {kOnSlab, kOnSlabNoHole, kOnSlabWithHole})) c.elevation = 0.0;
    return 1;
  }
  switch (kind) {
    case kStraightWallOpening:
      return runWallJig(p, true);
    case kCurvedWall:
      return runWallJig(p, false);
    case kLabel:
    case kOpeningsTableHeader:
      // jigRotation gives 0 when Enter accepts the base point, which counts as placed here; just a
      // negative result stops the cycle.
      return jigRotation(c, setupNumber(kAskLabelRotationIndex) > 0) < 0 ? -1 : 1;
    case kPointObject:
      c.rotation = 0.0;
      c.insertionPoint = {};
      return 1;
    case kProgressiveLabel:
      // Without a base point jigRotation treats Enter as a cancel, so this label goes in only
      // where the user gave a point.
      c.hasBasePoint = false;
      c.auxText = kProgressiveLabelPrompt;
      return jigRotation(c, false) <= 0 ? -1 : 1;
    default:
      return 1;
  }
}

// The kept position of the fixed point turned back into the block's insertion point, and an
// opening of a straight wall projected onto the inside wall line.
bool replaceOnPreviousPosition(ObjectContext& c) {
  if (!sectionRead(parseFixpSection(c, false), "FIXP")) return false;
  Point3 f;
  int kind = 0;
  currentFixedPoint(c, f, kind);
  const double r = c.rotation;
  // On entry insertionPoint holds the fixed point's position, so the fixed point's offset, turned
  // by the rotation, is taken off. With offset (10, 5), a rotation of 90 degrees and position
  // (100, 50), the insertion point becomes (105, 40).
  c.insertionPoint.x -= std::cos(r) * f.x - std::sin(r) * f.y;
  c.insertionPoint.y -= std::sin(r) * f.x + std::cos(r) * f.y;
  if (c.objectType != kStraightWallOpening || c.only3D) return true;
  Point3 across;
  // This only makes a second point at right angles to the wall. The 0 passed to acdbInters lets
  // both lines extend without limit, so the distance of 100 does not restrict how far away the
  // wall line may be. If they do not meet, the point stays as computed.
  acutPolar(&c.insertionPoint.x, r + std::numbers::pi / 2, kProjectionDistance, &across.x);
  Point3 onLine;
  if (acdbInters(&across.x, &c.insertionPoint.x, &c.hostPoints[4].x, &c.hostPoints[5].x, 0,
                 &onLine.x) == RTNORM) {
    c.insertionPoint = onLine;
  }
  c.hostPoints[8] = c.insertionPoint;
  return true;
}

void positionValue(int number, double value, ParameterList& list) {
  ParameterRecord fields;
  fields.number = number;
  fields.important = 0;
  fields.typeLetter = 'R';
  fields.value = value;
  setParameter(fields, list);
}

void writePositionValues(ObjectContext& c) {
  if (hasEntity(c.hostEntity)) {
    ResbufPtr data(acdbEntGet(c.hostEntity));
    // Parameter 11030 is set just when the host has a layer group; otherwise the list keeps
    // whatever value it had.
    if (const resbuf* layer = data ? findGroup(data.get(), 8) : nullptr) {
      ParameterRecord fields;
      fields.number = 11030;
      fields.important = 0;
      fields.typeLetter = 'S';
      fields.text = layer->resval.rstring;
      setParameter(fields, c.parameters);
    }
  }
  positionValue(10025, c.insertionPoint.x, c.parameters);
  positionValue(10026, c.insertionPoint.y, c.parameters);
  Point3 f;
  int kind = 0;
  currentFixedPoint(c, f, kind);
  positionValue(10007, f.x, c.parameters);
  positionValue(10008, f.y, c.parameters);
  positionValue(30, c.rotation, c.parameters);
  const double r = c.rotation;
  // The flag is 1 strictly between 0.74 and 1.74 pi, about 133.2 to 313.2 degrees: 180 degrees
  // gives 1, while 0 and 315 degrees give 0.
  positionValue(5001, r > 0.74 * std::numbers::pi && r < 1.74 * std::numbers::pi ? 1.0 : 0.0,
                c.parameters);
}

// Parameter 23 becomes the slab plane's height at the insertion point.
void slabHeight(ObjectContext& c) {
  double v[4] = {};
  std::string text;
  for (int i = 0; i < 4; ++i) getParameterValue(20 + i, v[i], text, c.parameters);
  ParameterRecord fields;
  fields.number = 23;
  fields.typeLetter = 'R';
  // Parameter 23 is read as the plane's constant term and then overwritten by the result. With 20
  // = 0.1, 21 = 0, 23 = 300 and x = 500 it becomes 350; a second run on the same list at that
  // point would give 400.
  fields.value = v[0] * c.insertionPoint.x + v[1] * c.insertionPoint.y + v[3];
  setParameter(fields, c.parameters);
}

// The fitting that follows the jig. A fitting that failed ends the cycle: the object would
// otherwise be made without its host's values.
bool fitToHost(Placement& p) {
  ObjectContext& c = p.context;
  switch (c.hostKind) {
    case kStraightWallOpening:
      // The two wall fittings report failure differently: a negative result here, zero from
      // fitCurvedWall. Keep the comparisons apart when changing either.
      return findOtherWallSide(c, p.given) >= 0;
    case kCurvedWall:
    case kCurvedWallOther:
      return fitCurvedWall(c) != 0;
    case kStairCutByRatio:
    case kStairCutByRiser:
      computeStairValues(c);
      return true;
    case kOnSlab:
    case kOnSlabWithHole:
      slabHeight(c);
      c.rotation = 0.0;
      return true;
    case kOnSlabNoHole:
      // With the position kept, parameter 23 is left alone, so the slope is not added to it again.
      if (!c.keepPosition) slabHeight(c);
      c.rotation = 0.0;
      return true;
    case kStairSideHandrail:
    case kStairCornerHandrail:
      if (applyDchandrailSection(c) != 0) return true;
      printSectionError("DCHANDRAIL");
      return false;
    default:
      return true;
  }
}

bool readRemainingSections(ObjectContext& c) {
  // The chain stops at the first section that reports -1, after printing that section's error, so
  // later sections are not read.
  if (!sectionRead(parseIslandhSection(c), "ISLANDH") || !sectionRead(parseComSection(c), "COMP") ||
      !sectionRead(parseTabelleSection(c), "TABELLE") || !sectionRead(parseCutSections(c), "TAG") ||
      !sectionRead(parsePoligSection(c), "POLIG") ||
      !sectionRead(parsePoligdedSection(c), "POLIGDED") ||
      !sectionRead(parseSt3dplaneSection(c), "ST3DPLANE")) {
    return false;
  }
  // Handrails on stairs get their values from DCHANDRAIL in fitToHost, so CORRIMANO is not read
  // for them.
  if (c.objectType == kStairSideHandrail || c.objectType == kStairCornerHandrail) return true;
  return sectionRead(parseDchandstairSection(c), "CORRIMANO");
}

bool uniqueCodeFree(const ObjectContext& c) {
  if (c.mode == kOpeningLabelMode) return true;
  // Parameter 14 holds the code. A missing or empty one is not checked, so objects without a code
  // can be placed repeatedly.
  const ParameterRecord* code = findParameter(14, c.parameters);
  if (code == nullptr || code->text.empty() || !checkUniqueCode(code->text)) return true;
  acutPrintf("\nObject with unique code >%s< already exist", code->text.c_str());
  return false;
}

// The DRAW section's layer line, then the block. False after the section's error.
bool generateBlock(Placement& p) {
  ObjectContext& c = p.context;
  // The section must be found first, because the next line read is taken as its layer line.
  // generateDrawBlock relies on that line having been consumed and on drawLayerLine being set.
  if (c.lines == nullptr || findSection("DRAW", *c.lines, true) != 1) {
    printSectionError("DRAW");
    return false;
  }
  std::string layer;
  readDefinitionLine(layer, kLayerLineChars, *c.lines, false);
  // The placeholder, in upper or lower case, is passed on as it stands; any other text goes
  // through the layer code, which also receives the elevation.
  if (strcasecmp(layer.c_str(), kPlaceholderLayer) != 0) {
    resolveLayerCode(false, layer, &c, p.catalogue, c.elevationGiven, c.elevation);
  }
  c.drawLayerLine = layer;
  const int generated = generateDrawBlock(c, p.catalogue);
  if (generated >= 0) return true;
  acutPrintf("\n%s, %d: DRAW", kSectionError, generated);
  return false;
}

// The new block reference into the drawing and its host updated: false when the insertion
// was refused, and then nothing else is done to the drawing.
bool insertAndUpdateHost(Placement& p) {
  ObjectContext& c = p.context;
  if (writeObjectInsert(c) < 0) return false;
  // The layers are set up after the insertion succeeded, and the list is emptied so that the next
  // cycle does not handle them again.
  setupLayers(c.layerRecords);
  c.layerRecords.clear();
  ads_name made;
  // The last entity in the drawing is taken to be the new reference, so nothing may be added
  // between the insertion and this call. If there is none, the host update and numbering are
  // skipped and the cycle still counts as done.
  if (acdbEntLast(made) != RTNORM) return true;
  cutHostAtObject(c, made, p.cutWalls);
  // Numbering moves on just for new objects; editing an existing one must not use up a number.
  if (c.mode != kInsertMode) return true;
  if (isOneOf(c.hostKind, {kStraightWallOpening, kCurvedWall, kWallCorner})) {
    advanceObjectNumbering(c, false);
  } else if (c.hostKind == kProgressiveLabel) {
    advanceObjectNumbering(c, true);
  }
  return true;
}

// Steps from the pick to the block's insertion: 1 done, 0 the series ended normally, -1 or
// 1000 to return.
int runCycle(Placement& p) {
  ObjectContext& c = p.context;
  if (!c.keepPosition) {
    ads_name keptHost, keptOther;
    // Copies are taken because the pickers work on the context's own entities, and a failed or
    // empty pick has to give the old ones back.
    copyEntity(keptHost, c.hostEntity);
    copyEntity(keptOther, c.otherHostEntity);
    const int outcome = pickHost(p);
    const int ended = applyPickOutcome(p, outcome, keptHost, keptOther);
    if (ended == 1) return 0;
    if (ended != 0) return ended;
    // The pick can change parameters that others are computed from, so they are evaluated before
    // FIXP and DRAG are read for the jig's preview.
    if (!evaluate(p)) return -1;
    if (!sectionRead(parseFixpSection(c, false), "FIXP") ||
        !sectionRead(parseDragSection(c), "DRAG")) {
      return -1;
    }
    if (c.mode == kInsertMode || outcome != 0) {
      const int placed = runJig(p);
      if (placed != 1) return placed;
    }
  }
  // Evaluated again because the user may have modified parameters in the jig, and because a kept
  // position arrives here without the earlier evaluation.
  if (!evaluate(p)) return -1;
  if (c.keepPosition && !replaceOnPreviousPosition(c)) return -1;
  writePositionValues(c);
  // The second evaluation brings in the values fitToHost has just written, before the remaining
  // sections use them.
  if (!fitToHost(p) || !evaluate(p) || !readRemainingSections(c)) return -1;
  // Emptied before generation so that a repeated cycle does not carry the previous block's
  // attributes and hatches into the new one.
  c.attributes.clear();
  c.hatches.clear();
  if (!uniqueCodeFree(c) || !generateBlock(p)) return -1;
  // The block exists at this point but is not inserted. The caller gets the same -1 as for an
  // error and must look at the context's block name to tell them apart.
  if (c.objectType == kBlockOnly || c.objectType == kLabel) return -1;
  return insertAndUpdateHost(p) ? 1 : -1;
}

}  // namespace

int placeParametricObject(ObjectContext& context, const PXR_LAYERC& catalogue,
                          const Point3* given) {
  // The unit factor and the cutting setting are read once, so all copies of a series are made
  // under the same values.
  Placement p{context, catalogue, given, setupNumber(setupvar::kUnitFactor),
              wallsCutAutomatically()};
  for (;; ++p.cycle) {
    const int result = runCycle(p);
    // A 0 from runCycle is the user's normal end of the series and is reported as success; -1 and
    // 1000 pass through unchanged.
    if (result == 0) return 1;
    if (result != 1) return result;
    if (!context.repeat) return 1;
  }
}

}  // namespace trlv
