// The database as a whole: extents, purge, header variables, linetype files and the
// exchange of content that file readers use.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "db/object_slot.h"
#include "db/open_protocol.h"
#include "db_test_support.h"

namespace {

// Checks the database through its own calls: each test builds a database, fills it by hand or with
// the dbtest helpers, and reads the effect back. Objects are closed before the next step looks at
// the result, since a change of content is refused while something is open. The handle tests start
// from AcDbDatabase(false), which holds no objects of its own, so they can state the complete list
// of ids and the next handle exactly.
TEST(DatabaseExtents, GrowWithEntitiesAndAreRecomputedOnRequest) {
  AcDbDatabase db;
  EXPECT_GT(db.extmin().x, db.extmax().x) << "an empty drawing has no extents";
  AcDbObjectId far = dbtest::addMarker(db, AcGePoint3d(10, 20, 0));
  dbtest::addMarker(db, AcGePoint3d(-5, 2, 1));
  // Each axis is taken by itself: x and y of the low corner come from the second marker and z from
  // the first, so the corner need not be the place of an entity.
  EXPECT_EQ(db.extmin(), AcGePoint3d(-5, 2, 0));
  EXPECT_EQ(db.extmax(), AcGePoint3d(10, 20, 1));

  dbtest::Marker* marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, far, AcDb::kForWrite), Acad::eOk);
  marker->setPosition(AcGePoint3d(30, 0, 0));
  marker->close();
  // The marker went from (10, 20, 0) to (30, 0, 0). The largest x follows it to 30, while the
  // largest y stays at 20 although nothing is there now.
  EXPECT_EQ(db.extmax().x, 30.0) << "a changed entity grows them";
  EXPECT_EQ(db.extmax().y, 20.0) << "growing never shrinks";

  ASSERT_EQ(acdbOpenObject(marker, far, AcDb::kForWrite), Acad::eOk);
  marker->erase();
  marker->close();
  // Only a recompute drops old places. One live marker remains, so both corners fall on its point.
  ASSERT_EQ(db.updateExt(), Acad::eOk);
  EXPECT_EQ(db.extmin(), AcGePoint3d(-5, 2, 1));
  EXPECT_EQ(db.extmax(), AcGePoint3d(-5, 2, 1));
  resbuf value;
  ASSERT_TRUE(db.getHeaderVar("$EXTMAX", value));
  EXPECT_EQ(value.resval.rpoint[0], -5.0);
}

TEST(DatabasePurge, KeepsWhatIsUsedAndTheStandardRecords) {
  AcDbDatabase db;
  AcDbObjectId used = dbtest::addLayer(db, "USED");
  AcDbObjectId unused = dbtest::addLayer(db, "UNUSED");
  dbtest::addMarker(db, AcGePoint3d(0, 0, 0), "USED");
  ASSERT_EQ(db.loadLineTypeFile("DASHED", TRLV_TEST_DATA_DIR "/trlvtest.lin"), Acad::eOk);
  ASSERT_EQ(db.loadLineTypeFile("DASHDOT", TRLV_TEST_DATA_DIR "/trlvtest.lin"), Acad::eOk);
  AcDbLinetypeTable* linetypes = nullptr;
  ASSERT_EQ(db.getLinetypeTable(linetypes, AcDb::kForRead), Acad::eOk);
  AcDbObjectId dashed, dashdot, continuous;
  linetypes->getAt("DASHED", dashed);
  linetypes->getAt("DASHDOT", dashdot);
  linetypes->getAt("Continuous", continuous);
  linetypes->close();
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, unused, AcDb::kForWrite), Acad::eOk);
  // Gives DASHED a user that is itself unused, to show how far purge looks in one call.
  layer->setLinetypeObjectId(dashed);
  layer->close();

  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbObjectId zero;
  layers->getAt("0", zero);
  layers->close();

  AcDbObjectIdArray ids = {used, unused, zero, dashed, dashdot, continuous};
  ASSERT_EQ(db.purge(ids), Acad::eOk);
  // purge narrows the list in place and keeps its order. DASHED stays in the drawing because the
  // layer UNUSED still refers to it, even though that layer may go; DASHDOT has no user. "0" and
  // Continuous are standard records.
  EXPECT_EQ(ids, (AcDbObjectIdArray{unused, dashdot}));
}

