// acdbRToS, acdbAngToS, acdbDisToF and acdbAngToF: the unit formats with the drawing's
// current settings for -1.
#include <cstring>

#include "ads/units.h"
#include "docapi.h"

namespace {

// Wraps the formatting and parsing functions as C calls that return RTNORM or RTERROR. Each call
// first replaces a unit or precision of -1 by the drawing's setting. The formatting calls then
// copy their text into the caller's buffer through writeText; the parsing calls check pointers and
// unit range and store the value only on success.
constexpr int kCurrentSetting = -1;

// The integer variable's value; fallback when it cannot be read.
int intVar(const char* name, int fallback) {
  resbuf rb{};
  return acedGetVar(name, &rb) == RTNORM && rb.restype == RTSHORT ? rb.resval.rint : fallback;
}

int resolved(int given, const char* variable) {
  // A variable that cannot be read counts as 0: for an angle that means degrees, but as a linear
  // unit 0 is out of range and acdbDisToF returns RTERROR.
  return given == kCurrentSetting ? intVar(variable, 0) : given;
}

int writeText(const std::optional<std::string>& text, char* str) {
  if (str == nullptr) return RTERROR;
  // The >= keeps one byte for the terminator that memcpy copies along.
  if (!text || text->size() >= static_cast<std::size_t>(kAdsUnitTextSize)) {
    str[0] = '\0';
    return RTERROR;
  }
  std::memcpy(str, text->c_str(), text->size() + 1);
  return RTNORM;
}

}  // namespace

int acdbRToS(ads_real val, int unit, int prec, char* str) {
  unit = resolved(unit, "LUNITS");
  prec = resolved(prec, "LUPREC");
  int dimzin = intVar("DIMZIN", 0);
  std::optional<std::string> text = trlvhost::formatDistance(val, unit, prec, dimzin);
  // A decimal text too long for the buffer gets a second try in scientific form with the same
  // precision.
  if (text && text->size() >= static_cast<std::size_t>(kAdsUnitTextSize)) {
    text = trlvhost::formatDistance(val, trlvhost::kScientific, prec, dimzin);
  }
  return writeText(text, str);
}

int acdbAngToS(ads_real val, int unit, int prec, char* str) {
  unit = resolved(unit, "AUNITS");
  prec = resolved(prec, "AUPREC");
  return writeText(trlvhost::formatAngle(val, unit, prec), str);
}

int acdbDisToF(const char* str, int unit, ads_real* v) {
  unit = resolved(unit, "LUNITS");
  if (str == nullptr || v == nullptr || unit < trlvhost::kScientific || unit > trlvhost::kFractional) {
    return RTERROR;
  }
  // parseDistance takes no unit, so unit is only checked for its range.
  std::optional<double> value = trlvhost::parseDistance(str);
  if (!value) return RTERROR;
  *v = *value;
  return RTNORM;
}

int acdbAngToF(const char* str, int unit, ads_real* v) {
  unit = resolved(unit, "AUNITS");
  if (str == nullptr || v == nullptr || unit < trlvhost::kDegrees || unit > trlvhost::kSurveyor) {
    return RTERROR;
  }
  std::optional<double> value = trlvhost::parseAngle(str, unit);
  if (!value) return RTERROR;
  *v = *value;
  return RTNORM;
}
