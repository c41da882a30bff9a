// The entity functions: entget's list, entmod's rules for groups and extended data, entdel's
// toggle, the walk of entnext and entlast, handent.
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "drawing_fixture.h"

namespace {

using Entities = DrawingTest;

// Makes entities from group lists, then reads, changes, erases and walks them by name. A change
// takes one path: entget gives a list, the test edits a group in place or appends extended data,
// entmod takes the list back, and a second read shows what was kept. A refused list has to leave
// the entity as it was, so those tests read it again too. The extended data tests start from a
// line that already carries the data of two registered applications.
TEST_F(Entities, EntGetStartsWithNameTypeOwnerHandle) {
  ads_name line;
  makeLine(line, 0, 0, 10, 0, "WALLS");
  ResbufPtr list(acdbEntGet(line));
  ASSERT_NE(list, nullptr);
  std::vector<int> head;
  for (const resbuf* rb = list.get(); rb != nullptr && head.size() < 5; rb = rb->rbnext) head.push_back(rb->restype);
  EXPECT_EQ(head, (std::vector<int>{-1, 0, 330, 5, 100}));
  EXPECT_TRUE(sameName(list->resval.rlname, line));
  EXPECT_EQ(text(list.get(), 0), "LINE");
  EXPECT_EQ(text(list.get(), 8), "WALLS");
  EXPECT_EQ(group(list.get(), 11)->resval.rpoint[0], 10.0);
}

TEST_F(Entities, EntMakeMakesALayerItDoesNotFind) {
  ResbufPtr before(acdbTblSearch("LAYER", "TRLV2DWALLS$300", 0));
  EXPECT_EQ(before, nullptr);
  ads_name line;
  makeLine(line, 0, 0, 1, 1, "TRLV2DWALLS$300");
  // The search is in lower case, yet the record gives back the spelling used when the line was
  // made.
  ResbufPtr layer(acdbTblSearch("layer", "trlv2dwalls$300", 0));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(text(layer.get(), 2), "TRLV2DWALLS$300");
}

TEST_F(Entities, EntMakeTakesGroupsInAnyOrder) {
  ads_point p = {1, 2, 0};
  // The order of the text primitives: the style's width and oblique before the colour.
  ResbufPtr list(acutBuildList(RTDXF0, "TEXT", 8, "0", 41, 0.8, 51, 0.0, 62, 256, 10, p, 11, p,
                               1, "ABCD", 7, "STANDARD", 40, 2.5, 50, 0.0, 72, 1, 73, 2, 0));
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  ads_name text;
  ASSERT_EQ(acdbEntLast(text), RTNORM);
  ResbufPtr got(acdbEntGet(text));
  // The local entity name hides the fixture's helper of the same name, hence the explicit this.
  EXPECT_EQ(this->text(got.get(), 1), "ABCD");
  EXPECT_EQ(group(got.get(), 41)->resval.rreal, 0.8);
  EXPECT_EQ(group(got.get(), 73)->resval.rint, 2);
}

TEST_F(Entities, EntModChangesGroupsAndRefusesATypeChange) {
  ads_name line;
  makeLine(line, 0, 0, 10, 0);
  ResbufPtr list(acdbEntGet(line));
  resbuf* layer = const_cast<resbuf*>(group(list.get(), 8));
  // The list owns its strings, so the old one is freed and the new one is allocated rather than
  // pointed at a literal.
  std::free(layer->resval.rstring);
  layer->resval.rstring = acutNewString("NEWLAYER");
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  ResbufPtr after(acdbEntGet(line));
  EXPECT_EQ(text(after.get(), 8), "NEWLAYER");
  // The list starts with the name at -1, so the node after the head is the type, group 0.
  resbuf* type = list->rbnext;
  std::free(type->resval.rstring);
  type->resval.rstring = acutNewString("CIRCLE");
  EXPECT_EQ(acdbEntMod(list.get()), RTREJ);
}

TEST_F(Entities, NumbersThatAreNotFiniteAreRefusedAndChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ads_point from = {0, 0, 0};
  const ads_point badPoint = {1, std::numeric_limits<double>::infinity(), 0};
  ads_name before;
  ASSERT_EQ(acdbEntLast(before), RTERROR) << "an empty drawing";
  ResbufPtr badEnd(acutBuildList(RTDXF0, "LINE", 8, "0", 10, from, 11, badPoint, 0));
  EXPECT_EQ(acdbEntMake(badEnd.get()), RTREJ);
  ResbufPtr badRadius(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, from, 40, nan, 0));
  EXPECT_EQ(acdbEntMake(badRadius.get()), RTREJ);
  // A refused entmake must not leave a half-made entity behind, so the drawing still has no last
  // entity.
  ads_name made;
  EXPECT_EQ(acdbEntLast(made), RTERROR) << "nothing was made";

