// The list records: open-or-create, case-insensitive keys, and reading what older and
// hand-made records hold.
#include <gtest/gtest.h>

#include "core/records/list_records.h"
#include "core/records/record_dictionary.h"
#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "records_fixture.h"

namespace trlv::test {
namespace {

using ListRecordsTest = RecordsTest;

// Feeds the groups to the record's dxfInFields, as a DXF file would after the object's
// common data.
template <class Record>
void readDxf(AcDbDatabase* db, Record& record, resbuf* groups) {
  // Owns the groups and frees them at the end; it is declared before the reader, which only
  // borrows the list, so it outlives it.
  ResbufPtr list(groups);
  trlvhost::ResbufDxfReader reader(list.get(), db, AcDb::kFileFiler);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(record.dxfInFields(&reader), Acad::eOk);
}

// Builds the stream by hand, in the order base data, version, count, texts, so that a test can
// choose a version and list contents which the record's own writer might not produce.
template <class Record>
void readDwgTexts(AcDbDatabase* db, Record& record, std::int16_t version,
                  const TextList& texts) {
  trlvhost::MemoryDwgFiler filer(db, AcDb::kFileFiler);
  // The qualified call bypasses the override of Record, so only the base class's data goes into
  // the stream and the version can follow directly.
  Record().AcDbObject::dwgOutFields(&filer);
  filer.writeInt16(version);
  filer.writeInt16(static_cast<std::int16_t>(texts.size()));
  for (const std::string& text : texts) filer.writeString(text);
  filer.rewind();
  ASSERT_EQ(record.dwgInFields(&filer), Acad::eOk);
}

TEST_F(ListRecordsTest, FirstOpenCreatesTheRecordAndASecondFindsIt) {
  TRLV_LAYERMURI* layers = openWallLayers();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->wallLayers(), TextList{"2DWALLS"});
  layers->wallLayers().push_back("MURI");
  // The id is taken while the record is open; after close the pointer must not be used.
  AcDbObjectId first = layers->objectId();
  layers->close();
  layers = openWallLayers();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->objectId(), first);
  EXPECT_EQ(layers->wallLayers(), (TextList{"2DWALLS", "MURI"}));
  layers->close();
}

// Files a record by hand under a lower-case key, then opens it the usual way. The extra layer name
// is not what is checked: equal ids prove the stored record was found and no second one created.
TEST_F(ListRecordsTest, KeyInOtherLetterCaseIsFound) {
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db()->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* records = new AcDbDictionary();
  AcDbObjectId recordsId;
  ASSERT_EQ(named->setAt(kRecordDictionaryName, records, recordsId), Acad::eOk);
  // The dictionaries and the record are each closed before openWallLayers runs, because it has to
  // open them itself.
  named->close();
  auto* stored = static_cast<TRLV_LAYERMURI*>(TRLV_LAYERMURI::makeDefault());
  stored->wallLayers().push_back("STORED");
  AcDbObjectId storedId;
  ASSERT_EQ(records->setAt("trlv_layermuri", stored, storedId), Acad::eOk);
  stored->close();
  records->close();
  TRLV_LAYERMURI* layers = openWallLayers();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->objectId(), storedId);
  layers->close();
}

TEST_F(ListRecordsTest, DefaultsOfEachRecord) {
  TRLV_LIBOBJOPT* folders = openLibObjOptions();
  TRLV_GENGRUPPO* groups = openGroupLists();
  TRLV_LAYEROMBRA* shadows = openShadowLayers();
  TRLV_SPESSMURI* thicknesses = openWallThicknesses();
  // Stops before the pointers are used if one of the four could not be opened.
  ASSERT_TRUE(folders && groups && shadows && thicknesses);
  EXPECT_TRUE(folders->folders().empty());
  EXPECT_EQ(groups->generate(), TextList{"*"});
  EXPECT_TRUE(groups->dontGenerate().empty());
  EXPECT_EQ(shadows->shadowFreeLayers(),
            (TextList{"3dwindows_s*", "3drailing_*", "3dbalconies_*", "3d*_ha*"}));
  EXPECT_EQ(thicknesses->thicknesses(), (std::array<double, 5>{30, 10, 15, 20, 40}));
  for (AcDbObject* record : {static_cast<AcDbObject*>(folders), static_cast<AcDbObject*>(groups),
                             static_cast<AcDbObject*>(shadows),
                             static_cast<AcDbObject*>(thicknesses)})
    record->close();
}

