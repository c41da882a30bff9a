// Setting drawing variables by name.
#include "core/records/setup_by_name.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/commands/command_failure.h"
#include "core/number_text.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {
namespace {

// Assigns a value to a drawing variable found by name, or switches one bit of a shared flag word
// when the name is a flag number. The value's kind is worked out first, then the name is looked
// up, and numbers unfit for a real variable are refused before the setup record is opened. store
// writes what fits, and a remaining mismatch of kinds is reported after the record is closed.
// Refusals go through tellRefusal, which chooses the channel by asker.
constexpr int kFlagWordIndex = 3;
constexpr int kUnitFactorIndex = 5;
constexpr int kFirstFlag = 10001;
constexpr int kLastFlag = 10005;
constexpr int kKeptFlagBits = 127;  // bits from 128 upward are cleared on every flag change

enum class ValueKind { Text, Real, Integer, Unknown };

// Two codes lead to each kind; the rest become Unknown, which store never writes.
ValueKind kindOf(int valueType) {
  switch (valueType) {
    case 1000:
    case 5005:
      return ValueKind::Text;
    case 1040:
    case 5001:
      return ValueKind::Real;
    case 1070:
    case 5003:
      return ValueKind::Integer;
    default:
      return ValueKind::Unknown;
  }
}

const char* kindWord(ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      return "TEXT";
    case ValueKind::Real:
      return "REAL";
    case ValueKind::Integer:
      return "INTEGER";
    case ValueKind::Unknown:
      break;
  }
  return "UNKNOWN";
}

// Uses the same words as kindWord, because the final mismatch test compares the two texts. POINT
// has no counterpart there, so a point variable refuses every kind.
const char* typeWord(std::int16_t code) {
  switch (static_cast<SetupType>(code)) {
    case SetupType::Text:
      return "TEXT";
    case SetupType::Real:
      return "REAL";
    case SetupType::Short:
      return "INTEGER";
    case SetupType::Point:
      return "POINT";
  }
  return "UNKNOWN";
}

std::string formatReal(double value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same double, at most 24 characters, and adds no
  // terminator; result.ptr marks the end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void setFlag(int flagNumber, int integer) {
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) return;
  SetupVariable& flags = setup->entry(kFlagWordIndex);
  int bit = setupFlagBit(flagNumber);
  // Clears the flag's own bit along with the high bits before setting it anew. With 134 stored and
  // flag 10003 (bit 8) switched on, 134 & 127 leaves 6 and the result is 14; an integer of 0 or
  // less would leave 6.
  int kept = flags.shortValue & kKeptFlagBits & ~bit;
  flags.shortValue = static_cast<std::int16_t>(kept | (integer > 0 ? bit : 0));
  setup->close();
}

// Stores the value when its kind fits the variable; answers the kind as counted for the
// message (an integer stored into a real counts as a real).
ValueKind store(SetupVariable& entry, ValueKind kind, const char* text, int integer,
                double real) {
  switch (static_cast<SetupType>(entry.code)) {
    case SetupType::Text:
      if (kind == ValueKind::Text) entry.text = text != nullptr ? text : "";
      return kind;
    case SetupType::Real:
      if (kind == ValueKind::Real) entry.realValue = real;
      if (kind == ValueKind::Integer) {
        // An integer 5 is stored as 5.0 and counted as REAL, so no mismatch is reported.
        entry.realValue = integer;
        return ValueKind::Real;
      }
      return kind;
    case SetupType::Short:
      // A real is not rounded into an integer variable: 2.5 leaves the old value and is reported
      // as a mismatch.
      if (kind == ValueKind::Integer) entry.shortValue = static_cast<std::int16_t>(integer);
      return kind;
    case SetupType::Point:
      break;
  }
  return kind;
}

// A real variable holds a finite number: the drawing could not be saved with another, and
// lengths computed from it would be lost. The unit factor divides lengths and gives the
// tolerance: only a positive one is valid.
bool isValidNumber(int index, double value) {
  // Infinities and NaN fail for every index; zero and negative numbers fail for the unit factor
  // only.
  return std::isfinite(value) && (index != kUnitFactorIndex || value > 0.0);
}

bool refusesValue(int index, ValueKind kind, int integer, double real, const char* name, Asker asker) {
  // The type comes from the static table, so the check needs no open record. Text and unknown
  // kinds pass here and are caught by the later comparison of type words.
  if (setupVariableTable[index].type != SetupType::Real) return false;
  if (kind != ValueKind::Integer && kind != ValueKind::Real) return false;
  double value = kind == ValueKind::Integer ? integer : real;
  if (isValidNumber(index, value)) return false;
  reportInvalidValue(formatReal(value), name, asker);
  return true;
}

}  // namespace

void tellRefusal(const std::string& message, Asker asker) {
  if (asker == Asker::Command) {
    reportCommandFailure(message);
  } else {
    // The message goes in as an argument, not as the format, because a percent sign in a typed
    // name would otherwise be taken as a conversion.
    acutPrintf("%s", message.c_str());
  }
}

void reportUnknownName(const char* name, Asker asker) {
  tellRefusal(std::string("\nDoesn't exist a variable with this name ") + name, asker);
}

void reportInvalidValue(const std::string& shown, const char* name, Asker asker) {
  tellRefusal("\nThis value <" + shown + "> is not a valid value for variable <" + name + ">:", asker);
}

// 0 means not a flag: a null name, text without a number and 10006 all end there, while "10003"
// gives 10003.
int setupFlagNumber(const char* name) {
  std::string_view digits = name != nullptr ? name : "";
  const int number = scanInt(digits).value_or(0);
  return number >= kFirstFlag && number <= kLastFlag ? number : 0;
}

// Flags 10001 to 10005 map to bits 2, 4, 8, 16 and 32. The number must come from that range, since
// a lower one would make the shift count negative.
int setupFlagBit(int flagNumber) { return 2 << (flagNumber - kFirstFlag); }

void setSetupVarByName(int valueType, const char* name, const char* text, int integer,
                       double real, Asker asker) {
  ValueKind kind = kindOf(valueType);
  // The variable table is searched first, so a flag number counts only when no variable has that
  // name.
  int index = findSetupVariable(name);
  if (index < 0) {
    int flag = setupFlagNumber(name);
    if (flag != 0 && kind == ValueKind::Integer)
      setFlag(flag, integer);
    else
      reportUnknownName(name, asker);
    return;
  }
  if (valueType == RTNIL) {
    // No value at all: what LISP reads from a number that no real holds (1e400).
    reportInvalidValue("nil", name, asker);
    return;
  }
  if (refusesValue(index, kind, integer, real, name, asker)) return;
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) return;
  SetupVariable& entry = setup->entry(index);
  // Points to a string literal, so it stays valid after close, unlike entry.
  const char* type = typeWord(entry.code);
  ValueKind counted = store(entry, kind, text, integer, real);
  setup->close();
  if (std::string_view(type) != kindWord(counted))
    tellRefusal(std::string("\nThe variable is o type ") + type + " cannot be assigned to a varable of kind " +
                    kindWord(counted),
                asker);
}

}  // namespace trlv
