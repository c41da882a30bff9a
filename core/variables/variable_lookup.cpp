// The lookup of drawing variables, option flags and scale values by name.
#include "core/variables/variable_lookup.h"

#include <strings.h>

#include <cstring>

#include "core/number_text.h"
#include "core/records/scale_table.h"
#include "core/records/setup_by_name.h"
#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {
namespace {

// Resolves a name to a stored value by trying the scale form, then the variable names, then the
// option flags. Each reader opens its record, copies the value into the output of its type and
// closes the record before answering a type code. Scale values have one shared routine for reading
// and writing, which the LISP setter also calls directly.
constexpr int kFlagWordIndex = 3;
constexpr std::size_t kScalePrefixLength = 5;
constexpr std::size_t kDenominatorStart = 6;

bool validScaleIndex(int k) { return k >= 0 && k < PX_FSCALA::kValueCount; }

int variableValue(int index, std::string& text, int& integer, double& real) {
  TRLV_SETUP* setup = openSetup(true);
  if (setup == nullptr) return kCannotOpen;
  const SetupVariable& entry = setup->entry(index);
  int answer = kNoValue;
  switch (static_cast<SetupType>(entry.code)) {
    case SetupType::Text:
      text = entry.text;
      answer = kTextValue;
      break;
    case SetupType::Real:
      real = entry.realValue;
      answer = kRealValue;
      break;
    case SetupType::Short:
      integer = entry.shortValue;
      answer = kIntegerValue;
      break;
    // A point has no output to go into, so the answer stays kNoValue.
    case SetupType::Point:
      break;
  }
  setup->close();
  return answer;
}

int flagValue(int flagNumber, int& integer) {
  TRLV_SETUP* setup = openSetup(true);
  if (setup == nullptr) return kNoValue;
  // The masked bit is reduced to 0 or 1: bit 4 found in a word of 6 gives 1, not 4.
  integer = (setup->entry(kFlagWordIndex).shortValue & setupFlagBit(flagNumber)) != 0 ? 1 : 0;
  setup->close();
  return kIntegerValue;
}

}  // namespace

bool isScaleName(const char* name) {
  return name != nullptr && strncasecmp(name, "SCALE", kScalePrefixLength) == 0;
}

bool scaleDenominator(const char* name, int& denominator) {
  // The length is tested before the pointer moves: "SCALE" has 5 characters, so name + 6 would lie
  // past its terminator. "SCALE$50" passes and leaves "50".
  if (std::strlen(name) <= kDenominatorStart) return false;
  std::string_view digits = name + kDenominatorStart;
  const std::optional<int> read = scanInt(digits);
  denominator = read.value_or(denominator);
  return read.has_value();
}

bool accessScaleValue(int denominator, int k, double& value, bool write) {
  // Checked before opening, so a bad index neither touches nor creates the table.
  if (!validScaleIndex(k)) {
    value = 0.0;
    return false;
  }
  TRLV_FSCALA* table = openScaleTable();
  if (table == nullptr) {
    value = 0.0;
    return false;
  }
  for (PX_FSCALA& record : table->records()) {
    // The first match returns, so a later record with the same denominator is not reached.
    if (record.scale != denominator) continue;
    if (write)
      record.values[k] = value;
    else
      value = record.values[k];
    table->close();
    return true;
  }
  table->close();
  value = 0.0;
  return false;
}

int getSetupVarByName(const char* name, int k, std::string& text, int& integer, double& real, Asker asker) {
  if (isScaleName(name)) {
    int denominator = 0;
    if (scaleDenominator(name, denominator) && accessScaleValue(denominator, k, real, false))
      return kRealValue;
    tellRefusal("\nScale factor doesn't exist or index is invalid: (trlvgetvar scale$<sfactor> <0..9>)", asker);
    return kNoValue;
  }
  // Index 0 is a valid variable, so a miss is negative here, whereas a flag number of 0 means no
  // flag.
  if (int index = findSetupVariable(name); index >= 0)
    return variableValue(index, text, integer, real);
  if (int flag = setupFlagNumber(name); flag != 0) return flagValue(flag, integer);
  reportUnknownName(name, asker);
  return kNoValue;
}

}  // namespace trlv
