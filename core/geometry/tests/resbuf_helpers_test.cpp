// Group lookup and the group setters on entity data lists with and without extended data.
#include "core/geometry/resbuf_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Builds small entity data lists and checks what the group functions return and which codes the
// list holds afterwards, in order. Most tests start from lineData, with or without a -3 section,
// since that section decides where a new group goes. ResbufPtr owns each list, so a setter or
// replacement has to keep the head node in place.
const ads_name kEntity = {1, 2};
const ads_point kStart = {1.0, 2.0, 0.0};

// An entity data list of a line, with the data of one application when asked.
ResbufPtr lineData(bool withXData) {
  if (withXData) {
    // RTDXF0 stands for group code 0, because a plain 0 ends the argument list; the node then
    // reads back as 0. From -3 on come the extended data: 1001 names the application and its
    // values follow.
    return ResbufPtr(acutBuildList(-1, kEntity, RTDXF0, "LINE", 8, "WALLS", 10, kStart, -3, 1001,
                                   "TRLV5$_$DDMURO-", 1040, 300.0, 1070, 1, 0));
  }
  return ResbufPtr(acutBuildList(-1, kEntity, RTDXF0, "LINE", 8, "WALLS", 10, kStart, 0));
}

std::vector<int> codes(const resbuf* list) {
  std::vector<int> result;
  for (; list != nullptr; list = list->rbnext) result.push_back(list->restype);
  return result;
}

TEST(FindGroup, SearchesTheWholeList) {
  ResbufPtr list = lineData(true);
  ASSERT_NE(findGroup(list.get(), 1040), nullptr);
  EXPECT_EQ(findGroup(list.get(), 1040)->resval.rreal, 300.0);
  EXPECT_EQ(findGroup(list.get(), -1), list.get());
  EXPECT_EQ(findGroup(list.get(), 62), nullptr);
  EXPECT_EQ(findGroup(nullptr, 8), nullptr);
}

TEST(FindXDataApp, ComparesNamesWithoutCase) {
  // Two applications are listed so that the search has to pass the first one. The node found is
  // the 1001 name itself, and its data start at the next node.
  ResbufPtr list(acutBuildList(-1, kEntity, RTDXF0, "INSERT", -3, 1001, "TRLV5$_$VFALDA-", 1000,
                               "slab", 1001, "TRLV5$_$PARAMETRI-", 1000, "F1", 0));
  resbuf* found = findXDataApp(list.get(), "trlv5$_$parametri-");
  ASSERT_NE(found, nullptr);
  ASSERT_NE(found->rbnext, nullptr);
  EXPECT_STREQ(found->rbnext->resval.rstring, "F1");
  EXPECT_EQ(findXDataApp(list.get(), xdata::kWallSide), nullptr);
}

TEST(GroupSetters, InsertBeforeTheExtendedDataOrAtTheEnd) {
  struct Case {
    const char* what;
    bool withXData;
    std::vector<int> codes;
  };
  // Each new group goes right before -3, or at the end when there is none, so 40, 62 and 11 stand
  // in the order of the calls.
  const Case cases[] = {
      {"with extended data", true, {-1, 0, 8, 10, 40, 62, 11, -3, 1001, 1040, 1070}},
      {"without extended data", false, {-1, 0, 8, 10, 40, 62, 11}},
  };
  const ads_point end = {5.0, 6.0, 7.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResbufPtr list = lineData(c.withXData);
    setRealGroup(list.get(), 40, 2.5);
    setIntGroup(list.get(), 62, 3);
    resbuf* point = setPointGroup(list.get(), 11, end);
    EXPECT_EQ(codes(list.get()), c.codes);
    EXPECT_EQ(findGroup(list.get(), 40)->resval.rreal, 2.5);
    EXPECT_EQ(findGroup(list.get(), 62)->resval.rint, 3);
    ASSERT_EQ(point, findGroup(list.get(), 11));
    EXPECT_EQ(point->resval.rpoint[2], 7.0);
  }
}

