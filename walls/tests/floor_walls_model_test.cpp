// The floor walls model built from wall LINEs, ARCs and opening tags: how faces chain and
// which openings bridge them, what the readers keep of a side's data, the tag reader, the
// single-face builders and the wall picker.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "edapi.h"
#include "walls/entity_names.h"
#include "walls/model/floor_walls_model.h"
#include "walls/tests/floor_walls_fixture.h"
#include "walls/wall_picker.h"

namespace trlv::test {
namespace {

// Draws wall lines, arcs and opening inserts through the fixture, runs CFACCIATE over them and
// compares the linked lists it makes with counts and coordinates worked out by hand. Walls and
// tags have to be in the drawing before a build or a read, because the model takes its data from
// there. Some tests call the line reader, the tag reader or the picker directly, without building
// faces. The fixture sets the drawing tolerance to 0.001 and registers the one wall layer these
// tests rely on. A null list counts as zero faces.
int countFaces(const WallFace* f, int kind) {
  int n = 0;
  for (; f != nullptr; f = f->next) n += f->kind == kind ? 1 : 0;
  return n;
}

// Side y = 0 of a wall in three pieces with gaps at 100-150 and 300-350.
TEST_F(FloorWallsTest, CollinearLinesJoinOnlyAcrossOpenings) {
  // The segment and opening counts describe the face with the greatest distance from start to end.
  // With one window at 100-150 the faces run 0-300 and 350-500, so the longest has two segments
  // and one opening.
  struct Case {
    const char* name;
    std::vector<TagSpec> openings;
    const char* tagLayer;
    int faces;
    int segmentsOfLongest;
    int openingsOfLongest;
  };
  // The jambs stay where the straight window has them, so only the kind can keep this tag from
  // bridging the gap.
  TagSpec curved = window(100, 150);
  curved.kind = kOpeningCurved;
  const Case cases[] = {
      {"two windows bridge both gaps", {window(100, 150), window(300, 350)}, "TRLV2DOBJECTS$0", 1, 3, 2},
      {"no opening: three faces", {}, "TRLV2DOBJECTS$0", 3, 1, 0},
      {"one window, one bare gap", {window(100, 150)}, "TRLV2DOBJECTS$0", 2, 2, 1},
      {"a curved wall's opening never bridges", {curved}, "TRLV2DOBJECTS$0", 3, 1, 0},
      {"a window of another floor never bridges", {window(100, 150), window(300, 350)}, "TRLV2DOBJECTS$300", 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once and will run TearDown at the end, so this pair
    // keeps the calls balanced while each case starts afresh. TearDown must come first: it
    // restores the saved tolerance, and a second SetUp without it would save 0.001 as the original
    // value.
    TearDown();
    SetUp();
    wallLine({0, 0, 0}, {100, 0, 0});
    wallLine({300, 0, 0}, {150, 0, 0});  // drawn backwards: chaining turns it
    wallLine({350, 0, 0}, {500, 0, 0});
    for (const TagSpec& t : c.openings) {
      ads_name o;
      opening(t, o, {}, c.tagLayer);
    }
    // Both settings must give the same faces, even for the tags on the other floor's layer. The
    // walls are drawn once per case, so the second model reads the same lines as the first.
    for (bool allFloorTags : {false, true}) {
      CFACCIATE model;
      model.build(false, allFloorTags, nullptr);
      EXPECT_EQ(countFaces(model.faces, kFaceStraight), c.faces);
      // With no faces the loop is skipped and the assertion below stops the test before a null
      // pointer is followed. On equal lengths the earlier face stays; in the three-face cases the
      // two faces of length 150 have the same expected counts.
      const WallFace* longest = model.faces;
      for (const WallFace* f = model.faces; f != nullptr; f = f->next) {
        if (distance2d(f->start, f->end) > distance2d(longest->start, longest->end)) longest = f;
      }
      ASSERT_NE(longest, nullptr);
      EXPECT_EQ(countNodes(longest->segments), c.segmentsOfLongest);
      EXPECT_EQ(countNodes(longest->openings), c.openingsOfLongest);
      // Distances are measured from the face's own start, so the check holds whichever way the
      // face runs. From x = 0 it compares 100 < 150 and 300 < 350; from x = 500 it compares 150 <
      // 200 and 350 < 400.
      for (const FaceSegment* s = longest->segments; s != nullptr && s->next != nullptr; s = s->next) {
        EXPECT_LT(distance2d(longest->start, s->end), distance2d(longest->start, s->next->start))
            << "segments run in order from the face's start";
      }
      EXPECT_EQ(model.readSegments, nullptr) << "building consumes the read lines";
    }
  }
}

// The first two lines share the point (100, 0), so touching ends alone must not join them. With a
// tolerance of 0.001, 100 tolerances are 0.1, and the third line lies 0.5 away.
TEST_F(FloorWallsTest, LinesAtAnAngleOrOffTheLineStaySeparate) {
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({100, 0, 0}, {200, 50, 0});   // meets at an angle
  wallLine({100, 0.5, 0}, {0, 0.5, 0});  // parallel, half a unit off (beyond 100 tolerances)
  CFACCIATE model;
  model.build(true, false, nullptr);
  EXPECT_EQ(countFaces(model.faces, kFaceStraight), 3);
}

// Building edits the drawing as well as reading it, so the names are kept from creation and
// checked afterwards. The count of one shows that the erased line leaves no face behind.
TEST_F(FloorWallsTest, AZeroLengthWallLineIsErasedWhenTheModelIsBuilt) {
  ads_name zero, kept;
  wallLine({5, 5, 0}, {5, 5, 0}, zero);
  wallLine({0, 0, 0}, {10, 0, 0}, kept);
  CFACCIATE model;
  model.build(true, false, nullptr);
  EXPECT_EQ(countNodes(model.faces), 1);
  EXPECT_TRUE(erased(zero));
  EXPECT_FALSE(erased(kept));
}

// An inner arc of radius 100 and an outer one of 130, each interrupted between 1.0 and 1.2
// radians by one opening whose jambs begin on the inner side.
TEST_F(FloorWallsTest, ACurvedWallsOpeningIsFoundOnBothSides) {
  const Point3 centre{0, 0, 0};
  for (double r : {100.0, 130.0}) {
    wallArc(centre, r, 0.0, 1.0);
    wallArc(centre, r, 1.2, piValue);
  }
  TagSpec t;
  t.kind = kOpeningCurved;
  // Gives the point at an angle in radians and a radius about the origin. Each jamb crosses from
  // radius 100 to 130 at one angle, so a single tag touches the arc ends on both sides of the
  // wall.
  auto at = [&](double a, double r) { return Point3{r * std::cos(a), r * std::sin(a), 0}; };
  t.jambA = {at(1.0, 100), at(1.0, 130)};
  t.jambB = {at(1.2, 100), at(1.2, 130)};
  ads_name o;
  opening(t, o, centre);
  CFACCIATE model;
  model.build(false, false, nullptr);
  ASSERT_EQ(countFaces(model.faces, kFaceCurved), 2);
  for (const WallFace* f = model.faces; f != nullptr; f = f->next) {
    SCOPED_TRACE(f->arc.radius);
    EXPECT_EQ(countNodes(f->arcs), 2);
    EXPECT_EQ(countNodes(f->openings), 1);
    // The face's arc covers both pieces and the gap between them: it runs from the start of the
    // first, 0, to the end of the second, pi, although nothing is drawn from 1.0 to 1.2.
    EXPECT_NEAR(f->arc.startAngle, 0.0, 1e-9);
    EXPECT_NEAR(f->arc.endAngle, piValue, 1e-9);
  }
}

// Radius and angles are equal and only the centres differ, so the centre alone must keep the arcs
// apart.
TEST_F(FloorWallsTest, AnArcWithoutPartnerIsAFaceAlone) {
  wallArc({0, 0, 0}, 100, 0.0, 1.0);
  wallArc({500, 0, 0}, 100, 0.0, 1.0);  // another centre: no partner
  CFACCIATE model;
  model.build(false, false, nullptr);
  EXPECT_EQ(countFaces(model.faces, kFaceCurved), 2);
}

TEST_F(FloorWallsTest, TheSideDataReadsIntoTheSegment) {
  Groups xd;
  // The values are read by position: top 250, depth 20, edge code 2, the height flag 1.0 and a
  // last integer 0. That 0 differs from the 1 stored under the wall type, which makes the
  // overwriting visible.
  xd.text(1001, xdata::kWallSide).real(1040, 250).real(1040, 20).integer(1070, 2).real(1040, 1.0).integer(1070, 0);
  xd.text(1001, xdata::kWallType).text(1000, "Brick 30").integer(1070, 1);
  xd.text(1001, xdata::kCoveringsAbove).real(1040, 12.5).integer(1070, 3).text(1000, "SLAB1").text(1000, "SLAB2");
  xd.text(1001, xdata::kCoveringsBelow).real(1040, 4.0).integer(1070, 1);
  xd.text(1001, xdata::kAutomatic3d).integer(1070, 2);
  xd.text(1001, xdata::kRectangleLine).real(1040, 7);
  ads_name full, plain;
  wallLine({0, 0, 0}, {100, 0, 0}, full, xd.take());
  wallLine({0, 50, 0}, {100, 50, 0}, plain);
  // These arguments are what a line without side data falls back on: top 300, bottom 0 and edge
  // code 1. They differ from the stored 250, 20 and 2, so a default cannot pass for a value that
  // was read.
  CFACCIATE model(300.0, 0.0, 1);
  FaceSegment* s = model.readLineWalls(full, kReadAllLines);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->topZ, 250.0);
  // The bottom is stored as a positive depth and read with its sign turned, so 20 becomes -20.
  EXPECT_EQ(s->bottomZ, -20.0);
  EXPECT_EQ(s->edgeCode, 2);
  EXPECT_EQ(s->keepHeightUnderSlabs, 1.0);
  EXPECT_EQ(s->wallType, "Brick 30");
  EXPECT_EQ(s->external, 1) << "the wall type's flag overwrites the 3D data's last value";
  EXPECT_EQ(s->upperLinkValue, 12.5);
  EXPECT_EQ(s->upperLinkKind, 3);
  ASSERT_NE(s->upperLinks, nullptr);
  EXPECT_STREQ(s->upperLinks->text.get(), "SLAB1");
  ASSERT_NE(s->upperLinks->next, nullptr);
  EXPECT_STREQ(s->upperLinks->next->text.get(), "SLAB2");
  EXPECT_EQ(s->lowerLinkValue, 4.0);
  EXPECT_EQ(s->lowerLinkKind, 1);
  EXPECT_EQ(s->autoMeshKind, 2);
  EXPECT_EQ(s->rectangleNumber, 7.0);
  // SetUp registers a single wall layer, so its index is 0.
  EXPECT_EQ(s->wallLayerIndex, 0);
  // The second read starts from a cleared model, and the old segment pointer is not used past this
  // point.
  model.clear();
  s = model.readLineWalls(plain, kReadAllLines);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->topZ, 300.0) << "the floor height";
  EXPECT_EQ(s->bottomZ, 0.0);
  EXPECT_EQ(s->edgeCode, 1) << "the floor option";
  EXPECT_EQ(s->wallType, "Generic wall");
  EXPECT_EQ(s->external, 0);
}

TEST_F(FloorWallsTest, ReaderModesSplitRectangleLines) {
  Groups xd;
  xd.text(1001, xdata::kRectangleLine).real(1040, 1);
  ads_name rectangle;
  wallLine({0, 0, 0}, {10, 0, 0}, rectangle, xd.take());
  wallLine({0, 20, 0}, {10, 20, 0});
  struct Case {
    int mode;
    int count;
  } cases[] = {{kReadAllLines, 2}, {kReadRectangleLines, 1}, {kReadNonRectangleLines, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A null name reads the floor's walls instead of one given line. Each mode gets its own model,
    // so the counts do not add up across cases.
    CFACCIATE model;
    EXPECT_EQ(countNodes(model.readLineWalls(nullptr, c.mode)), c.count);
  }
}

TEST_F(FloorWallsTest, FaceSlabLinkAndAutomaticKindComeFromItsSegments) {
  Groups xd;
  xd.text(1001, xdata::kCoveringsBelow).real(1040, 0).integer(1070, 0).text(1000, "SLAB");
  xd.text(1001, xdata::kAutomatic3d).integer(1070, 1);
  ads_name linked;
  wallLine({0, 0, 0}, {10, 0, 0}, linked, xd.take());
  // This line touches the first at (10, 0), and the two form one face without an opening. It
  // carries no side data, so the slab link and the automatic kind of the face can only come from
  // the other segment.
  wallLine({10, 0, 0}, {20, 0, 0});
  CFACCIATE model;
  model.build(true, false, nullptr);
  ASSERT_EQ(countNodes(model.faces), 1);
  EXPECT_EQ(model.faces->slabLinked, 1);
  EXPECT_EQ(model.faces->autoMeshKind, 1);
  EXPECT_EQ(model.findFace(linked), model.faces);
}

TEST_F(FloorWallsTest, TagReadsByKind) {
  TagSpec straight = window(100, 150);
  // The first outline has four stored points with the first one doubled, leaving three; the second
  // has three distinct points.
  straight.outlines = {{{0, 1, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}}, {{5, 5, 0}, {6, 5, 0}, {6, 6, 0}}};
  TagSpec noEighth = window(100, 150);
  noEighth.withEighth = false;
  TagSpec corner;
  corner.kind = kOpeningCorner;
  corner.corners = {{100, 100, 0}, {130, 130, 0}};
  corner.jambA = {{130, 60, 0}, {130, 60, 0}, {100, 60, 0}};  // a repeated point is dropped
  corner.jambB = {{60, 130, 0}, {60, 100, 0}};
  ads_name a, b, c;
  opening(straight, a);
  opening(noEighth, b);
  opening(corner, c);

  // The deleter frees the tag on each reset and also when a failed assertion leaves the test
  // early.
  std::unique_ptr<OpeningTag, decltype(&freeOpeningTags)> tag(readOpeningTag(a), freeOpeningTags);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->kind, 11);
  EXPECT_EQ(tag->value191, 2);
  EXPECT_EQ(tag->value190, 0.75);
  EXPECT_EQ(tag->value11016, 2.5);
  EXPECT_EQ(tag->wallThickness, 30.0);
  // For a straight window P1 and P2 are the last points of the two jambs, P3 and P4 the first
  // ones. Here that gives (100, 30), (150, 30), (100, 0) and (150, 0).
  EXPECT_EQ(tag->P1.x, 100.0);
  EXPECT_EQ(tag->P1.y, 30.0);
  EXPECT_EQ(tag->P2.x, 150.0);
  EXPECT_EQ(tag->P3.y, 0.0);
  EXPECT_EQ(tag->P4.x, 150.0);
  EXPECT_EQ(countNodes(tag->cutB), 3) << "the first stored outline is cutB, its repeat dropped";
  EXPECT_EQ(countNodes(tag->cutA), 3);
  EXPECT_EQ(tag->cutC, nullptr);

  tag.reset(readOpeningTag(b));
  ASSERT_NE(tag, nullptr);
  // Only the last number is left out, so the 1.5 stored earlier serves for both values while the
  // thickness before it still reads as 30.
  EXPECT_EQ(tag->value11016, tag->value11015) << "without its eighth value";
  EXPECT_EQ(tag->wallThickness, 30.0);

  tag.reset(readOpeningTag(c));
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(countNodes(tag->jambA), 2);
  // In a corner tag P2 and P5 go with the two corner points, (100, 100) and (130, 130), while the
  // other four points are jamb ends.
  EXPECT_EQ(tag->P2.x, 100.0);
  EXPECT_EQ(tag->P5.x, 130.0);
  EXPECT_EQ(tag->P4.x, 130.0);  // first of jambA
  EXPECT_EQ(tag->P1.x, 100.0);  // last of jambA
  EXPECT_EQ(tag->P6.y, 130.0);
  EXPECT_EQ(tag->P3.y, 100.0);
}

TEST_F(FloorWallsTest, IncompleteTagsAreNotRead) {
  TagSpec oneDistinct = window(100, 150);
  // Both points are equal, so dropping the repeat leaves a jamb with a single point.
  oneDistinct.jambB = {{150, 0, 0}, {150, 0, 0}};
  ads_name bad, none, noKind;
  opening(oneDistinct, bad);
  Groups plain;
  plain.text(1001, xdata::kParameters).text(1000, "chair");
  objectInsert({}, plain.take(), none);
  Groups empty;
  // The cut data is there but holds no integer for a kind.
  empty.text(1001, xdata::kCutProfiles).real(1040, 1.0);
  objectInsert({}, empty.take(), noKind);
  // The loop goes over pointers because an ads_name is an array and cannot be copied into the
  // list.
  for (const auto* e : {&bad, &none, &noKind}) EXPECT_EQ(readOpeningTag(*e), nullptr);
}

TEST_F(FloorWallsTest, TheCurvedTagHoldsItsAnglesAndSideRadius) {
  TagSpec t;
  t.kind = kOpeningCurved;
  t.jambA = {{0, 100, 0}, {0, 130, 0}};
  t.jambB = {{-100, 0, 0}, {-130, 0, 0}};
  ads_name o;
  opening(t, o, {0, 0, 0});
  std::unique_ptr<OpeningTag, decltype(&freeOpeningTags)> tag(readOpeningTag(o), freeOpeningTags);
  ASSERT_NE(tag, nullptr);
  // Seen from the origin, jambA lies along the positive y axis and jambB along the negative x
  // axis, hence pi/2 and pi. The side radius is that of the jambs' first points, 100, not 130.
  EXPECT_NEAR(openingFirstAngle(*tag), piValue / 2, 1e-12);
  EXPECT_NEAR(openingSecondAngle(*tag), piValue, 1e-12);
  EXPECT_NEAR(openingSideRadius(*tag), 100.0, 1e-12);
  // P5 and P6 hold the far ends of the jambs, at radius 130.
  EXPECT_EQ(tag->P5.y, 130.0);
  EXPECT_EQ(tag->P6.x, -130.0);
}

TEST_F(FloorWallsTest, SingleFaceBuilders) {
  ads_name first, other, free, arc;
  wallLine({0, 0, 0}, {100, 0, 0}, first);
  wallLine({150, 0, 0}, {300, 0, 0}, other);
  wallLine({0, 0, 0}, {0, 100, 0});
  ads_name o;
  opening(window(100, 150), o);
  Groups g;
  g.text(RTDXF0, "LINE").text(8, "NOTES").point(10, {}).point(11, {5, 5, 0});
  ASSERT_TRUE(makeEntity(g.take(), free));
  wallArc({0, 0, 0}, 200, 0.0, 1.0, arc);
  // Starts at 1.0, where the first arc ends, so the two join without an opening.
  wallArc({0, 0, 0}, 200, 1.0, 2.0);
  {
    CFACCIATE model;
    // Starts from the right-hand piece, 150-300, so the face has to grow backwards across the
    // window at 100-150 to reach x = 0.
    WallFace* face = model.buildLineFace(other);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->start.x, 0.0);
    EXPECT_EQ(face->end.x, 300.0);
    EXPECT_EQ(countNodes(face->openings), 1);
    EXPECT_EQ(countNodes(model.readSegments), 1) << "the crossing wall stays read";
    // The face returned here is the caller's to free, unlike the faces that a full build keeps in
    // the model.
    freeWallFaces(face);
  }
  {
    CFACCIATE model;
    EXPECT_EQ(model.buildLineFace(free), nullptr);
  }
  {
    CFACCIATE model;
    WallFace* face = model.buildArcFace(arc);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->kind, kFaceCurved);
    EXPECT_NEAR(face->arc.endAngle, 2.0, 1e-12);
    freeWallFaces(face);
  }
}

