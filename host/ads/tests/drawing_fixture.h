// A test fixture with one open drawing, and small helpers for entity lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/selection_sets.h"
#include "adsapi.h"
#include "docapi.h"

// Opens a new drawing before each test; afterwards it checks for selection sets left open, frees
// them, closes the documents and resets the system variables. The static helpers make an entity
// from a group list, answer its name for later calls and read single groups back from an entget
// list.
class DrawingTest : public ::testing::Test {
 protected:
  AcApDocument* doc = nullptr;
  void SetUp() override { doc = trlvhost::openDocument(); }
  void TearDown() override {
    EXPECT_EQ(trlvhost::openSelectionSetCount(), 0) << "a test left a selection set open";
    trlvhost::freeAllSelectionSets();
    trlvhost::closeAllDocuments();
    trlvhost::resetSysVars();
  }
  AcDbDatabase* db() const { return doc->database(); }

  // Makes a line on layer from (x1,y1) to (x2,y2) and answers its name.
  static void makeLine(ads_name out, double x1, double y1, double x2, double y2,
                       const char* layer = "0") {
    ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
    // RTDXF0 stands for group code 0 here, because a plain 0 ends the argument list.
    ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, layer, 10, a, 11, b, 0));
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
    ASSERT_EQ(acdbEntLast(out), RTNORM);
  }
  static void makeCircle(ads_name out, double x, double y, double r, const char* layer = "0") {
    ads_point c = {x, y, 0};
    ResbufPtr list(acutBuildList(RTDXF0, "CIRCLE", 8, layer, 10, c, 40, r, 0));
    ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
    ASSERT_EQ(acdbEntLast(out), RTNORM);
  }
  static const resbuf* group(const resbuf* list, int code) {
    for (; list != nullptr; list = list->rbnext) {
      // The first match wins. The result points into the list, so the caller keeps the list alive
      // and may search on from a later node.
      if (list->restype == code) return list;
    }
    return nullptr;
  }
  static std::string text(const resbuf* list, int code) {
    const resbuf* rb = group(list, code);
    return rb != nullptr && rb->resval.rstring != nullptr ? rb->resval.rstring : "<none>";
  }
  static bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }
};
