// WBLOCK writing drawings, -INSERT reading them back (attributes on the command line, presets,
// "name=file", "*" exploded), DDATTE, SAVEAS and QSAVE, their refusals and undo.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "docapi.h"
#include "edapi.h"
#include "platform/support_path.h"
#include "testing/cmds_fixture.h"

namespace {

// Runs the drawing-file commands from typed scripts, then checks the drawing, the transcript and
// the files written. In a script each newline is one Enter, so an empty line takes a prompt's
// default or ends a selection. The fixture puts a temporary folder on the support path, and
// writeDoorFile leaves door.dwg in it; a test must call that before it can insert "door" by its
// bare name. WBLOCK erases what it wrote, so after writeDoorFile the drawing is empty again.
constexpr double kExact = 1e-9;  // drawing units: copies of typed coordinates

class InsertWblock : public trlvtest::CommandsFixture {
 protected:
  // The base sets up first; the folder then joins the search path, without which -INSERT would not
  // find "door" unless given its full path.
  void SetUp() override {
    CommandsFixture::SetUp();
    trlvhost::addSupportFolder(folder.path());
  }
  // Takes the folder off the search path again, so that a later test cannot find this one's files;
  // the folder itself lives on until the fixture is destroyed.
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    CommandsFixture::TearDown();
  }
  // The ASSERT leaves only this helper: after a refused variable the calling test is marked failed
  // but still runs on.
  void setShort(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM) << name;
  }
  // A door: a line, and an attribute definition asking its number.
  void drawDoor() {
    addLine({0, 0, 0}, {10, 0, 0});
    // "D1" is the default value, NUMBER the tag and "Door number" the prompt. Once appended, the
    // definition belongs to the database, so it is closed and not deleted.
    auto* def = new AcDbAttributeDefinition(AcGePoint3d(0, 2, 0), "D1", "NUMBER", "Door number");
    def->setHeight(2.5);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(def), Acad::eOk);
    def->close();
    space->close();
  }
  std::string writeDoorFile() {
    drawDoor();
    std::string path = folder.path() + "/door.dwg";
    // The empty answer after the path names no block, so WBLOCK goes on to ask a base point and a
    // selection. The window -1,-1 to 20,20 holds both the line and the definition at 0,2, and the
    // last empty line ends the selection. EXPECT is used because ASSERT cannot stand in a function
    // returning a value.
    EXPECT_TRUE(run("WBLOCK\n" + path + "\n\n0,0\nW\n-1,-1\n20,20\n\n").ok()) << transcript();
    return path;
  }
  // The reference's attribute values in order.
  std::vector<std::string> attributeValues(AcDbObjectId reference) {
    std::vector<std::string> values;
    AcDbBlockReference* insert = nullptr;
    // A reference that does not open gives an empty list, which fails a comparison with expected
    // values instead of ending the test here.
    if (acdbOpenObject(insert, reference, AcDb::kForRead) != Acad::eOk) return values;
    std::unique_ptr<AcDbObjectIterator> it(insert->attributeIterator());
    for (it->start(); !it->done(); it->step()) {
      AcDbAttribute* a = nullptr;
      if (acdbOpenObject(a, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
      values.push_back(a->textString());
      a->close();
    }
    insert->close();
    return values;
  }

  trlvhost::test::TempFolder folder;
};

TEST_F(InsertWblock, WblockWritesTheSelectionAndErasesItForOops) {
  std::string path = writeDoorFile();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(entityIds().empty());  // erased, as the platform does
  ASSERT_TRUE(run("OOPS\n").ok());
  EXPECT_EQ(entityIds().size(), 2u);
  // false leaves out the default contents, as readDwgFile is to fill the database.
  AcDbDatabase written(false);
  ASSERT_EQ(written.readDwgFile(path.c_str()), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, written.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(space->entityIds().size(), 2u);
  space->close();
}

TEST_F(InsertWblock, InsertAsksTheAttributesOnTheCommandLine) {
  writeDoorFile();
  setShort("ATTDIA", 0);
  setShort("ATTREQ", 1);
  // The answers are the block, the point, X scale 2, Enter for Y, rotation 90 and the attribute's
  // value. ATTDIA 0 keeps the last question on the command line, where a script can answer it.
  ASSERT_TRUE(run("-INSERT\ndoor\n100,50\n2\n\n90\nD7\n").ok()) << transcript();
  EXPECT_NE(transcript().find("Door number <D1>: D7"), std::string::npos) << transcript();
  AcDbBlockReference* insert = nullptr;
  ASSERT_EQ(acdbOpenObject(insert, lastEntity(), AcDb::kForRead), Acad::eOk);
  EXPECT_STRCASEEQ(insert->blockName(), "door");
  EXPECT_NEAR(insert->position().distanceTo({100, 50, 0}), 0.0, kExact);
  EXPECT_NEAR(insert->scaleFactors().sx, 2.0, kExact);
  EXPECT_NEAR(insert->scaleFactors().sy, 2.0, kExact);  // Enter: as X
  EXPECT_NEAR(insert->rotation(), std::numbers::pi / 2, kExact);
  insert->close();
  EXPECT_EQ(attributeValues(lastEntity()), std::vector<std::string>{"D7"});
  // D7 belongs to the reference alone; the block keeps its definition, in the order the door was
  // drawn.
  EXPECT_EQ(entityKinds("door"), (std::vector<std::string>{"AcDbLine", "AcDbAttributeDefinition"}));
}

TEST_F(InsertWblock, AFileInsertedAgainRedefinesItsBlockOnce) {
  writeDoorFile();
  setShort("ATTDIA", 0);
  setShort("ATTREQ", 1);
  // With the extension given, the second -INSERT reads the file again although the block exists,
  // and the block's name is still "door" without it.
  ASSERT_TRUE(run("-INSERT\ndoor.dwg\n0,0\n1\n\n0\nD7\n-INSERT\ndoor.dwg\n10,0\n1\n\n0\nD8\n").ok()) << transcript();
  EXPECT_NE(transcript().find("Block \"door\" redefined"), std::string::npos) << transcript();
  EXPECT_EQ(attributeValues(lastEntity()), std::vector<std::string>{"D8"});
  // A second reading that added to the block instead of replacing its contents would give four
  // entities here.
  EXPECT_EQ(entityKinds("door"), (std::vector<std::string>{"AcDbLine", "AcDbAttributeDefinition"}));
}

TEST_F(InsertWblock, InsertOptionsAndSources) {
  std::string path = writeDoorFile();
  // A zero sx marks the case that leaves no reference, only the exploded entities.
  struct Case {
    const char* name;
    std::string script;
    const char* lastKind;
    double sx, sy;
    std::vector<std::string> values;
  };
  // The cases share one drawing and run in order. Presets given before the point drop the scale
  // prompts, so after 5,5 only the rotation and the attribute are answered. The exploded case asks
  // one scale and no attribute value, and ends with the definition because the line comes first in
  // the block.
  const Case cases[] = {
      {"ATTREQ 0 takes the defaults", "ATTREQ\n", "AcDbBlockReference", 1, 1, {"D1"}},
      {"X, Y and Z preset before the point", "-INSERT\ndoor\n_X\n2\n_Y\n3\n_Z\n1\n5,5\n0\n\n",
       "AcDbBlockReference", 2, 3, {"D1"}},
      {"name=file defines another block", "-INSERT\nD2=" + path + "\n5,5\n\n\n0\n\n",
       "AcDbBlockReference", 1, 1, {"D1"}},
      {"exploded from the file", "-INSERT\n*door\n5,5\n\n0\n", "AcDbAttributeDefinition", 0, 0, {}},
  };
  setShort("ATTDIA", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // rfind at position 0 tests how the name starts. The case named after ATTREQ runs with 0 and
    // with the script chosen below, which has no answer for an attribute.
    setShort("ATTREQ", std::string(c.name).rfind("ATTREQ", 0) == 0 ? 0 : 1);
    std::string script = std::string(c.name).rfind("ATTREQ", 0) == 0 ? "-INSERT\ndoor\n5,5\n\n\n0\n" : c.script;
    ASSERT_TRUE(run(script).ok()) << transcript();
    ASSERT_EQ(entityKinds().back(), c.lastKind) << transcript();
    if (c.sx == 0) continue;
    AcDbBlockReference* insert = nullptr;
    ASSERT_EQ(acdbOpenObject(insert, lastEntity(), AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(insert->scaleFactors().sx, c.sx, kExact);
    EXPECT_NEAR(insert->scaleFactors().sy, c.sy, kExact);
    insert->close();
    EXPECT_EQ(attributeValues(lastEntity()), c.values);
  }
  EXPECT_TRUE(hasBlock("D2"));
}

// The attribute "D7" 2.5 high runs from 0,2 to 5,2; mirrored about x = 20 it reads from 35,2.
TEST_F(InsertWblock, MirrorKeepsTheAttributesOfABlockReadable) {
  writeDoorFile();
  setShort("ATTDIA", 0);
  setShort("ATTREQ", 1);
  // L picks the new reference, the axis runs along x = 20, and N keeps the source, so the
  // reference itself is mirrored.
  ASSERT_TRUE(run("-INSERT\ndoor\n0,0\n\n\n0\nD7\nMIRROR\nL\n\n20,0\n20,10\nN\n").ok()) << transcript();
  AcDbBlockReference* insert = nullptr;
  ASSERT_EQ(acdbOpenObject(insert, lastEntity(), AcDb::kForRead), Acad::eOk);
  std::unique_ptr<AcDbObjectIterator> it(insert->attributeIterator());
  insert->close();
  it->start();
  ASSERT_FALSE(it->done());
  AcDbAttribute* attribute = nullptr;
  ASSERT_EQ(acdbOpenObject(attribute, it->objectId(), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(attribute->textString(), "D7");
  // Mirroring takes x to 40 - x, so the text's span 0 to 5 becomes 35 to 40. Readable text starts
  // at the left end, 35; text merely flipped would start at 40.
  EXPECT_NEAR(attribute->position().distanceTo({35, 2, 0}), 0.0, kExact);
  EXPECT_FALSE(attribute->isMirroredInX());
  EXPECT_FALSE(attribute->isMirroredInY());
  EXPECT_NEAR(attribute->rotation(), 0.0, kExact);
  attribute->close();
}

// A block based at 10,10 inserted at 200,0: its line 10,10-20,10 lies at 200,0-210,0 for
// the picture, for snaps into the block and for the attributes it places.
TEST_F(InsertWblock, AReferencePlacesItsBlockByTheBasePoint) {
  addLine({10, 10, 0}, {20, 10, 0});
  ASSERT_TRUE(run("WBLOCK\n" + folder.path() + "/based.dwg\n\n10,10\nALL\n\n").ok()) << transcript();
  ASSERT_TRUE(run("-INSERT\nbased\n200,0\n\n\n0\n").ok()) << transcript();
  AcDbBlockReference* insert = nullptr;
  ASSERT_EQ(acdbOpenObject(insert, lastEntity(), AcDb::kForRead), Acad::eOk);
  AcDbExtents box;
  ASSERT_EQ(insert->getGeomExtents(box), Acad::eOk);
  insert->close();
  // Each point moves by the insertion less the base: 10,10 goes to 200,0 and 20,10 to 210,0.
  // Leaving out the base would put the second at 220,10.
  EXPECT_NEAR(box.minPoint().distanceTo({200, 0, 0}), 0.0, kExact);
  EXPECT_NEAR(box.maxPoint().distanceTo({210, 0, 0}), 0.0, kExact);
  // About 0.45 units from the line's end, so the exact 210,0 below can only come from the snap.
  const ads_point near = {209.6, 0.2, 0};
  ads_point snapped;
  ASSERT_EQ(acedOsnap(near, "_END", snapped), RTNORM);
  EXPECT_NEAR(snapped[0], 210.0, kExact);
  EXPECT_NEAR(snapped[1], 0.0, kExact);
}

TEST_F(InsertWblock, InsertRefusalsAddNothing) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"no such file", "-INSERT\nnowhere\n", "\"nowhere\": Can't find file in search path."},
      {"invalid name", "-INSERT\na<b\n", "Invalid block name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outcome is not asserted, since a refusal is expected; the message and the empty drawing
    // decide.
    run(c.script);
    EXPECT_NE(transcript().find(c.message), std::string::npos) << transcript();
    EXPECT_TRUE(entityIds().empty());
  }
}

TEST_F(InsertWblock, UTakesAnInsertionAndTheBlockItDefinedAway) {
  writeDoorFile();
  ASSERT_TRUE(run("U\n").ok());  // the WBLOCK: its objects are back
  EXPECT_EQ(entityIds().size(), 2u);
  setShort("ATTREQ", 0);
  ASSERT_TRUE(run("-INSERT\ndoor\n5,5\n\n\n0\n").ok());
  ASSERT_TRUE(hasBlock("door"));
  // One U removes both the reference and the block definition the insertion brought in.
  ASSERT_TRUE(run("U\n").ok());
  EXPECT_FALSE(hasBlock("door"));
  EXPECT_EQ(entityIds().size(), 2u);
}

TEST_F(InsertWblock, DdatteChangesTheValuesAndUTakesThemBack) {
  writeDoorFile();
  setShort("ATTREQ", 0);
  ASSERT_TRUE(run("-INSERT\ndoor\n0,0\n\n\n0\n").ok());
  // 5,0 picks the reference on its line, which runs from 0,0 to 10,0.
  ASSERT_TRUE(run("DDATTE\n5,0\nD9\n").ok()) << transcript();
  EXPECT_EQ(attributeValues(lastEntity()), std::vector<std::string>{"D9"});
  run("DDATTE\n500,500\n");  // a missed pick: nothing to edit
  EXPECT_EQ(attributeValues(lastEntity()), std::vector<std::string>{"D9"});
  // A single U reaches the edit, so the missed pick in between does not cost a step.
  ASSERT_TRUE(run("U\n").ok());
  EXPECT_EQ(attributeValues(lastEntity()), std::vector<std::string>{"D1"});
}

TEST_F(InsertWblock, WblockOfABlockAndItsRefusals) {
  writeDoorFile();
  setShort("ATTREQ", 0);
  ASSERT_TRUE(run("-INSERT\ndoor\n0,0\n\n\n0\n").ok());
  std::string again = folder.path() + "/again.dwg";
  // A block's name in place of the empty answer needs neither base point nor selection.
  ASSERT_TRUE(run("WBLOCK\n" + again + "\ndoor\n").ok());
  EXPECT_TRUE(std::filesystem::exists(again));
  std::string none = folder.path() + "/none.dwg";
  const trlvhost::ScriptOutcome refused = run("WBLOCK\n" + none + "\nNOSUCH\n");
  ASSERT_EQ(refused.failedSteps.size(), 1u) << "a block not written fails the step";
  EXPECT_EQ(refused.failedSteps[0], "Block \"NOSUCH\" not found");
  EXPECT_NE(transcript().find("Block \"NOSUCH\" not found."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(none));
}

TEST_F(InsertWblock, SaveasAndQsaveWriteTheDrawing) {
  addLine({0, 0, 0}, {1, 1, 0});
  std::string path = folder.path() + "/plan.dxf";
  ASSERT_TRUE(run("SAVEAS\n" + path + "\n").ok()) << transcript();
  ASSERT_TRUE(std::filesystem::exists(path));
  // QSAVE below gives no file name; it relies on SAVEAS having named the drawing.
  EXPECT_EQ(std::string(db.filename()), path);
  addLine({0, 0, 0}, {2, 2, 0});
  ASSERT_TRUE(run("QSAVE\n").ok());
  AcDbDatabase reread(false);
  ASSERT_EQ(reread.readDwgFile(path.c_str()), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, reread.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  // One entity here would mean that QSAVE had not written the second line.
  EXPECT_EQ(space->entityIds().size(), 2u);
  space->close();
}

}  // namespace
