// DXF files that other programs write: an R12 file (no handles, no OBJECTS, Latin-1 text)
// and an R2018 file with objects, entities, a section and header variables the host does not
// know. What the host models is read into its classes, the other programs' objects, entities
// and header variables are held as read; only what cannot be held is skipped, with one note.
#include <gtest/gtest.h>

#include "adsapi.h"
#include "db/foreign_record.h"
#include "drawing_samples.h"
#include "io/drawing_files.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

std::string dataFile(const char* name) { return std::string(TRLV_TEST_DATA_DIR) + "/" + name; }

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The DXF type names of the entities in a block, in drawing order.
std::vector<std::string> entityTypes(AcDbObjectId blockId) {
  std::vector<std::string> types;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return types;
  for (AcDbObjectId id : block->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    types.push_back(trlvhost::dxfRecordType(*entity));
    entity->close();
  }
  block->close();
  return types;
}

class ForeignDxf : public ::testing::Test {
 protected:
  void SetUp() override { trlvhost::transcript().clear(); }
  AcDbDatabase m_db{true};
};

TEST_F(ForeignDxf, R12FileIsReadWithItsTablesBlocksAndEntities) {
  ASSERT_EQ(m_db.readDwgFile(dataFile("r12_sample.dxf").c_str()), Acad::eOk)
      << trlvhost::transcript().text();
  EXPECT_EQ(entityTypes(m_db.modelSpaceId()),
            (std::vector<std::string>{"LINE", "CIRCLE", "TEXT", "INSERT", "POLYLINE"}));

  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(m_db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* walls = nullptr;
  ASSERT_EQ(layers->getAt("WALLS", walls, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(walls->colorIndex(), 1);
  walls->close();
  layers->close();

  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(m_db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbObjectId door;
  EXPECT_EQ(blocks->getAt("DOOR", door), Acad::eOk);
  blocks->close();
  EXPECT_EQ(entityTypes(door), (std::vector<std::string>{"LINE", "ARC"}));

  // The Latin-1 text of the file is UTF-8 in memory.
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, m_db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, ms->entityIds()[2], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(text->textString(), "Caf\xC3\xA9");
  text->close();
  {
    AcDb2dPolyline* pline = nullptr;
    ASSERT_EQ(acdbOpenObject(pline, ms->entityIds()[4], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(pline->numVertices(), 3);
    pline->close();
  }
  ms->close();
  EXPECT_EQ(trlvhost::transcript().text(), "") << "an R12 file holds nothing the host skips";
}

TEST_F(ForeignDxf, R2018FileKeepsWhatTheHostDoesNotModelAndNotesOnlyWhatItCannotHold) {
  ASSERT_EQ(m_db.readDwgFile(dataFile("r2018_sample.dxf").c_str()), Acad::eOk)
      << trlvhost::transcript().text();
  const std::string& note = trlvhost::transcript().text();
  EXPECT_EQ(count(note, "Note:"), 1) << note;
  EXPECT_NE(note.find("section ACDSDATA"), std::string::npos) << note;
  for (const char* held : {"MESH", "MLEADERSTYLE", "SCALE", "header variable"}) {
    EXPECT_EQ(note.find(held), std::string::npos) << held << " in: " << note;
  }
  EXPECT_EQ(entityTypes(m_db.modelSpaceId()), (std::vector<std::string>{"LINE", "MESH", "CIRCLE"}));
  {
    // The entity API answers the type the other program gave.
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, m_db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ads_name mesh;
    acdbGetAdsName(mesh, ms->entityIds()[1]);
    ms->close();
    ResbufPtr list(acdbEntGet(mesh));
    ASSERT_TRUE(list && list->rbnext && list->rbnext->restype == 0);
    EXPECT_STREQ(list->rbnext->resval.rstring, "MESH");
  }

  // The line keeps its layer and the other application's extended data.
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, m_db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, ms->entityIds()[0], AcDb::kForRead), Acad::eOk);
  ms->close();
  EXPECT_STREQ(line->layer(), "PLAN");
  EXPECT_EQ(line->endPoint().x, 40.0);  // exact on purpose: the file says 40.0
  ResbufPtr xdata(line->xData("OTHERAPP"));
  line->close();
  ASSERT_NE(xdata, nullptr);
  ASSERT_NE(xdata->rbnext, nullptr);
  EXPECT_STREQ(xdata->rbnext->resval.rstring, "kept");

  // The xrecord under the other application's dictionary is kept, and so are the entries of
  // the objects the host does not model.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(m_db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbDictionary* other = nullptr;
  ASSERT_EQ(nod->getAt("OTHERAPP_DATA", other, AcDb::kForRead), Acad::eOk);
  AcDbObjectId settings;
  EXPECT_EQ(other->getAt("SETTINGS", settings), Acad::eOk);
  other->close();
  AcDbDictionary* styles = nullptr;
  ASSERT_EQ(nod->getAt("ACAD_MLEADERSTYLE", styles, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(styles->numEntries(), 1u);
  styles->close();
  nod->close();
}

TEST_F(ForeignDxf, WhatWasReadIsWrittenAgainWithoutNotes) {
  // A foreign file read and saved reads back with no note: only what the host knows is kept.
  for (const char* name : {"r12_sample.dxf", "r2018_sample.dxf"}) {
    SCOPED_TRACE(name);
    AcDbDatabase db(true);
    ASSERT_EQ(db.readDwgFile(dataFile(name).c_str()), Acad::eOk);
    trlvhost::test::TempFolder folder;
    std::string saved = folder.file("saved.dxf");
    ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk) << trlvhost::transcript().text();
    trlvhost::transcript().clear();
    AcDbDatabase back(true);
    ASSERT_EQ(back.readDwgFile(saved.c_str()), Acad::eOk) << trlvhost::transcript().text();
    EXPECT_EQ(trlvhost::transcript().text(), "");
    EXPECT_EQ(trlvtest::snapshot(back).size(), trlvtest::snapshot(db).size());
  }
}

}  // namespace
