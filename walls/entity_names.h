// Entity names held in the wall records: copied, compared and cleared as the pair of words
// the host gives them.
#pragma once

#include "adsapi.h"

namespace trlv {

inline void setEntityName(ads_name destination, const ads_name source) {
  destination[0] = source[0];
  destination[1] = source[1];
}
inline void clearEntityName(ads_name name) { name[0] = name[1] = 0; }
inline bool isNullEntityName(const ads_name name) { return name[0] == 0 && name[1] == 0; }
inline bool sameEntityName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

// A selection set the holder frees when it goes; empty when the selection found nothing.
class HeldSelection {
 public:
  HeldSelection() { clearEntityName(m_set); }
  ~HeldSelection() { release(); }
  HeldSelection(const HeldSelection&) = delete;
  HeldSelection& operator=(const HeldSelection&) = delete;
  // The set to fill; marked held (the caller passes the selection's answer to hold).
  ads_name& fill() {
    release();
    return m_set;
  }
  void hold(bool selected) {
    if (!selected) clearEntityName(m_set);
  }
  bool empty() const { return isNullEntityName(m_set); }
  std::int32_t length() const {
    std::int32_t n = 0;
    if (!empty() && acedSSLength(m_set, &n) != RTNORM) n = 0;
    return n;
  }
  bool name(std::int32_t i, ads_name out) const { return acedSSName(m_set, i, out) == RTNORM; }
  const ads_name& set() const { return m_set; }

 private:
  void release() {
    // A held set was made by a selection; freeing it cannot fail.
    if (!empty()) (void)acedSSFree(m_set);
    clearEntityName(m_set);
  }
  ads_name m_set;
};

// [working drawing] Every entity of the drawing that carries the application's extended data.
inline void selectCarrying(const char* app, HeldSelection& out) {
  ResbufPtr filter(acutBuildList(-3, 1001, app, 0));
  out.hold(acedSSGet("X", nullptr, nullptr, filter.get(), out.fill()) == RTNORM);
}

}  // namespace trlv
