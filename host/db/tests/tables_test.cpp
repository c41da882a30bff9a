// Symbol tables: the records of a new drawing, lookups without regard to case, iterators
// that pass over erased records, name rules and anonymous block names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/symbol_name.h"
#include "db_test_support.h"

namespace {

// Checks symbol tables from the records a new drawing starts with to the names they accept or make
// up. layerNames() walks the layer table and returns the names in the iterator's order, with or
// without the erased ones. It opens the table for read itself, so a caller must not hold it open
// for write. The tests likewise close a table before a helper opens it again.
std::vector<std::string> layerNames(AcDbDatabase& db, bool skipDeleted) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
  AcDbSymbolTableIterator* it = nullptr;
  // The flag goes to newIterator() and to step(): one settles where the walk starts, the other
  // where it goes next. If they differed, an erased record could slip in at one of the two.
  table->newIterator(it, true, skipDeleted);
  std::vector<std::string> names;
  for (; !it->done(); it->step(true, skipDeleted)) {
    AcDbLayerTableRecord* record = nullptr;
    // The last argument allows erased records; without it the walk that includes them would fail
    // at the first one.
    EXPECT_EQ(it->getRecord(record, AcDb::kForRead, true), Acad::eOk);
    names.push_back(record->name());
    record->close();
  }
  delete it;
  table->close();
  return names;
}

TEST(SymbolTables, ANewDrawingHasTheStandardRecords) {
  AcDbDatabase db;
  struct Case {
    const char* name;
    AcDbObjectId table;
    const char* record;
  };
  // Several names are spelled in another case than usual, such as "byblock" and "*MODEL_SPACE", so
  // the table tests the lookup as well as the records.
  const Case cases[] = {
      {"layer 0", db.layerTableId(), "0"},
      {"linetype ByLayer", db.linetypeTableId(), "BYLAYER"},
      {"linetype ByBlock", db.linetypeTableId(), "byblock"},
      {"linetype Continuous", db.linetypeTableId(), "CONTINUOUS"},
      {"text style", db.textStyleTableId(), "STANDARD"},
      {"dimension style", db.dimStyleTableId(), "Standard"},
      {"application", db.regAppTableId(), "ACAD"},
      {"active viewport", db.viewportTableId(), "*ACTIVE"},
      {"model space", db.blockTableId(), "*MODEL_SPACE"},
      {"paper space", db.blockTableId(), "*Paper_Space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbSymbolTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, c.table, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(table->has(c.record));
    table->close();
  }
  EXPECT_FALSE(db.modelSpaceId().isNull());
  EXPECT_EQ(db.currentSpaceId(), db.modelSpaceId());
}

TEST(SymbolTables, IteratorsPassOverErasedRecordsUnlessAsked) {
  AcDbDatabase db;
  AcDbObjectId walls = dbtest::addLayer(db, "2DWALLS");
  dbtest::addLayer(db, "3DWALLS");
  AcDbObject* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, walls, AcDb::kForWrite), Acad::eOk);
  record->erase();
  record->close();
  // The erased layer lies between two live ones, so the iterator has to pass over it in the middle
  // of its walk.
  EXPECT_EQ(layerNames(db, true), (std::vector<std::string>{"0", "3DWALLS"}));
  EXPECT_EQ(layerNames(db, false), (std::vector<std::string>{"0", "2DWALLS", "3DWALLS"}));

  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(table->getAt("2dwalls", found), Acad::eKeyNotFound);
  // The name still leads to the erased record when erased ones are asked for, and to the same id
  // as before.
  EXPECT_EQ(table->getAt("2dwalls", found, true), Acad::eOk);
  EXPECT_EQ(found, walls);
  table->close();
  // The name of an erased record can be given again.
  EXPECT_FALSE(dbtest::addLayer(db, "2DWALLS").isNull());
}

TEST(SymbolTables, DuplicateAndInvalidNamesAreRefused) {
  AcDbDatabase db;
  dbtest::addLayer(db, "WALLS");
  struct Case {
    const char* name;
    const char* layer;
    Acad::ErrorStatus expected;
  };
  const Case cases[] = {
      {"same name", "WALLS", Acad::eDuplicateRecordName},
      {"same name in other case", "walls", Acad::eDuplicateRecordName},
      {"forbidden character", "A<B", Acad::eInvalidInput},
      {"star", "*WALLS", Acad::eInvalidInput},
      {"empty", "", Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    Acad::ErrorStatus es = record->setName(c.layer);
    // A record outside a table has no neighbours to clash with, so duplicates come to light in
    // add(), while malformed names are stopped by setName().
    if (es == Acad::eOk) es = table->add(record);
    EXPECT_EQ(es, c.expected);
    record->close();  // not added: deleted
    table->close();
  }
  AcDbObjectId other = dbtest::addLayer(db, "OTHER");
  AcDbLayerTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, other, AcDb::kForWrite), Acad::eOk);
  // This record is in the table already, so setName() itself must find the clash, here with
  // "WALLS" in other case. The refusal leaves the record usable, as the next rename shows.
  EXPECT_EQ(record->setName("Walls"), Acad::eDuplicateRecordName);
  EXPECT_EQ(record->setName("OTHER2"), Acad::eOk);
  record->close();
}

TEST(SymbolTables, NameRule) {
  struct Case {
    const char* name;
    bool valid;
  };
  // The two strings stand on either side of the limit: 255 characters pass and 256 don't. The
  // cases keep pointers into them, so they have to live as long as the table.
  const std::string longest(255, 'A');
  const std::string tooLong(256, 'A');
  const Case cases[] = {
      {"WALLS", true}, {"Muri esterni", true}, {"TRLV2DWALLS$300", true}, {"Ünï", true},
      {longest.c_str(), true}, {tooLong.c_str(), false}, {"", false}, {"A|B", false},
      {"A>B", false}, {"A/B", false}, {"A\\B", false}, {"A\"B", false}, {"A:B", false},
      {"A;B", false}, {"A?B", false}, {"A*B", false}, {"A,B", false}, {"A=B", false},
      {"A`B", false}, {"A\tB", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trlvhost::isValidSymbolName(c.name), c.valid);
  }
  // The second argument admits the vertical bar, which the case "A|B" shows is refused without it.
  EXPECT_TRUE(trlvhost::isValidSymbolName("XREF|WALLS", true));
}

TEST(SymbolTables, AnonymousBlocksGetNewNames) {
  AcDbDatabase db;
  std::vector<std::string> names;
  // The star and a letter are a request, not a full name. "*U" is asked for twice to show that the
  // second block doesn't get the name of the first.
  for (const char* request : {"*U", "*D", "*U"}) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    ASSERT_EQ(block->setName(request), Acad::eOk);
    ASSERT_EQ(table->add(block), Acad::eOk);
    // Read after add(), once the block is in the table and its name is settled.
    names.push_back(block->name());
    EXPECT_TRUE(block->isAnonymous());
    block->close();
    table->close();
  }
  EXPECT_EQ(names[0].substr(0, 2), "*U");
  EXPECT_EQ(names[1].substr(0, 2), "*D");
  EXPECT_NE(names[0], names[2]);
  // The function is given the letter without the star, and its answer must differ from the names
  // already handed out.
  std::string next = trlvhost::newAnonymousBlockName(&db, 'U');
  for (const std::string& taken : names) EXPECT_NE(next, taken);
}

}  // namespace
