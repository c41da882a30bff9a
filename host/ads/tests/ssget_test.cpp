// acedSSGet: the modes, each filter operator, and the selection-set functions.
#include <string>
#include <vector>

#include "ads/pick_selection.h"
#include "drawing_fixture.h"

namespace {

// Runs acedSSGet over one small scene: two lines, a circle and a block reference with an attribute
// and extended data. The select helper turns each result into a string of type/layer pairs, so a
// test compares a mode and a filter with one line of text. The scene also holds a line inside the
// block and an attribute, neither of which may be selected as a main entity. Tests of the
// interactive modes put their own hooks in the editor's place, and teardown clears them before the
// drawing is closed.
class SSGet : public DrawingTest {
 protected:
  // Names of the main entities, declared in the order they are made, which is also the order of
  // the expected strings.
  ads_name wallLine{}, doorLine{}, circle{}, insert{};
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_EQ(acdbRegApp("TRLV5$_$PARAMETRI-"), RTNORM);
    makeLine(wallLine, 0, 0, 10, 0, "TRLV2DWALLS$300");
    makeLine(doorLine, 0, 5, 4, 5, "2DDOORS");
    makeCircle(circle, 20, 20, 2, "2DDOORS");
    // Only the circle gets a colour of its own. The colour filters treat the others as 256,
    // BYLAYER.
    setColor(circle, 3);
    // A block of one line and a reference to it with one attribute.
    ads_point o = {0, 0, 0}, at = {50, 50, 0}, a = {0, 0, 0}, b = {1, 1, 0};
    make(acutBuildList(RTDXF0, "BLOCK", 2, "DOOR", 10, o, 0));
    make(acutBuildList(RTDXF0, "LINE", 8, "INBLOCK", 10, a, 11, b, 0));
    make(acutBuildList(RTDXF0, "ENDBLK", 0));
    // The INSERT carries its extended data from the start, which is why the application is
    // registered first.
    make(acutBuildList(RTDXF0, "INSERT", 2, "DOOR", 8, "OBJECTS", 10, at, 66, 1, -3, 1001,
                       "TRLV5$_$PARAMETRI-", 1000, "door.txt", 1070, 11, 0));
    make(acutBuildList(RTDXF0, "ATTRIB", 8, "OBJECTS", 10, at, 40, 1.0, 1, "D1", 2, "CODE", 0));
    make(acutBuildList(RTDXF0, "SEQEND", 0));
    // Read only after SEQEND, since the INSERT is not the last entity before then.
    ASSERT_EQ(acdbEntLast(insert), RTNORM);
  }
  void TearDown() override {
    trlvhost::setEditorSelection({});
    DrawingTest::TearDown();
  }
  static void make(resbuf* list) {
    ResbufPtr owned(list);
    ASSERT_EQ(acdbEntMake(owned.get()), RTNORM);
  }
  // Adds group 62 at the end of the entget list, which gives the entity a colour through entmod.
  // The appended nodes belong to that list and are freed with it.
  static void setColor(const ads_name ent, int color) {
    ResbufPtr list(acdbEntGet(ent));
    resbuf* tail = list.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = acutBuildList(62, color, 0);
    ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  }
  // The types of what a selection holds, in set order; "none" when nothing was selected.
  static std::string select(const char* mode, resbuf* filter, const void* pt1 = nullptr,
                            const void* pt2 = nullptr) {
    // Takes ownership of the filter, so callers can pass a new list in the call itself.
    ResbufPtr owned(filter);
    ads_name ss;
    int status = acedSSGet(mode, pt1, pt2, owned.get(), ss);
    // Only RTERROR reads as "none". Any other failure shows its number, so a rejected filter is
    // not mistaken for one that matched nothing.
    if (status != RTNORM) return status == RTERROR ? "none" : "status " + std::to_string(status);
    std::string out;
    std::int32_t n = 0;
    acedSSLength(ss, &n);
    for (std::int32_t i = 0; i < n; ++i) {
      ads_name ent;
      acedSSName(ss, i, ent);
      ResbufPtr list(acdbEntGet(ent));
      out += (out.empty() ? "" : " ") + text(list.get(), 0) + "/" + text(list.get(), 8);
    }
    // Without this the fixture's teardown would count the set as left open.
    acedSSFree(ss);
    return out;
  }
};

TEST_F(SSGet, XSelectsMainEntitiesWithoutBlockContentsOrAttributes) {
  EXPECT_EQ(select("X", nullptr),
            "LINE/TRLV2DWALLS$300 LINE/2DDOORS CIRCLE/2DDOORS INSERT/OBJECTS");
  EXPECT_EQ(select("_X", acutBuildList(8, "INBLOCK", 0)), "none");
  EXPECT_EQ(select("X", acutBuildList(RTDXF0, "ATTRIB", 0)), "none");
}