  ads_name line;
  makeLine(line, 0, 0, 10, 0);
  ResbufPtr list(acdbEntGet(line));
  // Only z is spoiled. The later read checks x as well as z, so a partly applied point would show.
  const_cast<resbuf*>(group(list.get(), 11))->resval.rpoint[2] = nan;
  EXPECT_EQ(acdbEntMod(list.get()), RTREJ);
  ResbufPtr after(acdbEntGet(line));
  EXPECT_EQ(group(after.get(), 11)->resval.rpoint[0], 10.0);
  EXPECT_EQ(group(after.get(), 11)->resval.rpoint[2], 0.0);
}

// Each test starts with a line that holds the string "a" for APP_A and the integer 2 for APP_B.
// Both names are registered before the entmod, which refuses data of an unregistered application.
class XData : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_EQ(acdbRegApp("APP_A"), RTNORM);
    ASSERT_EQ(acdbRegApp("APP_B"), RTNORM);
    makeLine(line, 0, 0, 10, 0);
    ResbufPtr list(acdbEntGet(line));
    appendTo(list.get(), acutBuildList(-3, 1001, "APP_A", 1000, "a", 1001, "APP_B", 1070, 2, 0));
    ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  }
  // Hangs tail on the last node, after which the first list owns both. The list must not be null,
  // as its first node is read at once.
  static void appendTo(resbuf* list, resbuf* tail) {
    while (list->rbnext != nullptr) list = list->rbnext;
    list->rbnext = tail;
  }
  // Asks for every application with "*" and collects the 1001 names in list order. A null list
  // gives an empty vector.
  std::vector<std::string> apps() {
    ResbufPtr star(acutBuildList(RTSTR, "*", 0));
    ResbufPtr list(acdbEntGetX(line, star.get()));
    std::vector<std::string> names;
    for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) {
      if (rb->restype == 1001) names.push_back(rb->resval.rstring);
    }
    return names;
  }
  ads_name line;
};

TEST_F(XData, EntGetXGivesOneApplicationOrAll) {
  EXPECT_EQ(apps(), (std::vector<std::string>{"APP_A", "APP_B"}));
  ResbufPtr one(acutBuildList(RTSTR, "app_b", 0));
  ResbufPtr list(acdbEntGetX(line, one.get()));
  // Searching on from the -3 node keeps the checks to the extended data. Code 1000 belongs to
  // APP_A alone, so its absence shows that only APP_B came back.
  const resbuf* marker = group(list.get(), -3);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(text(marker, 1001), "APP_B");
  EXPECT_EQ(group(marker, 1070)->resval.rint, 2);
  EXPECT_EQ(group(marker, 1000), nullptr);
  // Without a request for applications, entget leaves the extended data out altogether.
  ResbufPtr plain(acdbEntGet(line));
  EXPECT_EQ(group(plain.get(), -3), nullptr);
}

TEST_F(XData, EntModWithAnEmptyApplicationDeletesItsDataAndKeepsTheOthers) {
  ResbufPtr list(acdbEntGet(line));
  // A 1001 with no values after it asks for that application's data to be deleted; APP_B is not
  // named and stays.
  appendTo(list.get(), acutBuildList(-3, 1001, "APP_A", 0));
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  EXPECT_EQ(apps(), (std::vector<std::string>{"APP_B"}));
}

TEST_F(XData, EntModKeepsApplicationsAbsentFromTheList) {
  ResbufPtr list(acdbEntGet(line));
  // Only APP_B is named, so its value is replaced while APP_A keeps its data and its place in
  // front.
  appendTo(list.get(), acutBuildList(-3, 1001, "APP_B", 1070, 5, 0));
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  EXPECT_EQ(apps(), (std::vector<std::string>{"APP_A", "APP_B"}));
}

TEST_F(XData, AnEntityReadWithStarKeepsAll) {
  ResbufPtr star(acutBuildList(RTSTR, "*", 0));
  // This list already holds the data of both applications, so entmod gets it back along with the
  // new layer.
  ResbufPtr list(acdbEntGetX(line, star.get()));
  resbuf* layer = const_cast<resbuf*>(group(list.get(), 8));
  std::free(layer->resval.rstring);
  layer->resval.rstring = acutNewString("MOVED");
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  EXPECT_EQ(apps(), (std::vector<std::string>{"APP_A", "APP_B"}));
}

