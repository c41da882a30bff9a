// The groups that say what an object is: the slab hole it cuts, its definition, set, type,
// placement and user-assigned values, and the type-dependent values regeneration puts back.
#include <vector>

#include "core/geometry/xdata_names.h"
#include "objects/fixed_points/fixed_points.h"
#include "objects/object_insert.h"
#include "objects/records/xdata_items.h"

namespace trlv {
namespace {

Point3 dimensionsPoint(const ObjectContext& context) {
  auto p = [&context](int number) { return parameterValue(context, number); };
  switch (context.objectType) {
    case kStraightWallOpening:
    case kCurvedWall: {
      const bool door = hasParameter(context, 11008);
      const double z = p(context.objectType == kStraightWallOpening ? 8 : 13);
      return door ? Point3{p(11027), p(11025), z} : Point3{p(27), p(25), z};
    }
    case kStairCutByRatio:
    case kStairCutByRiser:
      return {p(11002) + 2.0 * p(11003), 0.0, 0.0};
    case kWallCorner:
      return {p(27), p(25), 0.0};
    case kOnSlab:
    case kOnSlabNoHole:
    case kOnSlabWithHole:
      return {p(30), 0.0, 0.0};
    default:
      return {};
  }
}

Point3 flagsPoint(const ObjectContext& context) {
  const double x = 2.0 * parameterValue(context, 5001) + parameterValue(context, 16) +
                   (context.only3D ? 4.0 : 0.0);
  return {x, parameterValue(context, 11011), parameterValue(context, 11010)};
}

// The current fixed point in the definition's coordinates: the FIXP points were read already
// multiplied by the scale, and storing them scaled once more would move an object of scale 2
// on every later modify.
Point3 storedFixedPoint(const ObjectContext& context) {
  Point3 point;
  int kind = 0;
  currentFixedPoint(context, point, kind);
  double* axes[3] = {&point.x, &point.y, &point.z};
  for (int i = 0; i < 3; ++i) {
    if (context.scale[i] != 0.0) *axes[i] /= context.scale[i];  // exact: 0 only when unset
  }
  return point;
}

// The type-dependent parameters of the PARASPEC group; a negative number is written as text.
struct TypeValues {
  std::vector<int> types;
  std::vector<int> numbers;
};

const std::vector<TypeValues>& typeValueTable() {
  static const std::vector<TypeValues> table = {
      {{11}, {18, 11109, 11108}},
      {{12}, {13, 12, 11, 10, 11109, 11108}},
      {{16}, {13, 12, 11, 10, 11109, 11108, 20}},
      {{18}, {1, 23, 22, 21, 20}},
      {{19, 47}, {24, 23, 22, 21, 20}},
      {{48}, {24, 23, 22, 21, 20, 11015, 11016}},
      {{49}, {34}},
      {{40}, {-21, 40}},
      {{42}, {-21, 39}},
      {{41, 43, 44}, {-21}},
  };
  return table;
}

const std::vector<int>* typeValueNumbers(int objectType) {
  for (const TypeValues& row : typeValueTable()) {
    for (int type : row.types) {
      if (type == objectType) return &row.numbers;
    }
  }
  return nullptr;
}

}  // namespace

resbuf* buildHolePolygonXdata(const ObjectContext& context, resbuf* rest) {
  XdataItems group(xdata::kSlabHole);
  const bool cutsSlab = context.objectType == kOnSlab || context.objectType == kOnSlabWithHole;
  group.truncated(cutsSlab ? parameterValue(context, 31) : 0.0);
  addPlacedPoints(group, worldPlacement(context), context.holePolygon.get(), true);
  return group.before(rest);
}

resbuf* buildParametersXdata(const ObjectContext& context, resbuf* rest) {
  XdataItems group(xdata::kParameters);
  group.text(context.definitionFile);
  group.text(context.parameterSetName);
  group.integer(context.objectType);
  group.integer(context.fixedPointIndex);
  group.point(storedFixedPoint(context));
  group.integer(context.alignment);
  group.point(dimensionsPoint(context));
  group.point(flagsPoint(context));
  for (auto it = context.parameters.rbegin(); it != context.parameters.rend(); ++it) {
    if (it->kind == kUserAssigned) group.parameterPair(it->number, it->typeLetter, it->value, it->text);
  }
  return group.before(rest);
}

resbuf* buildTypeValuesXdata(const ObjectContext& context, resbuf* rest) {
  XdataItems group(xdata::kTypeValues);
  if (const std::vector<int>* numbers = typeValueNumbers(context.objectType)) {
    for (int number : *numbers) {
      const int n = number < 0 ? -number : number;
      group.parameterPair(n, number < 0 ? 'S' : 'R', parameterValue(context, n),
                          parameterText(context, n));
    }
  }
  for (int number = 10005; number >= 10001; --number) {
    group.parameterPair(number, 'R', parameterValue(context, number), "");
  }
  for (int number : {11030, 11036, 11035}) {
    group.parameterPair(number, 'S', 0.0, parameterText(context, number));
  }
  return group.before(rest);
}

}  // namespace trlv