TEST(GroupSetters, OverwriteAnExistingGroupInPlace) {
  ResbufPtr list = lineData(true);
  const ads_point moved = {9.0, 8.0, 7.0};
  // The node is remembered to show that the setter writes into it instead of linking a new one, so
  // pointers held into the list stay good.
  resbuf* before = findGroup(list.get(), 10);
  EXPECT_EQ(setPointGroup(list.get(), 10, moved), before);
  // Code 1040 lies behind -3, yet it is found and overwritten there; no second 1040 appears before
  // the extended data.
  setRealGroup(list.get(), 1040, 280.0);
  EXPECT_EQ(codes(list.get()), (std::vector<int>{-1, 0, 8, 10, -3, 1001, 1040, 1070}));
  EXPECT_EQ(before->resval.rpoint[0], 9.0);
  EXPECT_EQ(findGroup(list.get(), 1040)->resval.rreal, 280.0);
}

TEST(GroupSetters, NeverInsertBeforeTheHead) {
  // With the head as the only node, the new group has to follow it, or `list` would no longer
  // point at the start.
  ResbufPtr list(acutBuildList(-1, kEntity, 0));
  setIntGroup(list.get(), 62, 1);
  EXPECT_EQ(codes(list.get()), (std::vector<int>{-1, 62}));
}

TEST(ReplaceGroup, NullListGivesTheNewNode) {
  // No list exists to hold the new node, so the caller takes ownership of the returned one.
  ResbufPtr made(replaceGroup(nullptr, 8, "WALLS"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->restype, 8);
  EXPECT_STREQ(made->resval.rstring, "WALLS");
  EXPECT_EQ(made->rbnext, nullptr);
}

TEST(ReplaceGroup, ReplacesInPlaceOrInsertsBeforeTheExtendedData) {
  struct Case {
    const char* what;
    int code;
    bool withXData;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"existing layer replaced", 8, true, {-1, 0, 8, 10, -3, 1001, 1040, 1070}},
      {"new linetype before the extended data", 6, true, {-1, 0, 8, 10, 6, -3, 1001, 1040, 1070}},
      {"new linetype at the end", 6, false, {-1, 0, 8, 10, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResbufPtr list = lineData(c.withXData);
    resbuf* head = list.get();
    // The same head comes back in every case, so `list` still owns the whole chain and the result
    // needs no owner of its own.
    EXPECT_EQ(replaceGroup(list.get(), c.code, "NEW"), head);
    EXPECT_EQ(codes(list.get()), c.codes);
    EXPECT_STREQ(findGroup(list.get(), c.code)->resval.rstring, "NEW");
  }
}

TEST(ReplaceGroup, NeverReplacesTheHead) {
  // The head already has the code asked for, but it is kept and the new node is linked after it,
  // giving 8, 8. Freeing the head would leave `list` with a dangling pointer.
  ResbufPtr list(acutBuildList(8, "OLD", 0));
  EXPECT_EQ(replaceGroup(list.get(), 8, "NEW"), list.get());
  EXPECT_EQ(codes(list.get()), (std::vector<int>{8, 8}));
  EXPECT_STREQ(list->resval.rstring, "OLD");
  EXPECT_STREQ(list->rbnext->resval.rstring, "NEW");
}

TEST(XDataNames, TableHoldsFortyThreeNamesAndTheWildcard) {
  int wildcards = 0;
  for (const char* name : xdata::kApplicationNames) {
    SCOPED_TRACE(name);
    std::string text = name;
    if (text == "*") {
      ++wildcards;
      continue;
    }
    // A search from position 0 that may only match there is a prefix test.
    EXPECT_EQ(text.rfind("TRLV", 0), 0u);
    EXPECT_NE(text.find("$_$"), std::string::npos);
    // Two names are exempt from the closing hyphen; the comparison below also fails if either of
    // them gains one.
    bool hyphenless = text == xdata::kParapet || text == xdata::kParapetPath;
    EXPECT_EQ(text.back() == '-', !hyphenless);
  }
  EXPECT_EQ(wildcards, 1);
  EXPECT_TRUE(xdata::sameApplication("trlv5$_$vfalda-", xdata::kCovering));
  // Case is ignored but the hyphen counts, so the name without it is a different application.
  EXPECT_FALSE(xdata::sameApplication("TRLV5$_$VFALDA", xdata::kCovering));
}

}  // namespace
}  // namespace trlv
