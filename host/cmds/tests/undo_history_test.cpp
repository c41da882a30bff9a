// The undo history on a database: each command or group is one step that brings entities,
// tables, dictionaries, module records and header variables back; marks and BACK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmds/undo_history.h"
#include "db/database_store.h"
#include "db/dwg_stream_filer.h"
#include "rx/host_class.h"

namespace {

// A record filed the way the module's records are: its own DWG layout.
class NoteRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(NoteRecord);
  static AcRxObject* create() { return new NoteRecord(); }
  // The base class files its fields first, then the count, then the strings. dwgInFields reads in
  // exactly this order, so the two must change together. Notes {"second", "third"} are filed as 2,
  // "second", "third".
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The count is filed in 16 bits, so a record must hold no more than 32767 notes to be read
    // back whole.
    filer->writeInt16(static_cast<std::int16_t>(notes.size()));
    for (const std::string& note : notes) filer->writeString(note);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    std::int16_t count = 0;
    filer->readInt16(&count);
    // Undo reads an old state into a record that already holds newer notes. Without the clear,
    // {"second", "third"} taken back to {"first"} would end as three notes.
    notes.clear();
    // A count of zero or less reads no notes, and a filer that reports an error ends the loop
    // instead of running on to the filed count.
    for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      std::string note;
      filer->readString(&note);
      notes.push_back(note);
    }
    return filer->filerStatus();
  }
  // Assigning to this field calls nothing, so a test has to open the record for write first, as
  // the EDIT step does.
  std::vector<std::string> notes;
};
AcRxClass* NoteRecord::desc() {
  // The static local makes the registration run once, on the first call; later calls return the
  // same descriptor.
  static AcRxClass* descriptor = trlvhost::registerHostClass(
      "TRLVTEST_NOTES", AcDbObject::desc(), "TRLVTEST_NOTES", &NoteRecord::create);
  return descriptor;
}
AcRxClass* NoteRecord::isA() const { return desc(); }

// GoogleTest builds a new fixture for each TEST_F, so each test starts with its own database. The
// helpers open what they need, close it before they return and pass only ids around, so nothing
// stays open when a step ends or is undone.
class UndoHistoryTest : public ::testing::Test {
 public:  // the case rows call the helpers
  trlvhost::UndoHistory& history() { return trlvhost::UndoHistory::of(db); }

  AcDbObjectId addLine(AcGePoint3d a, AcGePoint3d b) { return addLineTo(db.modelSpaceId(), a, b); }
  // The block is opened for write, the line appended and both closed. The helper returns a value,
  // so it checks with EXPECT, as ASSERT needs a void function.
  AcDbObjectId addLineTo(AcDbObjectId block, AcGePoint3d a, AcGePoint3d b) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    auto* line = new AcDbLine(a, b);
    // Appending fills in the id and hands the line to the database but leaves it open, so it is
    // closed below and not deleted.
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    space->close();
    line->close();
    return id;
  }
  // The ids come in the order the record lists them, erased entities included, which lets tests
  // compare the list itself and not just what is visible.
  AcDbObjectIdArray entitiesOf(AcDbObjectId block) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForRead, true), Acad::eOk);
    AcDbObjectIdArray ids = record->entityIds();
    record->close();
    return ids;
  }
  AcDbObjectId addBlock(const char* name) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, block), Acad::eOk);
    block->close();
    blocks->close();
    return id;
  }
  AcDbObjectIdArray blockRecords() {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray ids = blocks->recordIds();
    blocks->close();
    return ids;
  }
  // The line's start, or a marker far away when it cannot be read.
  AcGePoint3d startOf(AcDbObjectId id) {
    AcDbLine* line = nullptr;
    // The last argument lets an erased line be opened too. If opening fails, the far value makes
    // the caller's comparison fail instead of reading through a null pointer.
    if (acdbOpenObject(line, id, AcDb::kForRead, true) != Acad::eOk) return {-1e9, 0, 0};
    AcGePoint3d start = line->startPoint();
    line->close();
    return start;
  }
  // A failed ASSERT here returns from this helper only; the test that called it goes on to its own
  // checks.
  void moveStart(AcDbObjectId id, AcGePoint3d to) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
    line->setStartPoint(to);
    line->close();
  }
  void setTrueColor(AcDbObjectId id, int red, int green, int blue) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    AcCmColor color;
    color.setRGB(red, green, blue);
    EXPECT_EQ(entity->setColor(color), Acad::eOk);
    entity->close();
  }
  AcCmColor colorOf(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead, true), Acad::eOk);
    // EXPECT does not stop the function, so a failed open still has to be kept from using the null
    // pointer.
    if (entity == nullptr) return {};
    AcCmColor color = entity->color();
    entity->close();
    return color;
  }
  void setErased(AcDbObjectId id, bool erased) {
    AcDbObject* object = nullptr;
    // Erased objects can be opened here as well, since with erased = false the helper has to reach
    // an object that is already erased.
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    object->erase(erased);
    object->close();
  }
  int liveEntities() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    int count = 0;
    // The block's list still names erased entities, so its length is not the number of live ones
    // and each id is asked.
    for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
    space->close();
    return count;
  }
  Acad::ErrorStatus addLayer(const char* name) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    Acad::ErrorStatus es = layers->add(layer);
    // Once added, the layer belongs to the table and is closed; if the table refuses it, it still
    // belongs to this function and is deleted. The status goes back to the caller, which uses it
    // to see whether a name is free.
    if (es == Acad::eOk) layer->close(); else delete layer;
    layers->close();
    return es;
  }
  bool hasLayer(const char* name) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    bool has = layers->has(name);
    layers->close();
    return has;
  }
  // Runs body as one command step.
  template <class Body>
  void command(const char* name, Body body) {
    history().commandWillStart(name);
    body();
    // This runs even when an ASSERT in the body fails, because that returns from the body's lambda
    // only. The start and end calls therefore stay paired, also when one command is run inside
    // another.
    history().commandEnded();
  }

  AcDbDatabase db;
};

