// The side chains of a parametric stair object from its handrail records: straight records
// chained end to start on either side, circular pairs split by radius, and the records that
// give no chain.
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "stair_fixture.h"
#include "stairs/handrail_records.h"

namespace trlv::test {
namespace {

struct Record {
  double values[7];  // in the order of the group: run, rise, treads, base, side mark, circular, value 7
  Point3 point, runStart, runEnd, centre;
};

// The group as the object engine writes it: values 1-6, a point, value 7, points 2-4.
ResbufPtr group(const std::vector<Record>& records) {
  resbuf head{};
  resbuf* tail = &head;
  auto add = [&](resbuf* rb) { tail = tail->rbnext = rb; };
  add(acutBuildList(1001, "TRLV5$_$DATICMANOSCALA-", 0));
  for (const Record& r : records) {
    add(acutBuildList(1002, "{", 0));
    for (int k = 0; k < 6; ++k) add(acutBuildList(1040, r.values[k], 0));
    add(acutBuildList(1011, &r.point.x, 0));
    add(acutBuildList(1040, r.values[6], 0));
    for (const Point3* p : {&r.runStart, &r.runEnd, &r.centre}) add(acutBuildList(1011, &p->x, 0));
    add(acutBuildList(1002, "}", 0));
  }
  return ResbufPtr(head.rbnext);
}

TEST_F(StairTest, StraightRecordsChainIntoBothSides) {
  // Side 1 (value 5 not 0) in two flights given last first; side 0 in one flight.
  std::vector<Record> records = {
      {{30, 17, 3, 34, 1, -3, 0}, {}, {0, 60, 0}, {0, 120, 0}, {}},
      {{30, 17, 3, 0, 0, -3, 0}, {}, {110, 0, 0}, {110, 60, 0}, {}},
      {{30, 17, 3, 0, 1, -3, 0}, {}, {0, 0, 0}, {0, 60, 0}, {}},
      {{30, 17, 3, 0, -1, -3, 0}, {}, {500, 0, 0}, {500, 60, 0}, {}},  // dropped
  };
  ResbufPtr data = group(records);
  std::vector<HandrailScaleRecord> list = readHandrailScaleRecords(data.get());
  ASSERT_EQ(list.size(), 3u) << "a record with a negative side mark is dropped";
  SideChain b = objectSideChain(1, list);
  SideChain a = objectSideChain(0, list);
  EXPECT_TRUE(list.empty()) << "every record used";
  ASSERT_EQ(b.size(), 8u);
  // Two points per tread but the last, each at (k + 1) rise + base.
  expectPoint(b[0], 0, 0, 17);
  expectPoint(b[1], 0, 30, 17);
  expectPoint(b[2], 0, 30, 34);
  expectPoint(b[3], 0, 60, 34);
  expectPoint(b[4], 0, 60, 51);
  expectPoint(b[7], 0, 120, 68);
  ASSERT_EQ(a.size(), 4u);
  expectPoint(a[0], 110, 0, 17);
  expectPoint(a[3], 110, 60, 34);
}

TEST_F(StairTest, CircularRecordsComeInPairs) {
  const double step = 0.5;
  Record inner{{step, 17, 3, 0, 50, 1, 0}, {}, {}, {50, 0, 0}, {0, 0, 0}};
  Record outer{{step, 17, 3, 0, 160, 1, 0}, {}, {}, {160, 0, 0}, {0, 0, 0}};
  {
    ResbufPtr data = group({outer, inner});
    std::vector<HandrailScaleRecord> list = readHandrailScaleRecords(data.get());
    SideChain b = objectSideChain(1, list);
    SideChain a = objectSideChain(0, list);
    ASSERT_EQ(b.size(), 4u);
    expectPoint(b[0], 50, 0, 17);
    expectPoint(b[1], 50 * std::cos(-step), 50 * std::sin(-step), 17);
    expectPoint(b[3], 50 * std::cos(-2 * step), 50 * std::sin(-2 * step), 34);
    ASSERT_EQ(a.size(), 4u);
    expectPoint(a[0], 160, 0, 17);
  }
  ResbufPtr single = group({inner});
  std::vector<HandrailScaleRecord> list = readHandrailScaleRecords(single.get());
  EXPECT_TRUE(objectSideChain(1, list).empty()) << "a circular record needs its pair";
}

}  // namespace
}  // namespace trlv::test