// A pick on a plain LINE crossing a wall LINE's row 3 and 10 units away, with a pick box
// smaller than the gap: the crossing window around the pick finds the wall at 3 only.
TEST_F(FloorWallsTest, ThePickerFindsAWallNearThePick) {
  ads_name line, plain;
  wallLine({0, 0, 0}, {100, 0, 0}, line);
  Groups g;
  g.text(RTDXF0, "LINE").text(8, "NOTES").point(10, {50, 2, 0}).point(11, {50, 20, 0});
  ASSERT_TRUE(makeEntity(g.take(), plain));
  resbuf box{};
  box.restype = RTSHORT;
  box.resval.rint = 1;
  ASSERT_EQ(acedSetVar("PICKBOX", &box), RTNORM);
  struct Case {
    // Both picks lie on the plain line, which runs from y = 2 to 20 at x = 50, so the entity under
    // the cursor is never the wall itself.
    const char* pick;
    int result;
  } cases[] = {{"50,3", kPickFound}, {"50,10", kPickNoWall}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    // The answer has to be queued before the call that asks for it.
    input << c.pick;
    ads_name found;
    double elevation = 0.0;
    Point3 at;
    EXPECT_EQ(pickWallEntity("LINE", "\nSelect a wall: ", found, elevation, false, nullptr, &at), c.result);
    if (c.result == kPickFound) {
      EXPECT_TRUE(sameEntityName(found, line));
    }
    // The picked point is reported in both cases, also when no wall is found.
    EXPECT_EQ(at.x, 50.0);
  }
  // The string works both ways: it passes in the keywords allowed and comes back holding the one
  // typed.
  std::string keywords = "Whole";
  input << "Whole";
  ads_name found;
  double elevation = 0.0;
  EXPECT_EQ(pickWallEntity("TUTTO", "\nSelect [Whole]: ", found, elevation, false, &keywords, nullptr), kPickKeyword);
  EXPECT_EQ(keywords, "Whole");
  input << "*cancel*";
  EXPECT_EQ(pickWallEntity("ARC", "\nSelect: ", found, elevation, false, nullptr, nullptr), kPickCancelled);
}

}  // namespace
}  // namespace trlv::test
