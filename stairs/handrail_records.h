// The side chains of a parametric stair object, from the records of its
// "TRLV5$_$DATICMANOSCALA-" group: straight runs and pairs of circular ones.
#pragma once

#include <vector>

#include "adsapi.h"
#include "stairs/handrail_data.h"

namespace trlv {

// One brace group of the object's handrail records, its values in the order of the group.
struct HandrailScaleRecord {
  double run = 0;         // value 1: the run, or a circular record's angle per tread
  double rise = 0;        // value 2
  double treads = 0;      // value 3
  double base = 0;        // value 4
  double sideMark = 0;    // value 5: the side radius, or 0 for side 0 of a straight record
  double circular = 0;    // value 6
  Point3 point;
  double value7 = 0;
  Point3 runStart, runEnd, centre;
  bool paired = false;  // a circular record whose partner has given the other side
  bool isCircular() const;
};

// The records of the group in the entity data (as getAppXData gives it); those whose side
// mark is below -drawingTolerance are dropped; a straight record's tread count is the
// absolute value of its circular flag.
std::vector<HandrailScaleRecord> readHandrailScaleRecords(const resbuf* data);
// The chain of side 1 (B) or 0 (A); the records it uses are removed. Empty when the records
// give none.
SideChain objectSideChain(int side, std::vector<HandrailScaleRecord>& records);

}  // namespace trlv
