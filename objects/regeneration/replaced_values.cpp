// What a replacing object takes from the one it replaces, and the numbering after an insertion.
#include <numbers>

#include "core/records/setup_record.h"
#include "objects/object_values.h"
#include "objects/parameters/parameter_values.h"
#include "objects/records/drawing_values.h"
#include "objects/records/opening_codes.h"

namespace trlv {
namespace {

constexpr int kWindowVariable = 117;  // SUFFISSOFINES
constexpr int kDoorVariable = 116;    // SUFFISSOPORTA

void takePlacement(ObjectContext& fresh, ObjectContext& old) {
  fresh.only3D = old.only3D;
  fresh.mirrored = old.mirrored;
  fresh.elevation = old.elevation;
  fresh.rotation = old.rotation;
  fresh.normal = old.normal;
  fresh.insertionPoint = old.insertionPoint;
  fresh.scale = old.scale;
  fresh.fixedPointIndex = old.fixedPointIndex;
  fresh.alignment = old.alignment;
  fresh.hostPoints[8] = old.hostPoints[8];
  fresh.handrails = std::move(old.handrails);
  old.handrails.clear();
}

// The old value of the number, when the old context has it.
void copyWhenPresent(ObjectContext& fresh, const ObjectContext& old, int number) {
  if (hasParameter(old, number)) setPlainConstant(fresh, number, parameterValue(old, number));
}

// The next value of the drawing variable, stored back.
int nextVariable(int index) {
  int value = 0;
  getSetupInt(index, value);
  setSetupInt(index, ++value);
  return value;
}

}  // namespace

void inheritReplacedValues(ObjectContext& fresh, ObjectContext& old, const ads_name object) {
  takePlacement(fresh, old);
  const double turn = fresh.rotation / std::numbers::pi;
  setSystemValue(16, turn > 0.24 && turn < 1.24 ? 1.0 : 0.0, fresh.parameters);
  readParaspecValues(fresh, object);
  switch (fresh.objectType) {
    case kStraightWallOpening:
    case kCurvedWall:
    case kWallCorner: {
      // The values go by what the new definition is: a door put in place of a window takes
      // the door's parameters, which the window never had.
      std::string category = parameterText(fresh, 11102);
      if (category.empty()) {
        int code = 0;
        readOpeningCode(object, code, category);
      }
      const int numberParameter = openingNumberParameter(category);
      const bool window = numberParameter == 11100;
      for (int number : {window ? 25 : 11025, window ? 27 : 11027, numberParameter}) {
        copyWhenPresent(fresh, old, number);
      }
      break;
    }
    case kStairCutByRatio:
    case kStairCutByRiser:
      for (int number = 11001; number <= 11003; ++number) copyWhenPresent(fresh, old, number);
      break;
    case kOnSlab:
    case kOnSlabNoHole:
    case kOnSlabWithHole:
      if (hasParameter(old, 30)) {
        copyWhenPresent(fresh, old, 30);
        fresh.rotation += parameterValue(old, 30);
      }
      break;
    case kStairSideHandrail:
    case kStairCornerHandrail:
      readHandrailXdata(fresh, object);
      break;
    default:
      break;
  }
}

void advanceObjectNumbering(ObjectContext& context, bool progressiveLabel) {
  if (!progressiveLabel) {
    const int number = openingNumberParameter(parameterText(context, 11102));
    const int next = nextVariable(number == 11100 ? kWindowVariable : kDoorVariable);
    setPlainConstant(context, number, next);
    return;
  }
  ParameterRecord* label = findParameter(11034, context.parameters);
  if (label == nullptr) return;
  if (label->typeLetter == 'S') {
    label->text = std::string(1, static_cast<char>(nextVariable(setupvar::kProgressiveLetter)));
  } else {
    label->value = nextVariable(setupvar::kProgressiveNumber);
  }
}

}  // namespace trlv
