// Dimensions made by the host: the "*D" block's entities, the measured text with DIMLFAC and
// the decimals, overrides, angular sectors, text moves and DIMSTYLE Save / Restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cmds/dim_block.h"
#include "cmds/dim_text.h"
#include "db/symbol_lookup.h"

namespace {

// Makes dimensions in a database held in memory and checks the returned result together with the
// block that draws them. SetUp fixes the header variables from which the expected points follow,
// and a test that needs other values sets them before it makes the dimension. The helpers then
// find the block through the blockName in the result and read its entities back. They open objects
// for read and close them again, so a later edit of the same dimension finds nothing left open.
constexpr double kExact = 1e-9;  // drawing units: points the picture computes, not measures

class DimensionTest : public ::testing::Test {
 protected:
  // DIMSCALE 1 leaves the other sizes in plain drawing units. Those sizes differ from one another,
  // so mixing up two variables moves an expected point. A change here changes the numbers in the
  // tests below, for example 22 = 20 + DIMEXE.
  void SetUp() override {
    setShort("DIMDEC", 2);
    setShort("DIMZIN", 0);
    setReal("DIMEXO", 1.0);
    setReal("DIMEXE", 2.0);
    setReal("DIMASZ", 3.0);
    setReal("DIMGAP", 0.5);
    setReal("DIMTXT", 2.5);
    setReal("DIMSCALE", 1.0);
  }
  // ASSERT_TRUE returns from this helper alone: a refused variable marks the test as failed, but
  // the calling test body still runs on. The value must fit a short.
  void setShort(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    ASSERT_TRUE(db.setHeaderVar(name, rb)) << name;
  }
  void setReal(const char* name, double value) {
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    ASSERT_TRUE(db.setHeaderVar(name, rb)) << name;
  }
  // For variables stored as reals, since rreal is read without looking at restype. The check is an
  // EXPECT because a fatal assertion needs a function that returns void.
  double headerReal(const char* name) {
    resbuf rb{};
    EXPECT_TRUE(db.getHeaderVar(name, rb));
    return rb.resval.rreal;
  }

  // The live entities of a block, by class name, in order.
  std::vector<std::string> blockContent(const std::string& name) {
    std::vector<std::string> kinds;
    AcDbObjectId id = trlvhost::findRecord(db.blockTableId(), name.c_str());
    AcDbBlockTableRecord* block = nullptr;
    // An unknown name gives an empty list, not a failure, so it is the caller's comparison that
    // reports it.
    if (acdbOpenObject(block, id, AcDb::kForRead) != Acad::eOk) return kinds;
    for (AcDbObjectId e : block->entityIds()) {
      AcDbEntity* entity = nullptr;
      // An erased entity does not open for read and is passed over, which keeps the list to live
      // ones.
      if (acdbOpenObject(entity, e, AcDb::kForRead) != Acad::eOk) continue;
      kinds.push_back(entity->isA()->name());
      entity->close();
    }
    block->close();
    return kinds;
  }
  // The first entity of class T in the block, read through f.
  template <class T, class F>
  void withFirst(const std::string& blockName, int skip, F f) {
    AcDbObjectId id = trlvhost::findRecord(db.blockTableId(), blockName.c_str());
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, id, AcDb::kForRead), Acad::eOk);
    // The ids are taken as an array of their own, so the block can be closed before its entities
    // are opened.
    AcDbObjectIdArray ids = block->entityIds();
    block->close();
    for (AcDbObjectId e : ids) {
      T* entity = nullptr;
      // Opening through T fails for an entity of another class, so skip counts entities of class T
      // alone: with AcDbLine and skip 2, the third line is read even if other kinds stand between.
      if (acdbOpenObject(entity, e, AcDb::kForRead) != Acad::eOk) continue;
      if (skip-- == 0) {
        // The reference holds only until the close below; f must copy what it wants to keep.
        f(*entity);
        entity->close();
        return;
      }
      entity->close();
    }
    ADD_FAILURE() << "no such entity in " << blockName;
  }
  // Returns an empty string when the block has no text, after withFirst has already recorded the
  // failure.
  std::string textOf(const std::string& blockName) {
    std::string text;
    withFirst<AcDbText>(blockName, 0, [&](AcDbText& t) { text = t.textString(); });
    return text;
  }
  int modelSpaceCount() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    int n = 0;
    // Erased ids may still be listed by the space, so they are left out of the count.
    for (AcDbObjectId id : space->entityIds()) n += id.isErased() ? 0 : 1;
    space->close();
    return n;
  }

  // GoogleTest builds a new fixture object for each test, so blocks, styles and variables set by
  // one test do not reach the next.
  AcDbDatabase db;
};

