// System-variable swaps over acedGetVar and acedSetVar, and the host ELEVATION that the
// drawing records keep in step with the current floor.
#include "core/geometry/sysvar_helpers.h"

#include <cstdlib>

#include "adsapi.h"
#include "core/records/host_calls.h"
#include "docapi.h"

namespace trlv {
namespace {

bool isPointType(int type) { return type == RTPOINT || type == RT3DPOINT; }

}  // namespace

int swapIntSysVar(const char* name, int newValue) {
  resbuf value{};
  int old = 0;
  if (acedGetVar(name, &value) == RTNORM) {
    if (value.restype == RTSHORT) old = value.resval.rint;
    if (value.restype == RTLONG) old = value.resval.rlong;
    if (value.restype == RTSTR) std::free(value.resval.rstring);
  }
  if (newValue >= 0) {
    resbuf set{};
    set.restype = RTSHORT;
    set.resval.rint = static_cast<short>(newValue);
    // A refused value leaves the variable as it was, which is all a caller could do about it.
    (void)acedSetVar(name, &set);
  }
  return old;
}

double swapRealSysVar(const char* name, double newValue, bool set) {
  resbuf value{};
  double old = 0.0;
  if (acedGetVar(name, &value) == RTNORM) {
    if (value.restype == RTREAL) old = value.resval.rreal;
    if (value.restype == RTSTR) std::free(value.resval.rstring);
  }
  if (set) {
    resbuf update{};
    update.restype = RTREAL;
    update.resval.rreal = newValue;
    // As for integers: a refused value leaves the variable unchanged.
    (void)acedSetVar(name, &update);
  }
  return old;
}

int swapStringSysVar(const char* name, const std::string& newText, std::string& oldText) {
  resbuf value{};
  if (int status = acedGetVar(name, &value); status != RTNORM) return status;
  if (value.restype != RTSTR) return RTERROR;
  if (!newText.empty()) {
    resbuf update{};
    update.restype = RTSTR;
    update.resval.rstring = const_cast<char*>(newText.c_str());
    // A refused text leaves the variable unchanged; the old text is answered all the same.
    (void)acedSetVar(name, &update);
  }
  oldText = value.resval.rstring != nullptr ? value.resval.rstring : "";
  std::free(value.resval.rstring);
  return RTNORM;
}

int swapPointSysVar(const char* name, const double* newPoint, double* oldPoint) {
  resbuf value{};
  if (int status = acedGetVar(name, &value); status != RTNORM) return status;
  if (!isPointType(value.restype)) {
    if (value.restype == RTSTR) std::free(value.resval.rstring);
    return RTERROR;
  }
  if (oldPoint != nullptr) {
    for (int i = 0; i < 3; ++i) oldPoint[i] = value.resval.rpoint[i];
  }
  if (newPoint == nullptr) return RTNORM;
  for (int i = 0; i < 3; ++i) value.resval.rpoint[i] = newPoint[i];
  return acedSetVar(name, &value);
}

void setHostElevation(double elevation) { swapRealSysVar("ELEVATION", elevation, true); }

}  // namespace trlv
