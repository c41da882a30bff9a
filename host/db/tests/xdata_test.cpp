// Extended data: per-application replacement, deletion by an empty application, the
// registration rule, and data kept readable on erased objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_test_support.h"

namespace {

// A list of (code, text or short) groups; codes 1000-1003 carry text, 1070 a short.
ResbufPtr makeList(std::initializer_list<std::pair<int, const char*>> groups) {
  resbuf* head = nullptr;
  // tail is the address of the link to fill next, so the first node needs no special case and an
  // empty list gives null.
  resbuf** tail = &head;
  for (const auto& [code, value] : groups) {
    resbuf* rb = acutNewRb(code);
    if (code == 1070) {
      rb->resval.rint = static_cast<short>(std::stoi(value));
    } else {
      // The node gets its own copy of the text because freeing the list frees its strings, and a
      // literal must not be freed.
      rb->resval.rstring = acutNewString(value);
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  return ResbufPtr(head);
}

// "1001:APP 1000:text 1070:3 ..." of a list.
std::string describe(const resbuf* rb) {
  std::string text;
  for (; rb != nullptr; rb = rb->rbnext) {
    if (!text.empty()) text += ' ';
    text += std::to_string(rb->restype) + ':';
    // Every code but 1070 is read as text, so this suits only lists of the kinds makeList builds.
    text += rb->restype == 1070 ? std::to_string(rb->resval.rint) : std::string(rb->resval.rstring);
  }
  return text;
}

class XData : public ::testing::Test {
 protected:
  void SetUp() override {
    dbtest::registerApp(db, "TRLV5$_$PARAMETRI-");
    dbtest::registerApp(db, "OTHER");
    reset();
  }

  void reset() {
    // The temporary list lives until the end of this statement, long enough for the call through
    // its raw pointer.
    setXData(makeList({{1001, "TRLV5$_$PARAMETRI-"}, {1000, "F1"}, {1070, "11"},
                       {1001, "OTHER"}, {1000, "keep"}}).get(), Acad::eOk);
  }

  void setXData(const resbuf* list, Acad::ErrorStatus expected) {
    AcDbObject* obj = nullptr;
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(obj->setXData(list), expected);
    obj->close();
  }

  std::string read(const char* app, bool openErased = false) {
    AcDbObject* obj = nullptr;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function returning a string.
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead, openErased), Acad::eOk);
    if (obj == nullptr) return "(not open)";
    ResbufPtr data(obj->xData(app));
    // The list belongs to data, so it can still be described after the object is closed.
    obj->close();
    return describe(data.get());
  }

  AcDbDatabase db;
  // Members are initialised in declaration order, so db must stay above id, whose initialiser adds
  // the marker to it.
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(0, 0, 0));
};

TEST_F(XData, EachApplicationIsReadAloneOrAllTogetherInOrder) {
  EXPECT_EQ(read("trlv5$_$parametri-"), "1001:TRLV5$_$PARAMETRI- 1000:F1 1070:11");
  EXPECT_EQ(read("*"), "1001:TRLV5$_$PARAMETRI- 1000:F1 1070:11 1001:OTHER 1000:keep");
  EXPECT_EQ(read("MISSING"), "");
}

TEST_F(XData, ReplacementTouchesOnlyTheApplicationsOfTheList) {
  struct Case {
    const char* name;
    ResbufPtr list;
    const char* all;
  };
  Case cases[] = {
      {"replacing keeps the other application and the order",
       makeList({{1001, "TRLV5$_$PARAMETRI-"}, {1000, "F2"}}),
       "1001:TRLV5$_$PARAMETRI- 1000:F2 1001:OTHER 1000:keep"},
      {"an application with nothing after its 1001 loses its data only",
       makeList({{1001, "TRLV5$_$PARAMETRI-"}}), "1001:OTHER 1000:keep"},
      {"an empty application between two others",
       makeList({{1001, "OTHER"}, {1001, "TRLV5$_$PARAMETRI-"}, {1000, "F3"}}),
       "1001:TRLV5$_$PARAMETRI- 1000:F3"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    setXData(c.list.get(), Acad::eOk);
    EXPECT_EQ(read("*"), c.all);
  }
}

TEST_F(XData, BadListsChangeNothing) {
  struct Case {
    const char* name;
    ResbufPtr list;
  };
  // The second case shows that a list is refused as a whole: OTHER comes first and is registered,
  // yet must still read keep and not new.
  Case cases[] = {
      {"unregistered application", makeList({{1001, "NOT_REGISTERED"}, {1000, "x"}})},
      {"registered then unregistered",
       makeList({{1001, "OTHER"}, {1000, "new"}, {1001, "NOT_REGISTERED"}, {1000, "x"}})},
      {"no 1001 first", makeList({{1000, "x"}})},
      {"a group that is no extended data", makeList({{1001, "OTHER"}, {8, "LAYER"}})},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No reset between cases: each refused list must leave the data of SetUp as it was.
    setXData(c.list.get(), Acad::eInvalidInput);
    EXPECT_EQ(read("*"), "1001:TRLV5$_$PARAMETRI- 1000:F1 1070:11 1001:OTHER 1000:keep");
  }
}

TEST_F(XData, ErasedObjectsKeepTheirDataReadable) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(obj->erase(), Acad::eOk);
  obj->close();
  EXPECT_EQ(read("OTHER", true), "1001:OTHER 1000:keep");
  // The erased object is again opened with the last argument true; erase(false) then brings it
  // back, and the final read works without that argument.
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
  ASSERT_EQ(obj->erase(false), Acad::eOk);
  obj->close();
  EXPECT_EQ(read("OTHER"), "1001:OTHER 1000:keep");
}

}  // namespace
