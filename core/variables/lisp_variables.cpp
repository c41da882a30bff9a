// trlvgetvar and trlvsetvar.
#include "core/variables/lisp_variables.h"

#include <strings.h>

#include <cmath>
#include <string>

#include "core/records/list_records.h"
#include "core/records/setup_by_name.h"
#include "core/variables/variable_lookup.h"
#include "edapi.h"

namespace trlv {
namespace {

// Answers two LISP calls that read or write a drawing setting by name. Both fetch their argument
// list from the host and set nil as the result before checking it, so a rejected call can simply
// return. Reading goes through getSetupVarByName, whose type code picks the output to hand back.
// Writing picks its target by the name's prefix: the library folder list, a scale record, or
// otherwise whatever setSetupVarByName finds under the name.
constexpr std::size_t kLibraryPrefixLength = 5;
constexpr int kInvalidScaleIndex = -1;

void say(const char* message) { acutPrintf("%s", message); }

bool isLibraryFolderName(const char* name) {
  // Five characters decide the match, so "$LIBOPT$" and "$libo" both select the folder list.
  return strncasecmp(name, "$LIBO", kLibraryPrefixLength) == 0;
}

// The text appended to the object library folders unless a folder equal to it (any case)
// is listed already.
void addLibraryFolder(const resbuf* value) {
  if (value->restype != RTSTR) return;
  TRLV_LIBOBJOPT* record = openLibObjOptions();
  if (record == nullptr) return;
  TextList& folders = record->folders();
  const char* folder = value->resval.rstring;
  bool listed = false;
  for (const std::string& held : folders) listed = listed || strcasecmp(held.c_str(), folder) == 0;
  if (!listed) folders.emplace_back(folder);
  record->close();
}

void giveValue(int type, const std::string& text, int integer, double real) {
  switch (type) {
    case kTextValue:
      acedRetStr(text.c_str());
      return;
    case kRealValue:
      acedRetReal(real);
      return;
    case kIntegerValue:
      acedRetInt(integer);
      return;
    default:
      // The negative codes kNoValue and kCannotOpen end here, so a failed lookup gives nil.
      acedRetNil();
  }
}

// The value of a LISP argument as setSetupVarByName takes it: the argument's type is the
// value type, and only the value of that type is read.
void setByName(const char* name, const resbuf* value) {
  // resval is a union, so each member is read only under its own restype; the arguments of the
  // other types get neutral values.
  const char* text = value->restype == RTSTR ? value->resval.rstring : "";
  const int integer = value->restype == RTSHORT ? value->resval.rint : 0;
  const double real = value->restype == RTREAL ? value->resval.rreal : 0.0;
  setSetupVarByName(value->restype, name, text, integer, real);
}

}  // namespace

void lispGetVar() {
  const resbuf* args = acedGetArgs();
  acedRetNil();
  if (args == nullptr) {
    say("\nThe function doesn't have enough parameters:(trlvgetvar <name>) or (trlvgetvar "
        "scale$<sfactor> <0..9>)");
    return;
  }
  if (args->restype != RTSTR) {
    say("\nThe argument must be a string:(trlvgetvar <name>) or (trlvgetvar scale$<sfactor> "
        "<0..9>)");
    return;
  }
  const char* name = args->resval.rstring;
  int k = kInvalidScaleIndex;
  const resbuf* index = args->rbnext;
  // Without a short integer as second argument k stays -1, which accessScaleValue rejects:
  // (trlvgetvar "SCALE$50") ends in the refusal message and nil.
  if (isScaleName(name) && index != nullptr && index->restype == RTSHORT) k = index->resval.rint;
  std::string text;
  int integer = 0;
  double real = 0.0;
  const int type = getSetupVarByName(name, k, text, integer, real);
  giveValue(type, text, integer, real);
}

bool setScaleValueFromLisp(const resbuf* args) {
  int denominator = 0;
  // The name is read as a string unchecked, so the caller must have tested args->restype, as
  // lispSetVar does.
  if (!scaleDenominator(args->resval.rstring, denominator)) return false;
  const resbuf* index = args->rbnext;
  if (index == nullptr || index->restype != RTSHORT) return false;
  const resbuf* value = index->rbnext;
  if (value == nullptr || (value->restype != RTSHORT && value->restype != RTREAL)) return false;
  // A short integer is widened, so 3 is stored as 3.0 and both types share one path.
  double real = value->restype == RTSHORT ? value->resval.rint : value->resval.rreal;
  // The record is saved with the drawing, which no number that is not finite survives.
  return std::isfinite(real) && accessScaleValue(denominator, index->resval.rint, real, true);
}

void lispSetVar() {
  const resbuf* args = acedGetArgs();
  acedRetNil();
  if (args == nullptr || args->rbnext == nullptr) {
    say("\nThe function doesn't have enough parameters:(trlvsetvar <name> <value>) or "
        "(trlvsetvar scale$<sfactor> <0..9> <value>)");
    return;
  }
  if (args->restype != RTSTR) {
    say("\nThe first parameter must be a string:(trlvsetvar <name> <value>) or (trlvsetvar "
        "scale$<sfactor> <0..9> <value>");
    return;
  }
  const char* name = args->resval.rstring;
  if (isLibraryFolderName(name)) {
    addLibraryFolder(args->rbnext);
    return;
  }
  // A scale name stops here even when its write fails; it is not retried as a variable name.
  if (isScaleName(name)) {
    if (!setScaleValueFromLisp(args))
      say("\nScale factor doesn't exist, index or value are invalid:(trlvsetvar "
          "scale$<sfactor> <0..9> <value>)");
    return;
  }
  setByName(name, args->rbnext);
}

}  // namespace trlv