TEST_F(DimensionTest, AHorizontalDimensionDrawsItsBlockAndNamesIt) {
  // In order: the two measured origins, a point the dimension line passes through, its rotation in
  // radians, whether it is aligned with the origins, and the override text.
  trlvhost::LinearDimension in{{0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0.0, false, ""};
  trlvhost::DimensionResult made = trlvhost::makeLinearDimension(db, in);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made.blockName.substr(0, 2), "*D");
  EXPECT_NEAR(made.measurement, 100.0, kExact);
  EXPECT_EQ(made.shownText, "100.00");
  EXPECT_EQ(blockContent(made.blockName),
            (std::vector<std::string>{"AcDbLine", "AcDbLine", "AcDbLine", "AcDbSolid", "AcDbSolid",
                                      "AcDbText"}));
  // Extension line 1 from DIMEXO above the origin to DIMEXE beyond the dimension line.
  withFirst<AcDbLine>(made.blockName, 0, [](AcDbLine& l) {
    EXPECT_NEAR(l.startPoint().distanceTo({0, 1, 0}), 0.0, kExact);
    EXPECT_NEAR(l.endPoint().distanceTo({0, 22, 0}), 0.0, kExact);
    // ByBlock lets the picture take its colour from the dimension that shows the block.
    EXPECT_EQ(l.colorIndex(), AcDb::kColorByBlock);
  });
  // Skipping the two extension lines leaves the dimension line. It spans the full 0 to 100 and is
  // not shortened by the arrowheads of DIMASZ 3.
  withFirst<AcDbLine>(made.blockName, 2, [](AcDbLine& l) {
    EXPECT_NEAR(l.startPoint().distanceTo({0, 20, 0}), 0.0, kExact);
    EXPECT_NEAR(l.endPoint().distanceTo({100, 20, 0}), 0.0, kExact);
  });
  withFirst<AcDbText>(made.blockName, 0, [](AcDbText& t) {
    // The text sits over the middle of the dimension line, DIMGAP above it: 20 + 0.5 = 20.5.
    EXPECT_NEAR(t.alignmentPoint().distanceTo({50, 20.5, 0}), 0.0, kExact);
    EXPECT_NEAR(t.height(), 2.5, kExact);
  });
  AcDbRotatedDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, made.dimension, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(dim->dimBlockName(), made.blockName.c_str());
  EXPECT_STRCASEEQ(dim->dimensionStyleName(), "STANDARD");
  EXPECT_STREQ(dim->dimensionText(), "");
  EXPECT_EQ(dim->ownerId(), db.modelSpaceId());
  dim->close();
}

TEST_F(DimensionTest, MeasuredTextFollowsTheVariablesAndTheOverride) {
  struct Case {
    const char* name;
    trlvhost::LinearDimension in;
    double lfac;
    int dec;
    int zin;
    double measured;
    const char* shown;
  };
  // The vertical case projects on the Y axis, so the 30 in X does not count and 80 is measured.
  // The aligned one takes the true distance, sqrt(30² + 40²) = 50. With DIMLFAC 0.01 the 150 is
  // shown as 1.50, and with three decimals and DIMZIN 8 the text 1.500 shrinks to 1.5.
  const Case cases[] = {
      {"rotated vertical", {{0, 0, 0}, {30, 80, 0}, {-10, 0, 0}, std::numbers::pi / 2, false, ""},
       1.0, 2, 0, 80.0, "80.00"},
      {"aligned 3-4-5", {{0, 0, 0}, {30, 40, 0}, {0, 0, 0}, 0.0, true, ""}, 1.0, 1, 0, 50.0, "50.0"},
      {"DIMLFAC 0.01 gives metres", {{0, 0, 0}, {150, 0, 0}, {0, 10, 0}, 0.0, false, ""}, 0.01, 2,
       0, 150.0, "1.50"},
      {"DIMZIN 8 drops trailing zeros", {{0, 0, 0}, {150, 0, 0}, {0, 10, 0}, 0.0, false, ""},
       0.01, 3, 8, 150.0, "1.5"},
      {"override with the measured value", {{0, 0, 0}, {100, 0, 0}, {0, 5, 0}, 0.0, false, "L=<>"},
       1.0, 0, 0, 100.0, "L=100"},
      {"a plain override", {{0, 0, 0}, {100, 0, 0}, {0, 5, 0}, 0.0, false, "57\\H0.7x;\\S5^"}, 1.0,
       0, 0, 100.0, "57\\H0.7x;\\S5^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The database is shared by the cases, so each one sets the three variables, or it would
    // inherit those of the case before.
    setReal("DIMLFAC", c.lfac);
    setShort("DIMDEC", c.dec);
    setShort("DIMZIN", c.zin);
    trlvhost::DimensionResult made = trlvhost::makeLinearDimension(db, c.in);
    ASSERT_TRUE(made.ok());
    // The measurement stays the raw distance; DIMLFAC and rounding act on the text alone. So 150
    // is expected here where the text says 1.50.
    EXPECT_NEAR(made.measurement, c.measured, kExact);
    EXPECT_EQ(made.shownText, c.shown);
    EXPECT_EQ(textOf(made.blockName), c.shown);
  }
}

TEST_F(DimensionTest, AnAngleMeasuresTheSectorOfItsArcPoint) {
  struct Case {
    const char* name;
    AcGePoint3d arcPoint;
    const char* shown;
  };
  // The rays point along +X and +Y. An arc point at (7, 7) lies between them and gives 90 degrees;
  // (-7, -7) lies outside and gives the rest of the turn, 360 - 90 = 270. The two bytes at the end
  // are the degree sign in UTF-8.
  const Case cases[] = {{"inside the rays", {7, 7, 0}, "90.00\xC2\xB0"},
                        {"the other side", {-7, -7, 0}, "270.00\xC2\xB0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::AngularDimension in{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, c.arcPoint, ""};
    trlvhost::DimensionResult made = trlvhost::makeAngularDimension(db, in);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.shownText, c.shown);
    std::vector<std::string> kinds = blockContent(made.blockName);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "AcDbArc"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "AcDbSolid"), 2);
  }
}

