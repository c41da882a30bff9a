// acutBuildList: the value each code takes, group 0 through RTDXF0, and unknown codes.
#include <gtest/gtest.h>

#include <vector>

#include "adsapi.h"

namespace {

// Builds lists with acutBuildList and compares the codes and values of the nodes, using typesOf to
// reduce a list to its codes. Other tests cover where a list ends, the refusal of an unknown code,
// the release of group 0 text, and the table behind acdbGroupCodeToType.
std::vector<int> typesOf(const resbuf* rb) {
  std::vector<int> types;
  for (; rb != nullptr; rb = rb->rbnext) types.push_back(rb->restype);
  return types;
}

TEST(BuildList, BuildsEntityListsWithGroupCodes) {
  ads_point p = {1, 2, 3};
  // The last 0 ends the arguments, so the entity type is given as RTDXF0 and comes back as 0. The
  // -3 takes no value: 1001 after it is already the next code.
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, "WALLS", 10, p, 40, 2.5, 62, 256, 90, 70000,
                               -3, 1001, "APP", 1070, 7, 0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(typesOf(list.get()), (std::vector<int>{0, 8, 10, 40, 62, 90, -3, 1001, 1070}));
  const resbuf* rb = list.get();
  EXPECT_STREQ(rb->resval.rstring, "LINE");
  rb = rb->rbnext;
  EXPECT_STREQ(rb->resval.rstring, "WALLS");
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rpoint[2], 3.0);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rreal, 2.5);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, 256);
  rb = rb->rbnext;
  // 70000 does not fit in 16 bits, so a value cut to a short would show here.
  EXPECT_EQ(rb->resval.rlong, 70000);
  // Three steps from group 90 pass over -3 and 1001 and reach 1070.
  rb = rb->rbnext->rbnext->rbnext;
  EXPECT_EQ(rb->resval.rint, 7);
}

TEST(BuildList, BuildsResultListsWithTypeCodes) {
  ads_name name = {42, 0};
  // RTLB and RTLE carry no value; the argument after each is read as the next code.
  ResbufPtr list(acutBuildList(RTLB, RTSHORT, 3, RTREAL, 1.5, RTSTR, "x", RTENAME, name, RTLE, 0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(typesOf(list.get()), (std::vector<int>{RTLB, RTSHORT, RTREAL, RTSTR, RTENAME, RTLE}));
  EXPECT_EQ(list->rbnext->rbnext->rbnext->rbnext->resval.rlname[0], 42);
}

TEST(BuildList, EndsAtRtnoneAsAtZero) {
  ResbufPtr list(acutBuildList(RTSTR, "TRLV5$_$PARAMETRI-", RTNONE, RTSTR, "never read", 0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(typesOf(list.get()), std::vector<int>{RTSTR});
}

TEST(BuildList, RefusesAnUnknownCode) {
  // One string node precedes the unknown code, so the refusal happens with a list already begun.
  EXPECT_EQ(acutBuildList(RTSTR, "released with the rest", 4999, 1.0, 0), nullptr);
}

TEST(BuildList, ReleaseFreesGroupZeroText) {
  // acutNewRb keeps RTDXF0 as the type, so this takes the branch of the release that names RTDXF0,
  // not the lookup by group code.
  resbuf* rb = acutNewRb(RTDXF0);
  rb->resval.rstring = acutNewString("ARC");
  EXPECT_EQ(acutRelRb(rb), RTNORM);  // the leak checker fails the test if the text stays
}

TEST(GroupCodeKinds, EachRangeEndsWhereItShould) {
  struct Case {
    int code;
    int kind;
  };
  // The codes sit at the edges of ranges and gaps: 102 is a string while 103 has no kind, and -6
  // and 1072 lie just outside the table. RTSTR is a type code, not a group code, and so has no
  // kind either.
  const Case cases[] = {
      {-6, RTNONE},       {-5, RTENAME},   {-4, RTSTR},      {-3, RTNONE},     {-1, RTENAME},
      {0, RTSTR},         {9, RTSTR},      {10, RT3DPOINT},  {37, RT3DPOINT},  {38, RTREAL},
      {59, RTREAL},       {60, RTSHORT},   {79, RTSHORT},    {80, RTNONE},     {89, RTNONE},
      {90, RTLONG},       {102, RTSTR},    {103, RTNONE},    {105, RTSTR},     {106, RTNONE},
      {330, RTENAME},     {369, RTENAME},  {481, RTSTR},     {482, RTNONE},    {998, RTNONE},
      {999, RTSTR},       {1010, RT3DPOINT}, {1070, RTSHORT}, {1071, RTLONG},  {1072, RTNONE},
      {RTSTR, RTNONE},    {-RTNONE, RTNONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(acdbGroupCodeToType(c.code), c.kind);
  }
}

}  // namespace