// Runs each list through the DWG and the DXF reader, which must agree. For MURI and PARETI the
// default 2DWALLS is put in front; for 2DWALLS, MURI, muri the third is dropped because it differs
// from the second only in case.
TEST_F(ListRecordsTest, WallLayersReadBackUniqueWithTheDefaultFirst) {
  struct Case {
    const char* name;
    TextList stored;
    TextList expected;
  };
  const Case cases[] = {
      {"duplicate in other case dropped", {"2DWALLS", "MURI", "muri"}, {"2DWALLS", "MURI"}},
      {"missing default put first", {"MURI", "PARETI"}, {"2DWALLS", "MURI", "PARETI"}},
      {"empty list keeps the default", {}, {"2DWALLS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLV_LAYERMURI dwg;
    readDwgTexts(db(), dwg, 7, c.stored);
    EXPECT_EQ(dwg.wallLayers(), c.expected);
    resbuf* groups = acutBuildList(100, "TRLV_LAYERMURI", 170,
                                   static_cast<int>(c.stored.size()), 0);
    // The list starts with two groups, the marker and the count, so the second is the tail to
    // which the texts are linked, one group 300 each.
    resbuf* tail = groups->rbnext;
    for (const std::string& text : c.stored) {
      tail->rbnext = acutBuildList(300, text.c_str(), 0);
      tail = tail->rbnext;
    }
    TRLV_LAYERMURI dxf;
    readDxf(db(), dxf, groups);
    EXPECT_EQ(dxf.wallLayers(), c.expected);
  }
}

// Checks the version that is written, then feeds the same texts back under version 7: the list
// must come out the same, so reading does not depend on the 9.
TEST_F(ListRecordsTest, ShadowListWrittenAsVersion9ReadsLikeTheOthers) {
  trlvhost::MemoryDwgFiler filer(db(), AcDb::kFileFiler);
  auto* shadows = static_cast<TRLV_LAYEROMBRA*>(TRLV_LAYEROMBRA::makeDefault());
  ASSERT_EQ(shadows->dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  AcDbObjectId owner;
  // The owner's id stands before the version in the stream and has to be read to reach it.
  filer.readSoftPointerId(&owner);
  std::int16_t version = 0;
  filer.readInt16(&version);
  EXPECT_EQ(version, 9);
  TRLV_LAYEROMBRA copy;
  readDwgTexts(db(), copy, 7, shadows->shadowFreeLayers());
  EXPECT_EQ(copy.shadowFreeLayers(), shadows->shadowFreeLayers());
  // This object was never added to a database, so the test still owns it.
  delete shadows;
}

// The data ends after the two texts announced by the first count. The second list is filled
// beforehand, so that a reader clearing it would be noticed.
TEST_F(ListRecordsTest, GroupListsWithoutSecondCountKeepTheSecondList) {
  TRLV_GENGRUPPO groups;
  groups.dontGenerate() = {"KEEP*"};
  readDxf(db(), groups,
          acutBuildList(100, "TRLV_GENGRUPPO", 170, 2, 300, "A*", 300, "B*", 0));
  EXPECT_EQ(groups.generate(), (TextList{"A*", "B*"}));
  EXPECT_EQ(groups.dontGenerate(), TextList{"KEEP*"});
}

// The values 1, 2, 3 replace the defaults 30, 10, 15, while 20 and 40 stay in the last two places.
TEST_F(ListRecordsTest, ThreeThicknessesSetOnlyTheFirstThree) {
  TRLV_SPESSMURI thicknesses;
  readDxf(db(), thicknesses,
          acutBuildList(100, "TRLV_SPESSMURI", 140, 1.0, 140, 2.0, 140, 3.0, 0));
  EXPECT_EQ(thicknesses.thicknesses(), (std::array<double, 5>{1, 2, 3, 20, 40}));
}

// The groups lack the leading 100 marker. Reading still answers eOk, as readDxf asserts, but the
// list keeps what it held before.
TEST_F(ListRecordsTest, RecordWithoutItsSubclassMarkerReadsNothing) {
  TRLV_LIBOBJOPT folders;
  folders.folders() = {"C:/kept"};
  readDxf(db(), folders, acutBuildList(170, 1, 300, "lost", 0));
  EXPECT_EQ(folders.folders(), TextList{"C:/kept"});
}

}  // namespace
}  // namespace trlv::test