// Each row sets up its line outside any step, makes its change as one command, undoes that step
// and checks the line. The rows share one database, so each has to leave no live line and no step
// behind.
TEST_F(UndoHistoryTest, EachKindOfChangeIsTakenBackByItsStep) {
  struct Case {
    const char* name;
    // The id is passed by reference here and to change, so whichever of the two creates the line
    // can hand it on to expectRestored.
    std::function<void(UndoHistoryTest&, AcDbObjectId&)> before;  // outside any step
    std::function<void(UndoHistoryTest&, AcDbObjectId&)> change;  // the step
    std::function<void(UndoHistoryTest&, AcDbObjectId)> expectRestored;
  };
  const AcGePoint3d origin(0, 0, 0), far(10, 0, 0);
  std::vector<Case> cases = {
      {"a new line is erased again", [](auto&, auto&) {},
       [&](UndoHistoryTest& t, AcDbObjectId& id) { id = t.addLine(origin, far); },
       [](UndoHistoryTest& t, AcDbObjectId id) {
         EXPECT_TRUE(id.isErased());
         EXPECT_EQ(t.liveEntities(), 0);
       }},
      {"a moved point comes back",
       [&](UndoHistoryTest& t, AcDbObjectId& id) { id = t.addLine(origin, far); },
       [](UndoHistoryTest& t, AcDbObjectId& id) {
         // The undo has to reach the state from before the step: 0,0,0, and not the 5,5,0 that
         // stood between the two moves.
         t.moveStart(id, {5, 5, 0});
         t.moveStart(id, {7, 7, 0});  // a second change in the same step
       },
       [&](UndoHistoryTest& t, AcDbObjectId id) { EXPECT_EQ(t.startOf(id), origin); }},
      {"an erased line is back",
       [&](UndoHistoryTest& t, AcDbObjectId& id) { id = t.addLine(origin, far); },
       [](UndoHistoryTest& t, AcDbObjectId& id) { t.setErased(id, true); },
       [](UndoHistoryTest& t, AcDbObjectId id) {
         EXPECT_FALSE(id.isErased());
         EXPECT_EQ(t.liveEntities(), 1);
       }},
      {"a changed then erased line is back as it was",
       [&](UndoHistoryTest& t, AcDbObjectId& id) { id = t.addLine(origin, far); },
       [](UndoHistoryTest& t, AcDbObjectId& id) {
         // Two kinds of change meet on one object in one step, so the undo must bring back both
         // the erased flag and the start point 0,0,0.
         t.moveStart(id, {3, 3, 0});
         t.setErased(id, true);
       },
       [&](UndoHistoryTest& t, AcDbObjectId id) {
         EXPECT_FALSE(id.isErased());
         EXPECT_EQ(t.startOf(id), origin);
       }},
      {"a true colour given to a line is taken back",
       [&](UndoHistoryTest& t, AcDbObjectId& id) { id = t.addLine(origin, far); },
       [](UndoHistoryTest& t, AcDbObjectId& id) { t.setTrueColor(id, 200, 10, 30); },
       [](UndoHistoryTest& t, AcDbObjectId id) {
         // The line was never given a colour before the step, so it must return to ByLayer and not
         // merely to some other RGB value.
         EXPECT_EQ(t.colorOf(id).colorMethod(), AcCmColor::kByLayer);
       }},
      {"a true colour changed on a line comes back",
       [&](UndoHistoryTest& t, AcDbObjectId& id) {
         id = t.addLine(origin, far);
         // Set before the step, so 1,2,3 is the state the undo must return to from 200,10,30.
         t.setTrueColor(id, 1, 2, 3);
       },
       [](UndoHistoryTest& t, AcDbObjectId& id) { t.setTrueColor(id, 200, 10, 30); },
       [](UndoHistoryTest& t, AcDbObjectId id) {
         AcCmColor color = t.colorOf(id);
         EXPECT_EQ(color.colorMethod(), AcCmColor::kByColor);
         EXPECT_EQ(color.red(), 1);
         EXPECT_EQ(color.green(), 2);
         EXPECT_EQ(color.blue(), 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id;
    c.before(*this, id);
    command("TEST", [&] { c.change(*this, id); });
    // A count of one also shows that the setup, made outside any command, left no step, and that
    // several changes in one command do not make several steps.
    ASSERT_EQ(history().stepCount(), 1);
    auto result = history().undo(1);
    EXPECT_EQ(result.undone, 1);
    EXPECT_TRUE(result.failure.ok());
    c.expectRestored(*this, id);
    // Later rows count live entities from zero: the row with the erased line expects exactly 1,
    // which a line left over from here would turn into 2.
    if (!id.isErased()) setErased(id, true);  // clean up for the next row
    history().clear();
  }
}

TEST_F(UndoHistoryTest, ANewLayerGoesAndItsNameCanBeUsedAgain) {
  command("-LAYER", [&] { ASSERT_EQ(addLayer("WALLS"), Acad::eOk); });
  ASSERT_TRUE(hasLayer("WALLS"));
  history().undo(1);
  EXPECT_FALSE(hasLayer("WALLS"));
  // This succeeds only if the layer taken back no longer holds its name in the table.
  EXPECT_EQ(addLayer("WALLS"), Acad::eOk);
}

TEST_F(UndoHistoryTest, DictionaryEntriesAndModuleRecordsComeBack) {
  // The record and its entry are made outside any step, so they are the starting state and must
  // survive the undo.
  auto* record = new NoteRecord();
  record->notes = {"first"};
  AcDbObjectId id;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(nod->setAt("TRLVTEST_NOTES", record, id), Acad::eOk);
  record->close();
  nod->close();

  // One step changes two objects: the record's own data and the dictionary that holds it. A single
  // undo must return the notes to {"first"} and drop the entry added here, while leaving the older
  // entry.
  command("EDIT", [&] {
    NoteRecord* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    open->notes = {"second", "third"};
    open->close();
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId other;
    auto* more = new NoteRecord();
    ASSERT_EQ(nod->setAt("TRLVTEST_MORE", more, other), Acad::eOk);
    more->close();
    nod->close();
  });
  history().undo(1);

  NoteRecord* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(open->notes, std::vector<std::string>{"first"});
  open->close();
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(nod->has("TRLVTEST_NOTES"));
  EXPECT_FALSE(nod->has("TRLVTEST_MORE"));
  nod->close();
}

TEST_F(UndoHistoryTest, HeaderVariablesComeBack) {
  // The layer is added outside the step, so the step holds header changes alone and the undo has
  // no layer to remove.
  ASSERT_EQ(addLayer("PLAN"), Acad::eOk);
  AcDbObjectId layer0 = db.clayer();
  command("SETVAR", [&] {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbObjectId plan;
    layers->getAt("PLAN", plan);
    layers->close();
    db.setClayer(plan);
    db.setElevation(280.0);
  });
  // Changing header variables is enough for a step to be kept, even though no object was written,
  // and the two variables share that one step.
  ASSERT_EQ(history().stepCount(), 1);
  history().undo(1);
  EXPECT_EQ(db.clayer(), layer0);
  EXPECT_EQ(db.elevation(), 0.0);  // exact: the stored default comes back
}

// The outer TRLVWALL command with its two LINEs makes step one, REDRAW makes none, and the group
// of LINE and MOVE makes step two.
TEST_F(UndoHistoryTest, NestedCommandsAndGroupsAreOneStepAndEmptyStepsAreNotKept) {
  AcDbObjectId a, b, c;
  command("TRLVWALL", [&] {
    command("LINE", [&] { a = addLine({0, 0, 0}, {1, 0, 0}); });
    command("LINE", [&] { b = addLine({0, 1, 0}, {1, 1, 0}); });
  });
  command("REDRAW", [] {});
  history().beginGroup("GROUP");
  command("LINE", [&] { c = addLine({0, 2, 0}, {1, 2, 0}); });
  command("MOVE", [&] { moveStart(a, {9, 9, 0}); });
  EXPECT_TRUE(history().endGroup());
  // With no group open, endGroup reports false.
  EXPECT_FALSE(history().endGroup());
  ASSERT_EQ(history().stepCount(), 2);

  // This takes back the whole group: c goes and a returns from 9,9,0 to 0,0,0. The line b stays,
  // as it belongs to the earlier step.
  history().undo(1);
  EXPECT_TRUE(c.isErased());
  EXPECT_EQ(startOf(a), AcGePoint3d(0, 0, 0));
  EXPECT_FALSE(b.isErased());
  history().undo(1);
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  // Undo on an empty history reports 0 steps.
  EXPECT_EQ(history().undo(1).undone, 0);
}

TEST_F(UndoHistoryTest, BackStopsAtTheLastMarkAndWithoutOneTakesAll) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  // One step lies before the mark and two after it, so the first BACK takes 2 and leaves one line.
  history().mark();
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  command("LINE", [&] { addLine({0, 2, 0}, {1, 2, 0}); });
  auto toMark = history().back();
  EXPECT_EQ(toMark.undone, 2);
  EXPECT_TRUE(toMark.reachedMark);
  EXPECT_EQ(liveEntities(), 1);
  // Reaching the mark uses it up. The next BACK therefore finds none, takes the 1 remaining step
  // and reports that it met no mark.
  EXPECT_FALSE(history().hasMark());
  auto all = history().back();
  EXPECT_EQ(all.undone, 1);
  EXPECT_FALSE(all.reachedMark);
  EXPECT_EQ(liveEntities(), 0);
}

TEST_F(UndoHistoryTest, UndoInsideACommandKeepsThatCommandOutOfTheHistory) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  // The undo runs while the UNDO command is itself open. Two steps less one leaves 1; if UNDO were
  // kept as a step of its own, the count would be 2.
  command("UNDO", [&] { EXPECT_EQ(history().undo(1).undone, 1); });
  EXPECT_EQ(history().stepCount(), 1);
  EXPECT_EQ(liveEntities(), 1);
}

TEST_F(UndoHistoryTest, AnOpenGroupIsClosedBeforeItIsTakenBack) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  history().beginGroup("GROUP");
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  // The group was never ended, yet undo(1) treats its LINE as a finished step and takes it back.
  // The first line, drawn before the group, stays.
  command("U", [&] { EXPECT_EQ(history().undo(1).undone, 1); });
  EXPECT_FALSE(history().groupOpen());
  EXPECT_EQ(liveEntities(), 1);
}

