// Cleaning the junction of two walls drawn as side LINEs: an L (a corner), a T (one wall
// ending against another) or an X (two walls crossing). The lines are selected, paired (the
// two most nearly parallel lines are one wall) and edited in place.
#pragma once

#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

struct JunctionLine {
  ads_name name = {0, 0};
  Point3 ends[2];
};

class GESTINNESTO {
 public:
  enum Kind { kL = 0, kT = 1, kX = 2 };
  explicit GESTINNESTO(Kind kind) : m_kind(kind) {}
  virtual ~GESTINNESTO() = default;

  // [in a command] Selects the lines, keeps the wall lines of one floor and pairs them;
  // false, with the reason printed, when they cannot make the junction.
  bool selectJunctionLines();
  // [working drawing] The edits; nothing is changed when the lines do not meet as needed.
  void cleanL();
  void cleanT();
  void cleanX();

 private:
  Kind m_kind;
  JunctionLine m_first[2];             // the two most nearly parallel lines
  std::vector<JunctionLine> m_second;  // the others, in selection order
};

}  // namespace trlv
