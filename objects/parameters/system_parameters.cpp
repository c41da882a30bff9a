// The reserved system values of an object context.
#include "objects/parameters/system_parameters.h"

#include <cmath>
#include <ctime>

#include "core/geometry/sysvar_helpers.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Where a system value comes from.
enum class Source { HostText, Today, SetupText, SetupNumber, Constant, ScaleValue, SectionBit };

// One row of the tables below: source decides whether setValue reads text, argument or neither.
struct SystemValue {
  int number;
  Source source;
  const char* text;  // the host variable of HostText, the text of a text constant
  double argument;           // the drawing variable, the scale value, the constant or the bit
};

constexpr int kDimensionDigits = 25;  // SALLINTXTQ: decimals in its units, a choice in its tens

// In the order they are set.
constexpr SystemValue kSystemValues[] = {
    {11031, Source::HostText, "DWGNAME", 0},
    {11033, Source::HostText, "DWGPREFIX", 0},
    {11032, Source::Today, nullptr, 0},
    {2, Source::SetupText, nullptr, 111},
    {7, Source::SetupNumber, nullptr, 5},
    {9, Source::Constant, nullptr, 0},      // set below from SALLINTXTQ
    {11009, Source::Constant, nullptr, 0},  // set below from SALLINTXTQ
    {15, Source::Constant, nullptr, 0},     // pi, set below
    {28, Source::Constant, nullptr, 0},
    {16, Source::Constant, nullptr, 0},
    {30, Source::Constant, nullptr, 0},
    {5001, Source::Constant, nullptr, 0},
    {17, Source::ScaleValue, nullptr, 1},
    {32, Source::SetupNumber, nullptr, 20},
    {10000, Source::SetupNumber, nullptr, 95},
    {10001, Source::SectionBit, nullptr, 2},
    {10002, Source::SectionBit, nullptr, 4},
    {10003, Source::SectionBit, nullptr, 8},
    {10004, Source::SectionBit, nullptr, 16},
    {10005, Source::SectionBit, nullptr, 64},
    {11010, Source::SetupNumber, nullptr, 18},
    {11011, Source::SetupNumber, nullptr, 17},
    {25, Source::SetupNumber, nullptr, 22},
    {11025, Source::SetupNumber, nullptr, 24},
    {27, Source::SetupNumber, nullptr, 21},
    {11027, Source::SetupNumber, nullptr, 23},
    {26, Source::ScaleValue, nullptr, 3},
    {11026, Source::ScaleValue, nullptr, 2},
    {11030, Source::Constant, "0", 0},
    {11028, Source::SetupNumber, nullptr, 178},
    {11100, Source::SetupNumber, nullptr, 117},
    {11101, Source::SetupNumber, nullptr, 116},
    {11108, Source::SetupNumber, nullptr, 294},
    {11109, Source::SetupNumber, nullptr, 295},
    {11035, Source::SetupText, nullptr, 0},  // the floor elevation as text, set below
};

// These rows use the same sources as the table above but are set only through
// setOpeningsTableParameters.
constexpr SystemValue kOpeningsTableValues[] = {
    {45, Source::SetupNumber, nullptr, 16},
    {47, Source::SetupNumber, nullptr, 13},
    {48, Source::ScaleValue, nullptr, 4},
    {49, Source::SetupText, nullptr, 113},
    {50, Source::SetupText, nullptr, 114},
};

std::string hostText(const char* variable) {
  std::string text;
  swapStringSysVar(variable, "", text);
  return text;
}

std::string today() {
  std::time_t now = std::time(nullptr);
  char text[16] = "";
  // Day, month and four-digit year need ten characters and a terminator, which fit the 16 bytes.
  // std::localtime returns a shared static buffer, so its result is used at once and not kept.
  std::strftime(text, sizeof text, "%d/%m/%Y", std::localtime(&now));
  return text;
}

// The value of the entries the table cannot describe by its source alone.
double computedValue(int number) {
  // One setup number carries two values: 23 gives 23 % 10 = 3 for parameter 9 and 23 / 10 = 2 for
  // 11009, while a plain 3 gives 3 and 0.
  int digits = static_cast<int>(setupNumber(kDimensionDigits));
  if (number == 9) return digits % 10;
  if (number == 11009) return digits / 10;
  if (number == 15) return std::acos(-1.0);
  // Reached by the remaining constants without a text: 28, 16, 30 and 5001 are set to 0.
  return 0.0;
}

void setValue(const SystemValue& entry, ParameterList& list) {
  // Serves as an index for the setup and scale sources and as a bit mask for SectionBit; the other
  // sources do not use it.
  int index = static_cast<int>(entry.argument);
  switch (entry.source) {
    case Source::HostText:
      setSystemText(entry.number, hostText(entry.text), list);
      return;
    case Source::Today:
      setSystemText(entry.number, today(), list);
      return;
    case Source::SetupText:
      // For 11035 the argument in the table is not read. The floor elevation is stored as a
      // number, so it is formatted here to give a type S parameter like the other setup texts.
      setSystemText(entry.number,
                    entry.number == 11035 ? formatRealTrim(setupNumber(kFloorElevationIndex))
                                          : setupText(index),
                    list);
      return;
    case Source::SetupNumber:
      setSystemValue(entry.number, setupNumber(index), list);
      return;
    case Source::ScaleValue:
      setSystemValue(entry.number, getScaleValue(index), list);
      return;
    case Source::SectionBit: {
      int flags = static_cast<int>(setupNumber(setupvar::kSectionFlags));
      // Gives exactly 1 or 0 whatever the bit's weight. Flags of 20, which is 16 + 4, set 10002
      // and 10004 to 1 and leave 10001, 10003 and 10005 at 0.
      setSystemValue(entry.number, (flags & index) != 0 ? 1.0 : 0.0, list);
      return;
    }
    case Source::Constant:
      // The text pointer chooses the type: 11030 has "0" and becomes a type S text, while a null
      // text leads to a type R number.
      if (entry.text != nullptr) {
        setSystemText(entry.number, entry.text, list);
      } else {
        setSystemValue(entry.number, computedValue(entry.number), list);
      }
      return;
  }
}

}  // namespace

// Walks the table and sets each number through setParameter, so a second call refreshes the
// records in place instead of adding more. The table order therefore matters only for where new
// records are appended. A record that already has one of these numbers becomes a constant,
// whatever kind it had. The rows 11108 and 11109 supply what positionValue reads for the dialogs.
void loadSystemParameters(ObjectContext& context) {
  for (const SystemValue& entry : kSystemValues) setValue(entry, context.parameters);
}

void setOpeningsTableParameters(ObjectContext& context, const std::string& tableDefinition) {
  // The definition name comes from the caller and is set apart from the table, whose rows all draw
  // on setup or scale values. Calling again with another name overwrites 41 in place.
  setSystemText(41, tableDefinition, context.parameters);
  for (const SystemValue& entry : kOpeningsTableValues) setValue(entry, context.parameters);
}

}  // namespace trlv