// The bytes an undo snapshot of the object takes.
std::size_t undoSnapshotSize(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  // The filer type tells the object that it is being filed for undo, and the filer keeps the bytes
  // in memory so that they can be counted.
  trlvhost::MemoryDwgFiler filer(id.database(), AcDb::kUndoFiler);
  EXPECT_EQ(object->dwgOut(&filer), Acad::eOk);
  object->close();
  return filer.bytes().size();
}

TEST_F(UndoHistoryTest, AContainersSnapshotDoesNotGrowWithItsMembers) {
  std::size_t emptySpace = undoSnapshotSize(db.modelSpaceId());
  std::size_t fewLayers = undoSnapshotSize(db.layerTableId());
  // The members are added between the two measurements: 1000 lines and 100 layers.
  for (int i = 0; i < 1000; ++i) addLine({0, double(i), 0}, {1, double(i), 0});
  for (int i = 0; i < 100; ++i) ASSERT_EQ(addLayer(("L" + std::to_string(i)).c_str()), Acad::eOk);
  // The count and the last member's handle are varints, a byte or two longer now; a list
  // of members would take thousands of bytes.
  constexpr std::size_t kLongerVarints = 8;
  // Even one byte for each new member would add 1000 here and 100 for the layers, far past the 8
  // allowed.
  EXPECT_LE(undoSnapshotSize(db.modelSpaceId()), emptySpace + kLongerVarints);
  EXPECT_LE(undoSnapshotSize(db.layerTableId()), fewLayers + kLongerVarints);
}

