// An object's values read back from its block reference and its extended data.
#include "objects/object_values.h"

#include <strings.h>

#include <cmath>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "objects/parameters/parameter_values.h"
#include "objects/parameters/system_parameters.h"
#include "objects/records/opening_codes.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Rebuilds an ObjectContext from a drawn object. loadValuesFromObject leads: it checks the stored
// head, then fills the context from the parameter pairs, the block reference's own groups, the
// layer renames, the flags and the type-dependent groups. The order matters, because later steps
// use the type, scale, rotation and parameters that earlier ones set. The smaller readers also
// stand alone, and they add to or overwrite the context they are given rather than clearing it
// first.
bool isStair(int type) { return type == kStairCutByRatio || type == kStairCutByRiser; }

// The stored type against the one the caller expects (0: any, which it then takes).
bool typeMatches(ParamSetChoice& choice, int stored) {
  if (choice.objectType == 0) {
    choice.objectType = stored;
    return true;
  }
  // For two stair types the caller's type wins: asking for kStairCutByRatio on a stored
  // kStairCutByRiser matches, and the context then gets kStairCutByRatio.
  if (isStair(choice.objectType) && isStair(stored)) stored = choice.objectType;
  return stored == choice.objectType;
}

void readLayerRenames(ObjectContext& context, const ads_name object) {
  context.layerChanges.clear();
  XdataReader reader(object, xdata::kLayerRenames);
  std::string code, name;
  while (reader.text(code) && reader.text(name)) {
    // Each pair goes in front, so the list ends up in the reverse of the stored order: A, B
    // becomes B, A.
    context.layerChanges.insert(context.layerChanges.begin(), {code, name});
  }
}

// The reference stands at the block's origin; the object's place is its fixed point.
void moveToFixedPoint(ObjectContext& context, const StoredObjectHead& head) {
  // The slab rotation is added here by hand because setSlabRotation puts it into context.rotation
  // later, in readTypeValues. Doing that first would count it twice.
  const double angle = context.rotation + (standsOnSlab(context.objectType) ? head.dimensions.x : 0.0);
  const double x = head.fixedPoint.x * context.scale[0];
  const double y = head.fixedPoint.y * context.scale[1];
  // The fixed point is scaled first and then turned: (2, 0) at scale 1 and a quarter turn moves
  // the insertion point by (0, 2).
  context.insertionPoint.x += x * std::cos(angle) - y * std::sin(angle);
  context.insertionPoint.y += x * std::sin(angle) + y * std::cos(angle);
}

// The flags code: 4 the 3D-only mark, 2 the turned object, 1 the turned texts.
void readFlags(ObjectContext& context, const Point3& flags) {
  setSystemValue(11010, flags.z, context.parameters);
  setSystemValue(11011, flags.y, context.parameters);
  // The marks are peeled off from the largest down, with thresholds halfway between whole numbers
  // to absorb rounding in the stored real. A code of 7 sets only3D and leaves 3, sets 5001 and
  // leaves 1, then sets 16. A mark that is absent does not reset its parameter.
  double code = flags.x;
  context.only3D = code > 3.5;
  if (context.only3D) code -= 4.0;
  if (code > 1.5) {
    setSystemValue(5001, 1.0, context.parameters);
    code -= 2.0;
  }
  if (code > 0.5) setSystemValue(16, 1.0, context.parameters);
}

void readOpeningValues(ObjectContext& context, const ads_name object, ParamSetChoice& choice,
                       const Point3& dimensions) {
  int code = 0;
  std::string category;
  readOpeningCode(object, code, category);
  const bool door = hasParameter(context, 11008);
  if (door) {
    // The side is the reverse of 11108: a value below 0.5 gives 1, and 0.5 or more gives 0. In the
    // other branch 11109 is taken as it is.
    choice.value = parameterValue(context, 11108) < 0.5 ? 1.0 : 0.0;
  } else {
    choice.value = parameterValue(context, 11109);
  }
  // The stored y goes to 25 or 11025 and the stored x to 27 or 11027.
  setPlainConstant(context, door ? 11025 : 25, dimensions.y);
  setPlainConstant(context, door ? 11027 : 27, dimensions.x);
  setPlainConstant(context, openingNumberParameter(category), code);
}

void readStairValues(ObjectContext& context, const Point3& dimensions) {
  // All three switches are cleared first because setStairSwitch turns one on without turning the
  // others off.
  for (int number = 11001; number <= 11003; ++number) setPlainConstant(context, number, 0.0);
  setStairSwitch(context, dimensions.x);
  const bool byRatio = context.objectType == kStairCutByRatio;
  // Parameters 4 and 5 swap roles with the type: one is left to the user and the other is
  // constant.
  setParameterKind(context, 5, byRatio ? kConstant : kUserAssigned);
  setParameterKind(context, 4, byRatio ? kUserAssigned : kConstant);
}

