// Host system variables read and set in one call: each swap answers the old value and sets
// the new one, so that a second call with the old value restores it.
#pragma once

#include <string>

namespace trlv {

// [main thread] The old value of the integer variable (0 when it cannot be read); sets it to
// newValue unless newValue is negative (then the call only reads).
int swapIntSysVar(const char* name, int newValue);

// [main thread] The old value of the real variable (0 when it cannot be read); sets it to
// newValue when set is true.
double swapRealSysVar(const char* name, double newValue, bool set);

// [main thread] Reads the text variable into oldText and sets it to newText unless newText is
// empty. RTNORM; the host's status when the variable cannot be read (nothing set, oldText
// left alone).
int swapStringSysVar(const char* name, const std::string& newText, std::string& oldText);

// [main thread] Reads the point variable into oldPoint when given and sets it to newPoint
// when given, in the point type the host answered. RTNORM, or the failing host status.
int swapPointSysVar(const char* name, const double* newPoint, double* oldPoint);

// Sets an integer variable for the life of the scope and restores it after, as the module
// does with CMDECHO 0 around the host commands it runs.
class ScopedIntSysVar {
 public:
  ScopedIntSysVar(const char* name, int value) : m_name(name), m_old(swapIntSysVar(name, value)) {}
  ~ScopedIntSysVar() { swapIntSysVar(m_name, m_old); }
  ScopedIntSysVar(const ScopedIntSysVar&) = delete;
  ScopedIntSysVar& operator=(const ScopedIntSysVar&) = delete;

 private:
  const char* m_name;
  int m_old;
};

}  // namespace trlv