TEST_F(UndoHistoryTest, AddedAndErasedInOneStepAndStepsUndoneInTurn) {
  // Drawn outside any step, so no undo removes it; only its erasure in the ERASE step is taken
  // back.
  AcDbObjectId kept = addLine({0, 0, 0}, {1, 0, 0});
  AcDbObjectId a, b, c;
  command("LINE", [&] { a = addLine({0, 1, 0}, {1, 1, 0}); });
  command("ERASE", [&] {
    b = addLine({0, 2, 0}, {1, 2, 0});
    // The line b is added and erased in one step. Undoing that step must not revive it: it stays
    // erased and also leaves the block's list.
    setErased(b, true);
    setErased(kept, true);
  });
  command("LINE", [&] {
    c = addLine({0, 3, 0}, {1, 3, 0});
    moveStart(a, {5, 5, 0});
  });
  // Erasing takes nothing off the list, so b and kept are still in it, in the order they were
  // appended.
  ASSERT_EQ(entitiesOf(db.modelSpaceId()), (AcDbObjectIdArray{kept, a, b, c}));

  history().undo(1);
  EXPECT_EQ(entitiesOf(db.modelSpaceId()), (AcDbObjectIdArray{kept, a, b}));
  EXPECT_TRUE(c.isErased());
  EXPECT_EQ(startOf(a), AcGePoint3d(0, 1, 0));
  history().undo(1);
  EXPECT_EQ(entitiesOf(db.modelSpaceId()), (AcDbObjectIdArray{kept, a}));
  EXPECT_FALSE(kept.isErased());
  EXPECT_TRUE(b.isErased());
  history().undo(1);
  EXPECT_EQ(entitiesOf(db.modelSpaceId()), AcDbObjectIdArray{kept});
  EXPECT_EQ(liveEntities(), 1);

  // After three undos the list has been cut back to kept alone. A new line must follow directly
  // after it, with no trace of a, b or c.
  AcDbObjectId d = addLine({0, 4, 0}, {1, 4, 0});
  EXPECT_EQ(entitiesOf(db.modelSpaceId()), (AcDbObjectIdArray{kept, d})) << "the list grows again";
}