void readTypeValues(ObjectContext& context, const ads_name object, ParamSetChoice& choice,
                    const Point3& dimensions) {
  switch (context.objectType) {
    case kStraightWallOpening:
    case kCurvedWall:
    case kWallCorner:
      readOpeningValues(context, object, choice, dimensions);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
      readStairValues(context, dimensions);
      break;
    case kOnSlab:
    case kOnSlabNoHole:
    case kOnSlabWithHole:
      setSlabRotation(context, dimensions.x);
      break;
    case kStairSideHandrail:
    case kStairCornerHandrail:
      readHandrailXdata(context, object);
      break;
    case kOpeningsTableHeader: {
      XdataReader table(object, xdata::kOpeningsTable);
      std::string definition;
      if (table.found() && table.text(definition)) setOpeningsTableParameters(context, definition);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void setSlabRotation(ObjectContext& context, double stored) {
  // This adds to the rotation, so it must run once for each placement read; a second call would
  // turn the object again.
  context.rotation += stored;
  setSystemValue(30, stored, context.parameters);
}

void setStairSwitch(ObjectContext& context, double stored) {
  // The stored x is 0, 1 or 2: which of the three is on; any other turns none on.
  if (stored == 0.0 || stored == 1.0 || stored == 2.0) {  // exact: written as small whole sums
    setPlainConstant(context, 11001 + static_cast<int>(stored), 1.0);
  }
}

void readStoredValues(ObjectContext& context, XdataReader& reader) {
  int number = 0;
  double value = 0.0;
  std::string text;
  bool isText = false;
  while (reader.pair(number, value, text, isText)) {
    // A stored number that the context does not have is passed over, so an object written with
    // other parameters can still be read.
    if (ParameterRecord* record = findParameter(number, context.parameters)) {
      record->value = value;
      record->text = text;
    }
  }
}

void readPlacement(ObjectContext& context, const resbuf* data) {
  auto real = [data](int code, double otherwise) {
    // findGroup takes a list it could change, hence the cast; the data is only read here.
    const resbuf* rb = findGroup(const_cast<resbuf*>(data), code);
    return rb != nullptr ? rb->resval.rreal : otherwise;
  };
  context.rotation = real(50, 0.0);
  // Without group 10 the insertion point and elevation keep their earlier values, while a missing
  // rotation becomes 0 and a missing scale 1.
  if (const resbuf* at = findGroup(const_cast<resbuf*>(data), 10)) {
    context.insertionPoint = {at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]};
    context.elevation = context.insertionPoint.z;
  }
  if (const resbuf* normal = findGroup(const_cast<resbuf*>(data), 210)) {
    context.normal = {normal->resval.rpoint[0], normal->resval.rpoint[1], normal->resval.rpoint[2]};
  }
  // This needs objectType already set, and it keeps the reference's own point, before
  // moveToFixedPoint shifts insertionPoint.
  if (context.objectType == kStraightWallOpening) context.hostPoints[8] = context.insertionPoint;
  context.scale = {real(41, 1.0), real(42, 1.0), real(43, 1.0)};
  context.mirrored = context.scale[0] < 0.0;
}

int loadValuesFromObject(ObjectContext& context, const ads_name object, ParamSetChoice& choice,
                         bool sameFile) {
  XdataReader reader(object, xdata::kParameters);
  StoredObjectHead head;
  // Every refusal comes before the first write to the context, so -1 leaves both the context and
  // the choice unchanged.
  if (!reader.found() || !readObjectHead(reader, head)) return -1;
  if (sameFile && strcasecmp(head.file.c_str(), context.definitionFile.c_str()) != 0) return -1;
  if (!typeMatches(choice, head.type)) return -1;
  context.definitionFile = head.file;
  context.parameterSetName = head.setName;
  context.objectType = context.hostKind = choice.objectType;
  context.fixedPointIndex = head.fixedPointIndex;
  context.alignment = head.alignment;
  // The reader already stands past the head, so what is left of the group is the number and value
  // pairs.
  readStoredValues(context, reader);
  readPlacement(context, reader.entityData());
  readLayerRenames(context, object);
  // Must follow readPlacement, whose rotation, scale and insertion point it uses.
  moveToFixedPoint(context, head);
  readFlags(context, head.flags);
  // The result is ignored on purpose of the flow: an object without this group is still loaded.
  readParaspecValues(context, object);
  // Comes last because an opening looks up parameters that the earlier steps may have set, and a
  // slab object changes the rotation that moveToFixedPoint has already used.
  readTypeValues(context, object, choice, head.dimensions);
  return 1;
}

void readTypeValuePairs(ObjectContext& context, XdataReader& reader, bool keepLightingComputed) {
  int number = 0;
  double value = 0.0;
  std::string text;
  bool isText = false;
  while (reader.pair(number, value, text, isText)) {
    ParameterRecord fields;
    fields.number = number;
    fields.typeLetter = isText ? 'S' : 'R';
    fields.value = value;
    fields.text = text;
    fields.important = 0;
    if (keepLightingComputed && (number == 11015 || number == 11016)) {
      // Their expressions follow the wall the object stands in: they stay computed.
      fields.kind = kComputed;
      // The description is the expression that evaluateComputedParameters works out, so it is
      // carried into the new record; without it there would be nothing to compute.
      if (const ParameterRecord* had = findParameter(number, context.parameters)) {
        fields.description = had->description;
      }
    }
    setParameter(fields, context.parameters);
  }
}

int readParaspecValues(ObjectContext& context, const ads_name object) {
  XdataReader reader(object, xdata::kTypeValues);
  if (!reader.found()) return -1;
  readTypeValuePairs(context, reader, true);
  return 1;
}

int readHandrailXdata(ObjectContext& context, const ads_name object) {
  XdataReader reader(object, xdata::kHandrailValues);
  double r[6] = {};
  if (!reader.found()) return 0;
  for (double& value : r) reader.real(value);  // a short group leaves its values at 0
  HandrailData data;
  // The order differs from the stored one: r[3] moves to sixth place, after r[4] and r[5], and
  // r[5] is reduced to a 0 or 1 switch. A stored r[5] of 0 gives 0.
  data.values = {r[0], r[1], r[2], r[4], r[5] >= drawingTolerance ? 1.0 : 0.0, r[3],
                 context.rotation};
  data.points = {context.insertionPoint, Point3{}, Point3{}, Point3{}};
  // Replaces whatever handrails the context held with this single record.
  context.handrails.assign(1, data);
  return 1;
}

}  // namespace trlv