TEST_F(DimensionTest, WhatMeasuresNothingIsRefusedAndLeavesNoTrace) {
  int before = modelSpaceCount();
  trlvhost::LinearDimension same{{5, 5, 0}, {5, 5, 0}, {5, 10, 0}, 0.0, false, ""};
  EXPECT_EQ(trlvhost::makeLinearDimension(db, same).why, trlvhost::DimensionError::CoincidentOrigins);
  // The origins are 50 apart, but their distance along X is 0, so the refusal must test the
  // projected length and not just whether the points are equal.
  trlvhost::LinearDimension across{{0, 0, 0}, {0, 50, 0}, {10, 0, 0}, 0.0, false, ""};  // vertical, measured horizontally
  EXPECT_EQ(trlvhost::makeLinearDimension(db, across).why, trlvhost::DimensionError::CoincidentOrigins);
  // Both rays run along +X from the vertex, so there is no sector to measure.
  trlvhost::AngularDimension flat{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {5, 5, 0}, ""};
  EXPECT_EQ(trlvhost::makeAngularDimension(db, flat).why, trlvhost::DimensionError::NoAngle);
  EXPECT_EQ(modelSpaceCount(), before);
  // A refusal must not leave a block behind either, which the model space count would not show.
  EXPECT_TRUE(trlvhost::findRecord(db.blockTableId(), "*D1").isNull());
}

TEST_F(DimensionTest, TextEditsRedrawTheSameBlock) {
  trlvhost::LinearDimension in{{0, 0, 0}, {100, 0, 0}, {50, 20, 0}, 0.0, false, ""};
  trlvhost::DimensionResult made = trlvhost::makeLinearDimension(db, in);
  ASSERT_TRUE(made.ok());
  ASSERT_EQ(trlvhost::moveDimensionText(db, made.dimension, {50, 40, 0}), Acad::eOk);
  withFirst<AcDbText>(made.blockName, 0, [](AcDbText& t) {
    EXPECT_NEAR(t.alignmentPoint().distanceTo({50, 40, 0}), 0.0, kExact);
  });
  // The new text must not undo the move: the text position is checked again below and is still
  // (50, 40).
  ASSERT_EQ(trlvhost::setDimensionTextAndRedraw(db, made.dimension, "X <>"), Acad::eOk);
  EXPECT_EQ(textOf(made.blockName), "X 100.00");
  // Three lines, two arrowheads and one text. Entities of the first picture left alive would raise
  // the count.
  EXPECT_EQ(blockContent(made.blockName).size(), 6u);  // the old picture is gone
  AcDbDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, made.dimension, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(dim->textPosition().distanceTo({50, 40, 0}), 0.0, kExact);
  dim->close();
}

TEST_F(DimensionTest, DimstyleSaveAndRestoreCarryTheVariables) {
  setReal("DIMTXT", 5.0);
  ASSERT_EQ(trlvhost::saveDimStyle(db, "BIG"), trlvhost::DimStyleError::None);
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "BIG");
  // Changed after the save, this value must not find its way into BIG, which has to bring back 5.0
  // below.
  setReal("DIMTXT", 1.0);
  ASSERT_EQ(trlvhost::restoreDimStyle(db, "STANDARD"), trlvhost::DimStyleError::None);
  EXPECT_STRCASEEQ(trlvhost::currentDimStyleName(db).c_str(), "STANDARD");
  // The name is found whatever its case, and the current name is then reported as it was saved, in
  // capitals.
  ASSERT_EQ(trlvhost::restoreDimStyle(db, "big"), trlvhost::DimStyleError::None);
  EXPECT_EQ(headerReal("DIMTXT"), 5.0);  // exact: copied
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "BIG");

  // Both refusals must leave the current style as it was.
  EXPECT_EQ(trlvhost::restoreDimStyle(db, "NOPE"), trlvhost::DimStyleError::NotFound);
  EXPECT_EQ(trlvhost::saveDimStyle(db, "BAD<NAME"), trlvhost::DimStyleError::InvalidName);
  EXPECT_EQ(trlvhost::currentDimStyleName(db), "BIG");
  trlvhost::DimensionResult made =
      trlvhost::makeLinearDimension(db, {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, 0.0, false, ""});
  // The restored DIMTXT reaches the picture: 5.0 times the DIMSCALE of 1 saved with BIG.
  withFirst<AcDbText>(made.blockName, 0, [](AcDbText& t) { EXPECT_NEAR(t.height(), 5.0, kExact); });
}

}  // namespace
