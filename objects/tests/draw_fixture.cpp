// The DRAW fixture: contexts of DRAW texts and the block listings.
#include "objects/tests/draw_fixture.h"

#include <cstdio>
#include <numbers>

#include "adsapi.h"
#include "core/geometry/tolerance.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "dbtables.h"
#include "objects/draw/draw_block.h"

namespace trlv::test {
namespace {

// Builds object contexts around DRAW texts, runs the generator on them and turns the entities of a
// block into strings that tests can compare. A listing goes from the block table to the record's
// entity ids, then reads each entity's group list, drops the groups that would vary or add
// nothing, and formats the rest. Reals are written so that minus zero and zero look alike. The
// context in last is shared by the preparing, running and listing methods, so prepare() comes
// before the others. The global drawing tolerance is replaced for each test and put back
// afterwards.
std::string real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value == 0.0 ? 0.0 : value);
  return text;
}

// Handles, entity names and owners differ between runs, and the subclass, space and layout groups
// say nothing about the geometry. Code 0 is left out because describeEntity() has already put the
// type in front.
bool skipped(int code) {
  return code == -1 || code == 5 || code == 102 || code == 330 || code == 360 || code == 100 ||
         code == 67 || code == 410 || code == 0;
}

// The value of a group by the range of its DXF code.
std::string groupText(const resbuf& rb) {
  int code = rb.restype;
  auto in = [code](int from, int to) { return code >= from && code <= to; };
  // The code decides which member of the resval union is filled, so each range must read its own
  // member. A code outside the ranges still shows in the listing, with "?" as its value.
  if (in(0, 9) || in(1000, 1009)) return rb.resval.rstring;
  if (in(10, 18) || in(110, 112) || code == 210 || in(1010, 1013)) {
    return "(" + real(rb.resval.rpoint[0]) + "," + real(rb.resval.rpoint[1]) + "," +
           real(rb.resval.rpoint[2]) + ")";
  }
  if (in(38, 59) || in(140, 149) || in(1040, 1042)) return real(rb.resval.rreal);
  if (in(60, 79) || in(170, 179) || in(270, 289)) return std::to_string(rb.resval.rint);
  if (in(90, 99)) return std::to_string(rb.resval.rlong);
  return "?";
}

// The VERTEX entities and the SEQEND after a polyline.
void appendSequence(const AcDbObjectId& id, std::vector<std::string>& out) {
  ads_name name;
  if (acdbGetAdsName(name, id) != Acad::eOk) return;
  ads_name next;
  // acdbEntNext would go on into the entities after the polyline, so SEQEND has to end the walk.
  while (acdbEntNext(name, next) == RTNORM) {
    std::string text = describeEntity(next);
    out.push_back(text);
    if (text.rfind("SEQEND", 0) == 0) return;
    // ads_name is an array and cannot be assigned as a whole.
    name[0] = next[0];
    name[1] = next[1];
  }
}

std::vector<std::string> listBlock(AcDbDatabase& db, const char* name) {
  std::vector<std::string> out;
  AcDbBlockTable* table = nullptr;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return out;
  AcDbBlockTableRecord* record = nullptr;
  Acad::ErrorStatus es = table->getAt(name, record, AcDb::kForRead);
  table->close();
  // The missing name goes into the list, so a failed comparison shows the cause and not just an
  // empty block.
  if (es != Acad::eOk) return {"no block " + std::string(name)};
  AcDbObjectIdArray ids = record->entityIds();
  record->close();
  for (const AcDbObjectId& id : ids) {
    std::string text = describeEntity(id);
    if (text.empty()) continue;
    out.push_back(text);
    // The record's ids hold the polyline but not its vertices, which the polyline owns, so these
    // are fetched separately.
    if (text.rfind("POLYLINE", 0) == 0) appendSequence(id, out);
  }
  return out;
}

}  // namespace

std::string describeEntity(const AcDbObjectId& id) {
  ads_name name;
  if (acdbGetAdsName(name, id) != Acad::eOk) return "";
  return describeEntity(name);
}

std::string describeEntity(const ads_name name) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return "";
  ResbufPtr data(acdbEntGet(name));
  if (data == nullptr) return "";
  std::string text;
  for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
    // The type is put in front wherever group 0 stands in the list, since tests recognise entities
    // by the start of the text.
    if (rb->restype == 0) text = rb->resval.rstring + text;
  }
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return "";  // erased
  // 256 is the colour BYLAYER and stays unwritten, so any other colour makes a golden list differ.
  if (entity->colorIndex() != 256) text += " colour=" + std::to_string(entity->colorIndex());
  entity->close();
  for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
    if (skipped(rb->restype)) continue;
    text += " " + std::to_string(rb->restype) + "=";
    text += groupText(*rb);
  }
  return text;
}

void DrawTest::SetUp() {
  ObjectsTest::SetUp();
  TRLV_GENGRUPPO::rxInit();
  setSetupInt(kMarkerVariable, 0);
  savedTolerance = drawingTolerance;
  drawingTolerance = kUnitTolerance;
}

void DrawTest::TearDown() {
  // The context goes first, while the class registered in SetUp() and the base fixture's drawing
  // still exist; the rest is undone in reverse order.
  last.reset();
  drawingTolerance = savedTolerance;
  TRLV_GENGRUPPO::rxRemove();
  ObjectsTest::TearDown();
}

ObjectContextPtr DrawTest::drawContext(const std::string& body) {
  ObjectContextPtr context = createObjectContext("x");
  context->lines = std::make_unique<DefinitionLines>();
  context->lines->path = "x.def";
  context->lines->lines = splitDefinitionText("DRAW\nPLACEHOLDER\n" + body);
  // Index 1 is the PLACEHOLDER line and the body begins at index 2, where a test that calls a
  // reader directly has to put the cursor.
  context->lines->cursorLine = 1;
  return context;
}

void DrawTest::prepare(const std::string& body) { last = drawContext(body); }

int DrawTest::run() { return generateDrawBlock(*last, catalogue); }

int DrawTest::generate(const std::string& body) {
  prepare(body);
  return run();
}

std::vector<std::string> DrawTest::blockEntities(const std::string& name) {
  return listBlock(db(), (name.empty() ? last->blockName : name).c_str());
}

std::vector<std::string> DrawTest::modelEntities() { return listBlock(db(), "*Model_Space"); }

// The parameters are set after prepare(), which replaces the context they belong to. The first
// wrong status ends the whole table, while a wrong entity list lets the next case run. Afterwards
// last still holds the final case, and some tests read its attributes.
void DrawTest::checkDrawCases(std::initializer_list<DrawCase> cases) {
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(c.body);
    setText(3, "CD");
    setReal(7, 2.5);
    setText(12, "2DDOORS");
    setText(13, "");
    setReal(15, std::numbers::pi);
    last->mirrored = mirroredCases;
    ASSERT_EQ(run(), c.result);
    if (c.result > 0) {
      EXPECT_EQ(blockEntities(), c.entities);
    }
  }
}

void DrawTest::setReal(int number, double value) {
  setSystemValue(number, value, last->parameters);
}

void DrawTest::setText(int number, const std::string& text) {
  setSystemText(number, text, last->parameters);
}

}  // namespace trlv::test