TEST_F(UndoHistoryTest, BlockDefinitionsComeAndGoWithTheirEntities) {
  AcDbObjectIdArray before = blockRecords();
  AcDbObjectId door, first, second;
  command("BLOCK", [&] {
    door = addBlock("DOOR");
    // The block and its first line belong to one step and the second line to the next, so the
    // first undo shortens the block's list and the second removes the block together with the line
    // still in it.
    first = addLineTo(door, {0, 0, 0}, {1, 0, 0});
  });
  command("BEDIT", [&] { second = addLineTo(door, {0, 1, 0}, {1, 1, 0}); });
  ASSERT_EQ(entitiesOf(door), (AcDbObjectIdArray{first, second}));

  history().undo(1);
  EXPECT_EQ(entitiesOf(door), AcDbObjectIdArray{first});
  EXPECT_TRUE(second.isErased());
  history().undo(1);
  // The table's list must equal the one taken before the step, so the block is gone from the list
  // and not merely marked erased.
  EXPECT_EQ(blockRecords(), before);
  EXPECT_TRUE(door.isErased());
  EXPECT_TRUE(first.isErased());
  command("BLOCK", [&] { addBlock("DOOR"); });
  EXPECT_EQ(blockRecords().size(), before.size() + 1) << "the name is free again";
}