TEST_F(XData, UnregisteredApplicationsAreRefusedAndChangeNothing) {
  ResbufPtr list(acdbEntGet(line));
  resbuf* layer = const_cast<resbuf*>(group(list.get(), 8));
  std::free(layer->resval.rstring);
  // The layer change would be accepted on its own. It shares the list with a bad application name,
  // so a layer still at "0" proves the list is refused as a whole.
  layer->resval.rstring = acutNewString("MOVED");
  appendTo(list.get(), acutBuildList(-3, 1001, "NOT_REGISTERED", 1000, "x", 0));
  EXPECT_EQ(acdbEntMod(list.get()), RTREJ);
  ResbufPtr after(acdbEntGet(line));
  EXPECT_EQ(text(after.get(), 8), "0");
}

TEST_F(Entities, EntDelTogglesAndTheNameStaysValid) {
  ads_name first, second;
  makeLine(first, 0, 0, 1, 0);
  makeLine(second, 0, 0, 2, 0);
  ASSERT_EQ(acdbEntDel(second), RTNORM);
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  EXPECT_TRUE(sameName(last, first));  // the erased one is not the last entity
  ResbufPtr erased(acdbEntGet(second));
  EXPECT_NE(erased, nullptr);  // an erased entity can still be read
  // The second call on the same name brings the entity back, and it is the last entity again.
  ASSERT_EQ(acdbEntDel(second), RTNORM);
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  EXPECT_TRUE(sameName(last, second));
}

TEST_F(Entities, BadNamesAreErrors) {
  ads_name none = {0, 0}, garbage = {12345, 0}, out;
  EXPECT_EQ(acdbEntGet(none), nullptr);
  EXPECT_EQ(acdbEntGet(garbage), nullptr);
  EXPECT_EQ(acdbEntDel(garbage), RTERROR);
  EXPECT_EQ(acdbEntUpd(garbage), RTERROR);
  EXPECT_EQ(acdbEntNext(garbage, out), RTERROR);
  EXPECT_EQ(acdbHandEnt("ZZZ", out), RTERROR);
}

TEST_F(Entities, EntNextWalksMainEntitiesAndHandEntFindsThem) {
  ads_name a, b, walk;
  makeLine(a, 0, 0, 1, 0);
  makeCircle(b, 5, 5, 1);
  // A null name starts the walk at the first entity. The later calls pass the same array as input
  // and output, and RTERROR marks the end.
  ASSERT_EQ(acdbEntNext(nullptr, walk), RTNORM);
  EXPECT_TRUE(sameName(walk, a));
  ASSERT_EQ(acdbEntNext(walk, walk), RTNORM);
  EXPECT_TRUE(sameName(walk, b));
  EXPECT_EQ(acdbEntNext(walk, walk), RTERROR);
  ResbufPtr list(acdbEntGet(b));
  ads_name byHandle;
  ASSERT_EQ(acdbHandEnt(text(list.get(), 5).c_str(), byHandle), RTNORM);
  EXPECT_TRUE(sameName(byHandle, b));
}

TEST_F(Entities, RegAppAndSymbolNames) {
  EXPECT_EQ(acdbRegApp("TRLV5$_$PARAMETRI-"), RTNORM);
  // The name is taken already, as case does not count, and that is RTREJ; a name with a forbidden
  // character is RTERROR.
  EXPECT_EQ(acdbRegApp("trlv5$_$parametri-"), RTREJ);
  EXPECT_NE(ResbufPtr(acdbTblSearch("APPID", "TRLV5$_$PARAMETRI-", 0)), nullptr);
  EXPECT_EQ(acdbRegApp("BAD<NAME"), RTERROR);
  EXPECT_EQ(acdbSNValid("XREF|LAYER", 0), RTNORM);
  // The same name passes with 0 and fails with 1, so the flag decides whether the vertical bar is
  // allowed.
  EXPECT_EQ(acdbSNValid("XREF|LAYER", 1), RTERROR);
  EXPECT_EQ(acdbSNValid("A*B", 0), RTERROR);
}

TEST_F(Entities, TblNextWalksATableFromTheStartOrASearch) {
  ads_name line;
  makeLine(line, 0, 0, 1, 0, "B");
  std::vector<std::string> names;
  // The first call passes 1 to rewind the table and the later ones pass 0 to step on. Each reset
  // frees the previous record, and null ends the loop.
  for (ResbufPtr r(acdbTblNext("LAYER", 1)); r != nullptr; r.reset(acdbTblNext("LAYER", 0))) {
    names.push_back(text(r.get(), 2));
  }
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "0");
  EXPECT_EQ(names.back(), "B");
  // The third argument, 1, makes the search set the position for tblnext. Looking up the last name
  // but one therefore makes the next record "B"; this needs the two names asserted above.
  ResbufPtr found(acdbTblSearch("LAYER", names[names.size() - 2].c_str(), 1));
  ResbufPtr next(acdbTblNext("LAYER", 0));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(text(next.get(), 2), "B");
  EXPECT_EQ(ResbufPtr(acdbTblNext("NOTABLE", 1)), nullptr);
}

}  // namespace