TEST(HeaderVariables, AreTypedAndCheckedByName) {
  AcDbDatabase db;
  resbuf value;
  ASSERT_TRUE(db.getHeaderVar("ACADVER", value));
  EXPECT_STREQ(value.resval.rstring, "AC1015");
  // Names are found with or without the leading $ and in either case.
  ASSERT_TRUE(db.getHeaderVar("$clayer", value));
  EXPECT_STREQ(value.resval.rstring, "0");
  EXPECT_FALSE(db.getHeaderVar("NOSUCHVAR", value));

  dbtest::addLayer(db, "WALLS");
  struct Case {
    const char* name;
    const char* var;
    resbuf value;
    bool accepted;
  };
  // The cast is there because the result buffer's string member is not const; the literal is lent
  // and must not be freed through the buffer.
  auto text = [](const char* t) {
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<char*>(t);
    return rb;
  };
  auto shortValue = [](short v) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = v;
    return rb;
  };
  const Case cases[] = {
      {"an existing layer", "CLAYER", text("walls"), true},
      {"a missing layer", "CLAYER", text("NONE"), false},
      {"a short", "PDMODE", shortValue(3), true},
      {"a short for a real", "ELEVATION", shortValue(300), true},
      {"text for a short", "PDMODE", text("3"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(db.setHeaderVar(c.var, c.value), c.accepted);
  }
  ASSERT_TRUE(db.getHeaderVar("CLAYER", value));
  // The variable was set with "walls" and reads back in the spelling of the layer record, so it is
  // the record that is remembered and not the text.
  EXPECT_STREQ(value.resval.rstring, "WALLS");
  // The short 300 was accepted for a real variable and widened to 300.0.
  EXPECT_EQ(db.elevation(), 300.0);
  ASSERT_TRUE(db.getHeaderVar("PDMODE", value));
  EXPECT_EQ(value.resval.rint, 3);
}

TEST(LinetypeFiles, LoadByNameOrWildcardAndReportWhatCannotBeLoaded) {
  AcDbDatabase db;
  const char* file = TRLV_TEST_DATA_DIR "/trlvtest.lin";
  // The wildcard has to come first: it brings in DASHED, which makes the next call a duplicate,
  // and DASHDOT, which is examined below.
  EXPECT_EQ(db.loadLineTypeFile("DASH*", file), Acad::eOk);
  EXPECT_EQ(db.loadLineTypeFile("dashed", file), Acad::eDuplicateRecordName);
  EXPECT_EQ(db.loadLineTypeFile("NOPE", file), Acad::eKeyNotFound);
  EXPECT_EQ(db.loadLineTypeFile("DASHED", "no_such_file.lin"), Acad::eFileNotFound);
  EXPECT_EQ(db.loadLineTypeFile("GAS_LINE", file), Acad::eOk);

  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db.getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbLinetypeTableRecord* dashdot = nullptr;
  ASSERT_EQ(table->getAt("DASHDOT", dashdot, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(dashdot->comments(), "Dash dot __ . __ . __");
  ASSERT_EQ(dashdot->numDashes(), 4);
  // The elements run dash, gap, dot, gap, and a dot is an element of length zero, here at index 2.
  EXPECT_EQ(dashdot->dashLengthAt(2), 0.0);
  EXPECT_DOUBLE_EQ(dashdot->patternLength(), 1.0);
  dashdot->close();
  AcDbLinetypeTableRecord* gas = nullptr;
  ASSERT_EQ(table->getAt("GAS_LINE", gas, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(gas->numDashes(), 3) << "the text element is passed over";
  gas->close();
  table->close();
}

TEST(DatabaseContent, SwapsWholeAndIsRefusedWhileSomethingIsOpen) {
  AcDbDatabase target;
  AcDbObjectId old = dbtest::addMarker(target, AcGePoint3d(1, 1, 1));
  AcDbDatabase read;
  dbtest::addLayer(read, "FROMFILE");
  dbtest::addMarker(read, AcGePoint3d(2, 2, 2));

  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, old, AcDb::kForRead), Acad::eOk);
  // One object open for read is enough to refuse the swap, and the error tells the mode. After the
  // close the same call succeeds.
  EXPECT_EQ(target.swapContent(read), Acad::eWasOpenForRead);
  open->close();
  ASSERT_EQ(target.swapContent(read), Acad::eOk);

  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(target.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(layers->has("FROMFILE"));
  // Swapped objects must answer with the database that now holds them; a pointer to the old one
  // would outlast its meaning.
  EXPECT_EQ(layers->database(), &target);
  layers->close();
  EXPECT_EQ(old.database(), &read) << "the old content went to the other database";
  // The extents travel with the content: the marker at (2, 2, 2) came in and the one at (1, 1, 1)
  // left.
  EXPECT_EQ(target.extmax(), AcGePoint3d(2, 2, 2));
}

TEST(DatabaseHandles, AreNeverGivenTwiceAndFileHandlesAreKept) {
  AcDbDatabase db(false);
  AcDbObjectId first;
  ASSERT_EQ(db.addAcDbObject(first, new AcDbXrecord(), AcDbHandle(0x40)), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, first, AcDb::kForWrite), Acad::eWasOpenForWrite) << "added open";
  // The failed open gave no pointer, so the object, still open for write from being added, is
  // reached through its slot to be closed.
  first.slot()->object->close();
  AcDbObjectId again;
  auto* dup = new AcDbXrecord();
  EXPECT_EQ(db.addAcDbObject(again, dup, AcDbHandle(0x40)), Acad::eDuplicateKey);
  // A refused object was not taken over by the database, so the caller still has to delete it.
  delete dup;
  AcDbObjectId next;
  auto* fresh = new AcDbXrecord();
  ASSERT_EQ(db.addAcDbObject(next, fresh), Acad::eOk);
  fresh->close();
  // The next free handle lies past the one given explicitly: 0x40 is taken, so 0x41 follows.
  EXPECT_EQ(next.handle(), AcDbHandle(0x41));
  EXPECT_EQ(db.allObjectIds(), (AcDbObjectIdArray{first, next}));
}

TEST(DatabaseHandles, EachHandleHasOneSlotHoweverTheyAreAskedFor) {
  // Handles that share their low bits, asked for out of order and again.
  AcDbDatabase db(false);
  // 0x1000, 0x1040 and 0x0FC0 are all zero in their low six bits, and 0x1001 is a direct
  // neighbour. Repeats come after other handles, so a lookup that remembers just the last one
  // would not pass.
  const std::uint64_t handles[] = {0x1000, 0x1040, 0x1000, 0x0FC0, 0x1040, 0x1001, 0x0FC0};
  std::map<std::uint64_t, AcDbObjectId> first;
  for (std::uint64_t h : handles) {
    SCOPED_TRACE(h);
    AcDbObjectId id;
    // The true asks for a slot to be made when the handle is unknown, so no object is needed.
    ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(h)), Acad::eOk);
    EXPECT_EQ(id.handle(), AcDbHandle(h));
    // emplace keeps the entry already there, so known->second is the id from the first request for
    // this handle.
    auto [known, isNew] = first.emplace(h, id);
    EXPECT_EQ(id, known->second) << "the same slot each time";
  }
  std::set<AcDbObjectId> distinct;
  for (const auto& [h, id] : first) distinct.insert(id);
  // Seven requests name four different handles, so four different ids must remain.
  EXPECT_EQ(distinct.size(), first.size());
  AcDbObjectId next;
  auto* fresh = new AcDbXrecord();
  ASSERT_EQ(db.addAcDbObject(next, fresh), Acad::eOk);
  fresh->close();
  // The highest handle asked for is 0x1040. A slot without an object reserves its handle too,
  // hence 0x1041.
  EXPECT_EQ(next.handle(), AcDbHandle(0x1041)) << "past every handle asked for";
}

}  // namespace

TEST(EntityNames, OnlyTheNameOfASlotGivesAnId) {
  // An id's name is its slot's address: an address inside a slot names nothing.
  AcDbDatabase db(true);
  ads_name live{};
  ASSERT_EQ(acdbGetAdsName(live, db.modelSpaceId()), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(acdbGetObjectId(id, live), Acad::eOk);
  EXPECT_EQ(id, db.modelSpaceId());
  const std::int64_t slotSize = static_cast<std::int64_t>(sizeof(trlvhost::ObjectSlot));
  // Tries two places inside the slot and one just before it. Steps of 8 keep the alignment of the
  // address, so testing alignment alone would not be enough to refuse them.
  for (std::int64_t offset : {std::int64_t{8}, slotSize / 2, std::int64_t{-8}}) {
    SCOPED_TRACE(offset);
    ads_name near = {live[0] + offset, 0};
    EXPECT_EQ(acdbGetObjectId(id, near), Acad::eInvalidInput);
  }
}