// Holds a function rather than a finished list, because select frees the filter it is given. A
// row's list is built only when its turn comes.
struct FilterCase {
  const char* name;
  resbuf* (*filter)();
  const char* selected;
};

TEST_F(SSGet, EachFilterOperator) {
  // Tests side by side must all hold. For "<XOR" with LINE and 2DDOORS, the wall line passes the
  // type only and the circle the layer only, so both are taken; the door line passes both and the
  // INSERT neither. For "&" with 1, colour 3 shares a bit (3 & 1 = 1) while BYLAYER does not (256
  // & 1 = 0).
  const FilterCase cases[] = {
      {"type", [] { return acutBuildList(RTDXF0, "LINE", 0); },
       "LINE/TRLV2DWALLS$300 LINE/2DDOORS"},
      {"type wildcard without regard to case", [] { return acutBuildList(RTDXF0, "c*", 0); },
       "CIRCLE/2DDOORS"},
      {"layer wildcard", [] { return acutBuildList(8, "*$300", 0); }, "LINE/TRLV2DWALLS$300"},
      {"layer alternatives", [] { return acutBuildList(8, "objects,trlv*", 0); },
       "LINE/TRLV2DWALLS$300 INSERT/OBJECTS"},
      {"block name", [] { return acutBuildList(2, "DOOR", 0); }, "INSERT/OBJECTS"},
      {"colour given", [] { return acutBuildList(62, 3, 0); }, "CIRCLE/2DDOORS"},
      {"colour BYLAYER when not given", [] { return acutBuildList(RTDXF0, "LINE", 62, 256, 0); },
       "LINE/TRLV2DWALLS$300 LINE/2DDOORS"},
      {"<and", [] { return acutBuildList(-4, "<AND", RTDXF0, "LINE", 8, "2DDOORS", -4, "AND>", 0); },
       "LINE/2DDOORS"},
      {"<or", [] { return acutBuildList(-4, "<or", RTDXF0, "CIRCLE", 8, "OBJECTS", -4, "or>", 0); },
       "CIRCLE/2DDOORS INSERT/OBJECTS"},
      {"<not", [] { return acutBuildList(-4, "<NOT", 8, "2DDOORS", -4, "NOT>", 0); },
       "LINE/TRLV2DWALLS$300 INSERT/OBJECTS"},
      {"<xor", [] { return acutBuildList(-4, "<XOR", RTDXF0, "LINE", 8, "2DDOORS", -4, "XOR>", 0); },
       "LINE/TRLV2DWALLS$300 CIRCLE/2DDOORS"},
      {"nested logic", [] {
         // The inner group takes the door line, a LINE on a 2D layer. The circle fails there but
         // comes in through colour 3, the other branch of the "<OR".
         return acutBuildList(-4, "<OR", -4, "<AND", RTDXF0, "LINE", 8, "2D*", -4, "AND>", 62, 3, -4, "OR>", 0);
       }, "LINE/2DDOORS CIRCLE/2DDOORS"},
      {"= on a real", [] { return acutBuildList(-4, "=", 40, 2.0, 0); }, "CIRCLE/2DDOORS"},
      {"> on a real", [] { return acutBuildList(-4, ">", 40, 5.0, 0); }, "none"},
      {"<= on a colour", [] { return acutBuildList(-4, "<=", 62, 3, 0); }, "CIRCLE/2DDOORS"},
      {"!= on a colour", [] { return acutBuildList(RTDXF0, "CIRCLE,LINE", -4, "!=", 62, 3, 0); },
       "LINE/TRLV2DWALLS$300 LINE/2DDOORS"},
      {"/= and <> like !=", [] { return acutBuildList(RTDXF0, "CIRCLE", -4, "/=", 62, 3, -4, "<>", 62, 3, 0); },
       "none"},
      {"< on a colour", [] { return acutBuildList(-4, "<", 62, 4, 0); }, "CIRCLE/2DDOORS"},
      {">= on a colour", [] { return acutBuildList(-4, ">=", 62, 256, 0); },
       "LINE/TRLV2DWALLS$300 LINE/2DDOORS INSERT/OBJECTS"},
      {"& on bits", [] { return acutBuildList(-4, "&", 62, 1, 0); }, "CIRCLE/2DDOORS"},
      {"&= on bits", [] { return acutBuildList(-4, "&=", 62, 3, 0); }, "CIRCLE/2DDOORS"},
      {"* matches anything present", [] { return acutBuildList(-4, "*", 40, 0.0, 0); }, "CIRCLE/2DDOORS"},
      {"point per coordinate", [] {
         // One operator for each coordinate, with z left open. The wall line starts at (0, 0) and
         // passes; the door line starts at (0, 5) and fails, as 5 is not below 1.
         static const ads_point p = {5, 1, 0};
         return acutBuildList(RTDXF0, "LINE", -4, "<,<,*", 10, p, 0);
       }, "LINE/TRLV2DWALLS$300"},
      {"point >= on every coordinate", [] {
         // A single operator has to hold for x and y alike: (20, 20) and (50, 50) pass, while the
         // lines start at (0, 0) and (0, 5) and fail.
         static const ads_point p = {10, 10, 0};
         return acutBuildList(-4, ">=", 10, p, 0);
       }, "CIRCLE/2DDOORS INSERT/OBJECTS"},
      {"-3 application", [] { return acutBuildList(-3, 1001, "trlv5$_$parametri-", 0); }, "INSERT/OBJECTS"},
      {"-3 all applications must be there", [] {
         // The INSERT has the first application but not OTHER, so it does not match.
         return acutBuildList(-3, 1001, "TRLV5$_$PARAMETRI-", 1001, "OTHER", 0);
       }, "none"},
      {"-3 inside <not", [] { return acutBuildList(-4, "<NOT", -3, 1001, "TRLV5*", -4, "NOT>", 0); },
       "LINE/TRLV2DWALLS$300 LINE/2DDOORS CIRCLE/2DDOORS"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(select("X", c.filter()), c.selected);
  }
}

// These filters are broken in structure, so each must give a status of its own instead of the
// "none" of a filter that matches nothing.
TEST_F(SSGet, MalformedFiltersAreRejected) {
  const FilterCase cases[] = {
      {"unclosed group", [] { return acutBuildList(-4, "<AND", 8, "0", 0); }, "status -5003"},
      {"wrong closing tag", [] { return acutBuildList(-4, "<AND", 8, "0", -4, "OR>", 0); }, "status -5003"},
      {"not with two tests", [] { return acutBuildList(-4, "<NOT", 8, "0", 62, 1, -4, "NOT>", 0); }, "status -5003"},
      {"operator with nothing to test", [] { return acutBuildList(-4, "=", 0); }, "status -5003"},
      {"applications test without one", [] { return acutBuildList(-3, 0); }, "status -5003"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(select("X", c.filter()), c.selected);
  }
}

TEST_F(SSGet, WindowTakesWhatIsInsideCrossingWhatTouchesIt) {
  // The door line from (0, 5) to (4, 5) lies wholly inside. The wall line runs on to x = 10, past
  // the edge at x = 5, so only the crossing mode takes it.
  ads_point p1 = {-1, -1, 0}, p2 = {5, 6, 0};
  EXPECT_EQ(select("W", nullptr, p1, p2), "LINE/2DDOORS");
  EXPECT_EQ(select("C", nullptr, p1, p2), "LINE/TRLV2DWALLS$300 LINE/2DDOORS");
  ads_point q1 = {4, 5, 0}, q2 = {10, 0, 0};  // corners exactly on the two lines' ends
  // The window spans x from 4 to 10, and both lines start at x = 0, so neither is inside.
  EXPECT_EQ(select("W", nullptr, q1, q2), "none");
  ads_point e1 = {0, 0, 0}, e2 = {10, 5, 0};  // the wall line lies on the window's edge
  EXPECT_EQ(select("W", nullptr, e1, e2), "LINE/TRLV2DWALLS$300 LINE/2DDOORS");
}

TEST_F(SSGet, PolygonModes) {
  // A triangle around the two lines' starts, their ends outside, away from the circle.
  ResbufPtr triangle(acutBuildList(RTPOINT, std::vector<double>{-2, -2, 0}.data(), RTPOINT,
                                   std::vector<double>{6, -2, 0}.data(), RTPOINT,
                                   std::vector<double>{-2, 12, 0}.data(), 0));
  // The slanted side cuts the wall line near x = 4.86 and the door line at x = 2. Crossing
  // therefore takes both, and the window polygon below takes neither.
  EXPECT_EQ(select("CP", nullptr, triangle.get()), "LINE/TRLV2DWALLS$300 LINE/2DDOORS");
  EXPECT_EQ(select("WP", nullptr, triangle.get()), "none");
  ResbufPtr around(acutBuildList(RT3DPOINT, std::vector<double>{15, 15, 0}.data(), RT3DPOINT,
                                 std::vector<double>{25, 15, 0}.data(), RT3DPOINT,
                                 std::vector<double>{20, 30, 0}.data(), 0));
  EXPECT_EQ(select("WP", nullptr, around.get()), "CIRCLE/2DDOORS");
}

TEST_F(SSGet, PreviousAndLast) {
  EXPECT_EQ(select("P", nullptr), "none");
  EXPECT_EQ(select("X", acutBuildList(RTDXF0, "CIRCLE", 0)), "CIRCLE/2DDOORS");
  // The set from the call above has already been freed, so the previous selection is remembered
  // apart from it.
  EXPECT_EQ(select("P", nullptr), "CIRCLE/2DDOORS");
  EXPECT_EQ(select("L", nullptr), "INSERT/OBJECTS");
  // The filter is tried on the last entity alone; there is no step back to an earlier LINE.
  EXPECT_EQ(select("L", acutBuildList(RTDXF0, "LINE", 0)), "none");
  EXPECT_EQ(select("Q", nullptr), "none");  // an unknown mode
}

// The hook lambdas capture nothing and read their data here. This points at a local of the test,
// so it is cleared before the test ends.
AcDbObjectIdArray* gPicked = nullptr;
std::int64_t gPickFirst[2] = {0, 0};

TEST_F(SSGet, InteractiveAndPickFirstModesGoThroughTheEditor) {
  // Kept so that the hooks found here can be put back at the end.
  const trlvhost::EditorSelection real = trlvhost::editorSelection();
  trlvhost::setEditorSelection({});
  EXPECT_EQ(select(nullptr, nullptr), "none");  // no editor to ask
  EXPECT_EQ(select("_I", nullptr), "none");
  AcDbObjectIdArray picked(2);
  acdbGetObjectId(picked[0], doorLine);
  acdbGetObjectId(picked[1], circle);
  gPicked = &picked;
  trlvhost::EditorSelection editor;
  editor.ask = [](const char*, const void*, AcDbObjectIdArray& out) {
    out = *gPicked;
    return RTNORM;
  };
  editor.pickFirst = [](std::int64_t* name) {
    name[0] = gPickFirst[0];
    name[1] = gPickFirst[1];
    return true;
  };
  trlvhost::setEditorSelection(editor);
  // The ask hook hands over the door line and the circle, and the filter is then applied to those
  // picks.
  EXPECT_EQ(select(":S", acutBuildList(RTDXF0, "CIRCLE", 0)), "CIRCLE/2DDOORS");
  ads_name first;
  ASSERT_EQ(acedSSAdd(wallLine, nullptr, first), RTNORM);
  gPickFirst[0] = first[0];
  gPickFirst[1] = first[1];
  EXPECT_EQ(select("_I", nullptr), "LINE/TRLV2DWALLS$300");
  // The set behind the pick-first name is the test's own, so the test frees it.
  acedSSFree(first);
  gPicked = nullptr;
  trlvhost::setEditorSelection(real);
}

TEST_F(SSGet, SelectionSetFunctions) {
  ads_name ss, same;
  // With neither an entity nor a set, the call makes a new empty set.
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
  std::int32_t n = -1;
  ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(acedSSAdd(wallLine, ss, same), RTNORM);
  EXPECT_TRUE(sameName(ss, same));
  ASSERT_EQ(acedSSAdd(wallLine, ss, same), RTNORM);  // once only
  ASSERT_EQ(acedSSAdd(circle, ss, same), RTNORM);
  acedSSLength(ss, &n);
  // The wall line was added twice and the circle once, which makes two members.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(acedSSMemb(circle, ss), RTNORM);
  EXPECT_EQ(acedSSMemb(doorLine, ss), RTERROR);
  ads_name ent;
  ASSERT_EQ(acedSSName(ss, 1, ent), RTNORM);
  EXPECT_TRUE(sameName(ent, circle));
  // Positions count from 0, so with two members 2 is already past the end.
  EXPECT_EQ(acedSSName(ss, 2, ent), RTERROR);
  EXPECT_EQ(acedSSDel(circle, ss), RTNORM);
  EXPECT_EQ(acedSSDel(circle, ss), RTERROR);
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  // A freed name is no longer a set, so freeing it again or asking its length is an error.
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acedSSLength(ss, &n), RTERROR);
  EXPECT_EQ(acedSSAdd(wallLine, wallLine, same), RTERROR);  // an entity is no set
}

TEST_F(SSGet, PicksFindWhatLiesUnderThePickBox) {
  // The wall line at y = 0 passes 0.5 below the point. The door line is far off at y = 5.
  AcDbObjectIdArray ids = trlvhost::selectAtPoint({5, 0.5}, 1.0);
  ASSERT_EQ(ids.size(), 1u);
  AcDbObjectId wall;
  acdbGetObjectId(wall, wallLine);
  EXPECT_EQ(ids[0], wall);
  // Halfway between the lines, each is at least 2.5 away and out of reach.
  EXPECT_TRUE(trlvhost::selectAtPoint({5, 2.5}, 1.0).empty());
  EXPECT_EQ(trlvhost::selectAtPoint({22, 20}, 0.1).size(), 1u);  // on the circle
  EXPECT_TRUE(trlvhost::selectAtPoint({20, 20}, 0.1).empty());   // its centre is not on it
}

}  // namespace
