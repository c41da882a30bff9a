// Dictionaries: insertion order, keys without regard to case, replacement, removal; the
// named objects dictionary of a new drawing and its layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_test_support.h"

namespace {

// Hangs an empty dictionary under the named objects dictionary of a fresh database and tests it
// through its id. put() and keys() each open it by that id and close it again, so a test has to
// close its own pointer before it calls put(): a write open against another open is refused. The
// last test works without the fixture and follows the links between layouts and blocks both ways.
class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary();
    // setAt() fills dictId and leaves dict open. Left open for write, it would make the opens by
    // id in put() and keys() fail.
    ASSERT_EQ(nod->setAt("TRALVO_6", dict, dictId), Acad::eOk);
    dict->close();
    nod->close();
  }

  // Uses EXPECT, not ASSERT: a fatal assertion returns without a value, which a function with a
  // result can't do.
  AcDbObjectId put(const char* key) {
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(key, record, id), Acad::eOk);
    record->close();
    dict->close();
    return id;
  }

  std::vector<std::string> keys() {
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    std::vector<std::string> found;
    // The iterator belongs to the caller, and it is deleted while its dictionary is still open.
    AcDbDictionaryIterator* it = dict->newIterator();
    for (; !it->done(); it->next()) found.push_back(it->name());
    delete it;
    dict->close();
    return found;
  }

  AcDbDatabase db;
  AcDbObjectId dictId;
};

TEST_F(Dictionary, EntriesKeepTheirInsertionOrder) {
  put("TRLV_SETUP");
  put("TRLV_PIANI");
  put("TRLV_FSCALA");
  EXPECT_EQ(keys(), (std::vector<std::string>{"TRLV_SETUP", "TRLV_PIANI", "TRLV_FSCALA"}));
}

TEST_F(Dictionary, ASecondSetAtOfAKeyReplacesAndErasesTheOldObject) {
  AcDbObjectId first = put("TRLV_SETUP");
  put("TRLV_PIANI");
  AcDbObjectId second = put("trlv_setup");
  EXPECT_TRUE(first.isErased());
  EXPECT_FALSE(second.isErased());
  // The replacement goes to the end with its own spelling; it does not take over the first place
  // of the old entry.
  EXPECT_EQ(keys(), (std::vector<std::string>{"TRLV_PIANI", "trlv_setup"}));
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(dict->getAt("Trlv_Setup", found), Acad::eOk);
  EXPECT_EQ(found, second);
  EXPECT_EQ(dict->numEntries(), 2u);
  dict->close();
}

TEST_F(Dictionary, RemoveLeavesTheObjectInTheDatabase) {
  AcDbObjectId id = put("TRLV_SETUP");
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId removed;
  EXPECT_EQ(dict->remove("trlv_setup", removed), Acad::eOk);
  EXPECT_EQ(removed, id);
  EXPECT_EQ(dict->remove("trlv_setup"), Acad::eKeyNotFound);
  dict->close();
  // Unlike replacement above, removal cuts the entry and leaves the erased flag alone.
  EXPECT_FALSE(id.isErased());
  EXPECT_TRUE(keys().empty());
}

TEST(NamedObjects, ANewDrawingHasGroupsAndLinkedLayouts) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(nod->has("ACAD_GROUP"));
  AcDbDictionary* layouts = nullptr;
  ASSERT_EQ(nod->getAt("ACAD_LAYOUT", layouts, AcDb::kForRead), Acad::eOk);
  nod->close();
  struct Case {
    const char* layout;
    AcDbObjectId block;
  };
  for (const Case& c : {Case{"Model", db.modelSpaceId()}, Case{"Layout1", db.paperSpaceId()}}) {
    SCOPED_TRACE(c.layout);
    AcDbLayout* layout = nullptr;
    ASSERT_EQ(layouts->getAt(c.layout, layout, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layout->getBlockTableRecordId(), c.block);
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, c.block, AcDb::kForRead), Acad::eOk);
    // The block must name the same layout that names it, or one of the two links is wrong.
    EXPECT_EQ(block->getLayoutId(), layout->objectId());
    EXPECT_TRUE(block->isLayout());
    block->close();
    layout->close();
  }
  layouts->close();
}

}  // namespace