TEST_F(UndoHistoryTest, DictionaryChangesComeBackStepByStep) {
  AcDbObjectId first, second;
  auto withDictionary = [&](auto body) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    body(*nod);
    nod->close();
  };
  auto setEntry = [&](AcDbDictionary& nod, const char* key, AcDbObjectId& id, const char* note) {
    auto* record = new NoteRecord();
    record->notes = {note};
    ASSERT_EQ(nod.setAt(key, record, id), Acad::eOk);
    record->close();
  };
  command("ADD", [&] { withDictionary([&](AcDbDictionary& nod) { setEntry(nod, "TRLVTEST_A", first, "a"); }); });
  command("REPLACE", [&] {
    // The same key now points to a new record. Undoing this step has to point it back at first,
    // with first not erased, while second, created by this step, ends up erased.
    withDictionary([&](AcDbDictionary& nod) { setEntry(nod, "TRLVTEST_A", second, "b"); });
  });
  command("REMOVE", [&] { withDictionary([](AcDbDictionary& nod) { nod.remove("TRLVTEST_A"); }); });
  // Looks the key up afresh on each call. The id starts out null and stays so when the key is
  // absent, so a null result means that there is no entry.
  auto entry = [&]() {
    AcDbObjectId id;
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    nod->getAt("TRLVTEST_A", id);
    nod->close();
    return id;
  };
  ASSERT_TRUE(entry().isNull());
  history().undo(1);
  EXPECT_EQ(entry(), second);
  history().undo(1);
  EXPECT_EQ(entry(), first);
  EXPECT_FALSE(first.isErased());
  EXPECT_TRUE(second.isErased());
  history().undo(1);
  EXPECT_TRUE(entry().isNull());
}

TEST_F(UndoHistoryTest, OnlyTheHeaderVariablesAStepChangedAreTakenBack) {
  command("ELEV", [&] { db.setElevation(100.0); });
  command("ELEV", [&] { db.setElevation(200.0); });
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  // A value set outside any step (as a system variable a user sets between commands without
  // undo) is left as it is by the steps that did not change it.
  auto& values = db.store().header.values;
  ASSERT_FALSE(values.empty());
  // Whichever variable comes first will do, as long as the steps of this test do not set it. The
  // key is copied because it is used again after the undos.
  const std::string untouched = values.begin()->first;
  values[untouched].text = "SET BETWEEN STEPS";

  // This step only drew a line, so the elevation stays 200. The next undo gives 100 and the last
  // one 0, and the value set between the steps outlives all three.
  history().undo(1);
  EXPECT_EQ(db.elevation(), 200.0);  // exact: stored values come back as they were
  EXPECT_EQ(values[untouched].text, "SET BETWEEN STEPS");
  history().undo(1);
  EXPECT_EQ(db.elevation(), 100.0);
  history().undo(1);
  EXPECT_EQ(db.elevation(), 0.0);
  EXPECT_EQ(values[untouched].text, "SET BETWEEN STEPS");
}

TEST_F(UndoHistoryTest, AListThatNoLongerStartsAsItDidIsNotCut) {
  AcDbObjectId line = addLine({0, 0, 0}, {1, 0, 0});
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  // An undo snapshot of a container keeps a count and the last member's handle instead of the
  // list, so it can be applied only to a list that still begins the same way.
  trlvhost::MemoryDwgFiler snapshot(&db, AcDb::kUndoFiler);
  ASSERT_EQ(space->dwgOut(&snapshot), Acad::eOk);
  space->close();
  AcDbBlockTableRecord other;  // a block whose list is not the one the snapshot kept
  // Writing left the filer at its end, so it has to go back to the start before it is read.
  snapshot.rewind();
  // The snapshot speaks of one entity and this block has none. The read must fail and leave the
  // block empty, and the model space it came from must keep its line.
  EXPECT_EQ(other.dwgIn(&snapshot), Acad::eFilerError);
  EXPECT_TRUE(other.entityIds().empty());
  EXPECT_EQ(entitiesOf(db.modelSpaceId()), AcDbObjectIdArray{line});
}

}  // namespace
