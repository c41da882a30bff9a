// The undo history on a database: each command or group is one step that brings entities,
// tables, dictionaries, module records and header variables back; marks and BACK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmds/undo_history.h"
#include "rx/host_class.h"

namespace {

// A record filed the way the module's records are: its own DWG layout.
class NoteRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(NoteRecord);
  static AcRxObject* create() { return new NoteRecord(); }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(static_cast<std::int16_t>(notes.size()));
    for (const std::string& note : notes) filer->writeString(note);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    std::int16_t count = 0;
    filer->readInt16(&count);
    notes.clear();
    for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      std::string note;
      filer->readString(&note);
      notes.push_back(note);
    }
    return filer->filerStatus();
  }
  std::vector<std::string> notes;
};
AcRxClass* NoteRecord::desc() {
  static AcRxClass* descriptor = trlvhost::registerHostClass(
      "TRLVTEST_NOTES", AcDbObject::desc(), "TRLVTEST_NOTES", &NoteRecord::create);
  return descriptor;
}
AcRxClass* NoteRecord::isA() const { return desc(); }

class UndoHistoryTest : public ::testing::Test {
 public:  // the case rows call the helpers
  trlvhost::UndoHistory& history() { return trlvhost::UndoHistory::of(db); }

  AcDbObjectId addLine(AcGePoint3d a, AcGePoint3d b) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    auto* line = new AcDbLine(a, b);
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    space->close();
    line->close();
    return id;
  }
  // The line's start, or a marker far away when it cannot be read.
  AcGePoint3d startOf(AcDbObjectId id) {
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead, true) != Acad::eOk) return {-1e9, 0, 0};
    AcGePoint3d start = line->startPoint();
    line->close();
    return start;
  }
  void moveStart(AcDbObjectId id, AcGePoint3d to) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
    line->setStartPoint(to);
    line->close();
  }
  void setErased(AcDbObjectId id, bool erased) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    object->erase(erased);
    object->close();
  }
  int liveEntities() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    int count = 0;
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
    history().commandEnded();
  }

  AcDbDatabase db;
};

TEST_F(UndoHistoryTest, EachKindOfChangeIsTakenBackByItsStep) {
  struct Case {
    const char* name;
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
         t.moveStart(id, {3, 3, 0});
         t.setErased(id, true);
       },
       [&](UndoHistoryTest& t, AcDbObjectId id) {
         EXPECT_FALSE(id.isErased());
         EXPECT_EQ(t.startOf(id), origin);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectId id;
    c.before(*this, id);
    command("TEST", [&] { c.change(*this, id); });
    ASSERT_EQ(history().stepCount(), 1);
    auto result = history().undo(1);
    EXPECT_EQ(result.undone, 1);
    EXPECT_TRUE(result.failure.ok());
    c.expectRestored(*this, id);
    if (!id.isErased()) setErased(id, true);  // clean up for the next row
    history().clear();
  }
}

TEST_F(UndoHistoryTest, ANewLayerGoesAndItsNameCanBeUsedAgain) {
  command("-LAYER", [&] { ASSERT_EQ(addLayer("WALLS"), Acad::eOk); });
  ASSERT_TRUE(hasLayer("WALLS"));
  history().undo(1);
  EXPECT_FALSE(hasLayer("WALLS"));
  EXPECT_EQ(addLayer("WALLS"), Acad::eOk);
}

TEST_F(UndoHistoryTest, DictionaryEntriesAndModuleRecordsComeBack) {
  auto* record = new NoteRecord();
  record->notes = {"first"};
  AcDbObjectId id;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(nod->setAt("TRLVTEST_NOTES", record, id), Acad::eOk);
  record->close();
  nod->close();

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
  ASSERT_EQ(history().stepCount(), 1);
  history().undo(1);
  EXPECT_EQ(db.clayer(), layer0);
  EXPECT_EQ(db.elevation(), 0.0);  // exact: the stored default comes back
}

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
  EXPECT_FALSE(history().endGroup());
  ASSERT_EQ(history().stepCount(), 2);

  history().undo(1);
  EXPECT_TRUE(c.isErased());
  EXPECT_EQ(startOf(a), AcGePoint3d(0, 0, 0));
  EXPECT_FALSE(b.isErased());
  history().undo(1);
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  EXPECT_EQ(history().undo(1).undone, 0);
}

TEST_F(UndoHistoryTest, BackStopsAtTheLastMarkAndWithoutOneTakesAll) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  history().mark();
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  command("LINE", [&] { addLine({0, 2, 0}, {1, 2, 0}); });
  auto toMark = history().back();
  EXPECT_EQ(toMark.undone, 2);
  EXPECT_TRUE(toMark.reachedMark);
  EXPECT_EQ(liveEntities(), 1);
  EXPECT_FALSE(history().hasMark());
  auto all = history().back();
  EXPECT_EQ(all.undone, 1);
  EXPECT_FALSE(all.reachedMark);
  EXPECT_EQ(liveEntities(), 0);
}

TEST_F(UndoHistoryTest, UndoInsideACommandKeepsThatCommandOutOfTheHistory) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  command("UNDO", [&] { EXPECT_EQ(history().undo(1).undone, 1); });
  EXPECT_EQ(history().stepCount(), 1);
  EXPECT_EQ(liveEntities(), 1);
}

TEST_F(UndoHistoryTest, AnOpenGroupIsClosedBeforeItIsTakenBack) {
  command("LINE", [&] { addLine({0, 0, 0}, {1, 0, 0}); });
  history().beginGroup("GROUP");
  command("LINE", [&] { addLine({0, 1, 0}, {1, 1, 0}); });
  command("U", [&] { EXPECT_EQ(history().undo(1).undone, 1); });
  EXPECT_FALSE(history().groupOpen());
  EXPECT_EQ(liveEntities(), 1);
}

}  // namespace
