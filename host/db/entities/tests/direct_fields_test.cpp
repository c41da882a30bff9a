// The binary records of the common entities read by the places of their groups give the
// entity that the class's DXF reading gives; records of any other shape go to that reading.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "adsapi.h"
#include "db/dwg_stream_filer.h"
#include "db/dxf_groups_dwg.h"
#include "db/entities/direct_fields.h"
#include "db/resbuf_dxf_filer.h"
#include "entity_test_support.h"

namespace enttest {
namespace {

constexpr const char* kApp = "TRLV_DIRECT";

// The groups of a DWG record: every group, defaults included.
ResbufPtr completeGroups(const AcDbObject& object, AcDbDatabase* db) {
  trlvhost::ResbufDxfWriter writer(db, AcDb::kFileFiler);
  writer.setComplete(true);
  EXPECT_EQ(object.dxfOutFields(&writer), Acad::eOk);
  return writer.release();
}

std::vector<resbuf> nodesOf(const resbuf* list) {
  std::vector<resbuf> nodes;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) nodes.push_back(*rb);
  return nodes;
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Group by group, numbers to the bit.
void expectSameGroups(const resbuf* a, const resbuf* b) {
  for (int at = 0; a != nullptr && b != nullptr; a = a->rbnext, b = b->rbnext, ++at) {
    SCOPED_TRACE("group " + std::to_string(at) + " of code " + std::to_string(a->restype));
    ASSERT_EQ(a->restype, b->restype);
    switch (acdbGroupCodeToType(a->restype)) {
      case RTSTR: EXPECT_STREQ(a->resval.rstring, b->resval.rstring); break;
      case RTREAL: EXPECT_TRUE(sameBits(a->resval.rreal, b->resval.rreal)); break;
      case RT3DPOINT:
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameBits(a->resval.rpoint[i], b->resval.rpoint[i])) << i;
        break;
      case RTSHORT: EXPECT_EQ(a->resval.rint, b->resval.rint); break;
      case RTLONG: EXPECT_EQ(a->resval.rlong, b->resval.rlong); break;
      case RTENAME: EXPECT_EQ(std::memcmp(a->resval.rlname, b->resval.rlname, sizeof(ads_name)), 0); break;
      default: break;
    }
  }
  EXPECT_EQ(a == nullptr, b == nullptr) << "one list is longer";
}

std::unique_ptr<AcDbEntity> freshOf(const AcDbEntity& entity) {
  return std::unique_ptr<AcDbEntity>(AcDbEntity::cast(entity.isA()->create()));
}

// The class's DXF reading of groups into a fresh entity of the class of like.
struct GroupRead {
  std::unique_ptr<AcDbEntity> entity;
  Acad::ErrorStatus status;
};
GroupRead readThroughGroups(const AcDbEntity& like, const resbuf* groups, AcDbDatabase* db) {
  GroupRead read{freshOf(like), Acad::eOk};
  trlvhost::ResbufDxfReader reader(groups, db, AcDb::kFileFiler);
  read.status = read.entity->dxfInFields(&reader);
  return read;
}

AcDbEntity* withProperties(AcDbEntity* entity) {
  entity->setLayer("WALLS");
  entity->setLinetype("DASHED");
  entity->setColorIndex(3);
  entity->setLineWeight(AcDb::kLnWt035);
  entity->setLinetypeScale(2.5);
  entity->setVisibility(AcDb::kInvisible);
  return entity;
}

AcDbEntity* trueColored(AcDbEntity* entity) {
  AcCmColor color;
  color.setRGB(10, 200, 30);
  entity->setColor(color);
  return entity;
}

AcDbEntity* thickLine() {
  auto* line = new AcDbLine({1, 2, 3}, {4, -5, 6.25});
  line->setThickness(1.5);
  line->setNormal({0, 0.6, 0.8});
  return withProperties(line);
}

AcDbEntity* tiltedArc() {
  auto* arc = new AcDbArc({1, 2, 3}, {0.3, -0.4, 0.5}, 4.0, 0.5, 5.75);
  arc->setThickness(-2.0);
  return withProperties(arc);
}

AcDbEntity* pointWithRotation() {
  auto* point = new AcDbPoint({7, 8, 9});
  point->setThickness(0.25);
  point->setNormal({1, 1, 1});
  point->setEcsRotation(0.75);
  return point;
}

// A text of every field away from its default, in the given alignment.
AcDbEntity* alignedText(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical) {
  auto* text = new AcDbText({1, 2, 3}, "Room 12", AcDbObjectId::kNull, 2.5, 0.3);
  text->setHorizontalMode(horizontal);
  text->setVerticalMode(vertical);
  text->setAlignmentPoint({3, 4, 3});
  text->setWidthFactor(0.8);
  text->setOblique(0.1);
  text->setThickness(0.5);
  text->setNormal({0, -0.6, 0.8});
  text->setTextStyleName("ROMANS");
  text->mirrorInX(true);
  text->mirrorInY(true);
  return withProperties(text);
}

struct Case {
  std::string name;
  EntityFactory make;
};

std::vector<Case> directCases() {
  std::vector<Case> cases = {
      {"line with thickness and extrusion", thickLine},
      {"line of a true colour", [] { return trueColored(thickLine()); }},
      {"line at its defaults", [] { return new AcDbLine(); }},
      {"circle with an extrusion", [] { return withProperties(new AcDbCircle({1, 2, 3}, {0, 1, 1}, 3.0)); }},
      {"circle upside down", [] { return new AcDbCircle({-1, 2, 3}, {0, 0, -1}, 0.5); }},
      {"arc with thickness and extrusion", tiltedArc},
      {"point with rotation and extrusion", pointWithRotation},
      {"text of an empty string", [] { return new AcDbText({0, 0, 0}, ""); }},
  };
  for (int h = AcDb::kTextLeft; h <= AcDb::kTextFit; ++h) {
    for (int v = AcDb::kTextBase; v <= AcDb::kTextTop; ++v) {
      cases.push_back({"text aligned " + std::to_string(h) + "/" + std::to_string(v), [h, v] {
                         return alignedText(static_cast<AcDb::TextHorzMode>(h), static_cast<AcDb::TextVertMode>(v));
                       }});
    }
  }
  return cases;
}

class DirectFieldsTest : public EntityTest {};

// Read by places, through the DWG filer (the extended data with it), and through the class's
// DXF reading: the same entity, to the bit.
TEST_F(DirectFieldsTest, RecordsOfTheWrittenShapeReadAsTheGroupReadingDoes) {
  ASSERT_EQ(acdbRegApp(kApp), RTNORM);
  ResbufPtr xdata(acutBuildList(1001, kApp, 1000, "tag", 1040, 2.5, 1070, 7, 0));
  for (const Case& c : directCases()) {
    SCOPED_TRACE(c.name.c_str());
    std::unique_ptr<AcDbEntity> original = make(c.make);
    ASSERT_EQ(original->setXData(xdata.get()), Acad::eOk);
    ResbufPtr groups = completeGroups(*original, &db);
    GroupRead viaGroups = readThroughGroups(*original, groups.get(), &db);
    ASSERT_EQ(viaGroups.status, Acad::eOk);
    ResbufPtr expected = completeGroups(*viaGroups.entity, &db);

    std::unique_ptr<AcDbEntity> direct = freshOf(*original);
    std::vector<resbuf> nodes = nodesOf(groups.get());
    ASSERT_TRUE(trlvhost::DirectFields::read(*direct, nodes, AcDb::kFileFiler)) << "not read by places";
    expectSameGroups(completeGroups(*direct, &db).get(), expected.get());

    // Strings written out (snapshots) and given by their index (files).
    for (bool shared : {false, true}) {
      SCOPED_TRACE(shared ? "strings of a table" : "strings written out");
      trlvhost::DwgStringTable table;
      trlvhost::MemoryDwgFiler filer(&db, AcDb::kFileFiler);
      if (shared) filer.shareStrings(&table);
      ASSERT_EQ(original->dwgOut(&filer), Acad::eOk);
      filer.rewind();
      std::unique_ptr<AcDbEntity> copy = freshOf(*original);
      ASSERT_EQ(copy->dwgIn(&filer), Acad::eOk);
      expectSameGroups(completeGroups(*copy, &db).get(), expected.get());
      ResbufPtr copied(copy->xData());
      ResbufPtr written(original->xData());
      ASSERT_NE(written, nullptr);
      expectSameGroups(copied.get(), written.get());
    }
  }
}

// An entity in paper space files 67 in its common groups.
TEST_F(DirectFieldsTest, PaperSpaceEntitiesReadByPlaces) {
  AcDbBlockTableRecord* paper = nullptr;
  ASSERT_EQ(acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine({0, 0, 0}, {1, 1, 0});
  AcDbObjectId id;
  ASSERT_EQ(paper->appendAcDbEntity(id, line), Acad::eOk);
  paper->close();
  ResbufPtr groups = completeGroups(*line, &db);
  line->close();
  ASSERT_NE(findGroup(groups.get(), 67), nullptr);
  AcDbLine direct;
  ASSERT_TRUE(trlvhost::DirectFields::read(direct, nodesOf(groups.get()), AcDb::kFileFiler));
  EXPECT_EQ(direct.ownerId(), db.paperSpaceId());
  GroupRead viaGroups = readThroughGroups(direct, groups.get(), &db);
  ASSERT_EQ(viaGroups.status, Acad::eOk);
  expectSameGroups(completeGroups(direct, &db).get(), completeGroups(*viaGroups.entity, &db).get());
}

// Changes a written record's groups into another shape.
using Reshape = void (*)(ResbufPtr& groups);

// Takes the first group of code (and text) out of the list, for the caller to free or place;
// null (the test failing) when there is none after the first group.
resbuf* unlinkGroup(ResbufPtr& groups, int code, const char* text = nullptr) {
  resbuf* previous = nullptr;
  resbuf* found = findGroup(groups.get(), code, text, &previous);
  EXPECT_NE(found, nullptr);
  EXPECT_NE(previous, nullptr);
  if (found == nullptr || previous == nullptr) return nullptr;
  previous->rbnext = found->rbnext;
  found->rbnext = nullptr;
  return found;
}

void dropGroup(ResbufPtr& groups, int code, const char* text = nullptr) {
  acutRelRb(unlinkGroup(groups, code, text));
}

void setPoint(ResbufPtr& groups, int code, double x, double y, double z) {
  resbuf* found = findGroup(groups.get(), code);
  ASSERT_NE(found, nullptr);
  found->resval.rpoint[0] = x;
  found->resval.rpoint[1] = y;
  found->resval.rpoint[2] = z;
}

void setText(ResbufPtr& groups, int code, const char* from, const char* to) {
  resbuf* found = findGroup(groups.get(), code, from);
  ASSERT_NE(found, nullptr);
  std::free(found->resval.rstring);  // the list's strings are malloc'd (acutNewString)
  found->resval.rstring = acutNewString(to);
}

// Moves the group of code to the end of the list.
void moveToEnd(ResbufPtr& groups, int code) {
  resbuf* found = unlinkGroup(groups, code);
  resbuf* last = groups.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = found;
}

void appendAfter(ResbufPtr& groups, int code, resbuf* added) {
  resbuf* found = findGroup(groups.get(), code);
  ASSERT_NE(found, nullptr);
  added->rbnext = found->rbnext;
  found->rbnext = added;
}

struct ShapeCase {
  const char* name;
  EntityFactory make;
  Reshape reshape;
};

const ShapeCase kOtherShapes[] = {
    {"line with its points in another order", thickLine, [](ResbufPtr& g) { moveToEnd(g, 10); }},
    {"line without its thickness", thickLine, [](ResbufPtr& g) { dropGroup(g, 39); }},
    {"line without its linetype", thickLine, [](ResbufPtr& g) { dropGroup(g, 6); }},
    {"line with a layout name", thickLine,
     [](ResbufPtr& g) { appendAfter(g, 60, acutBuildList(410, "Model", 0)); }},
    {"line of a zero extrusion", thickLine, [](ResbufPtr& g) { setPoint(g, 210, 0, 0, 0); }},
    {"line on a layer without a name", thickLine, [](ResbufPtr& g) { setText(g, 8, "WALLS", ""); }},
    {"line with another class's marker", thickLine,
     [](ResbufPtr& g) { setText(g, 100, "AcDbLine", "AcDbCircle"); }},
    {"circle of a zero radius", [] { return new AcDbCircle({1, 2, 3}, {0, 1, 1}, 3.0); },
     [](ResbufPtr& g) {
       resbuf* radius = findGroup(g.get(), 40);
       ASSERT_NE(radius, nullptr);
       radius->resval.rreal = 0.0;
     }},
    {"arc without its second section", tiltedArc, [](ResbufPtr& g) {
       dropGroup(g, 51);
       dropGroup(g, 50);
       dropGroup(g, 100, "AcDbArc");
     }},
    {"text without its vertical mode", [] { return alignedText(AcDb::kTextRight, AcDb::kTextTop); },
     [](ResbufPtr& g) { dropGroup(g, 73); }},
    {"text with a trailing group", [] { return alignedText(AcDb::kTextLeft, AcDb::kTextBase); },
     [](ResbufPtr& g) { appendAfter(g, 73, acutBuildList(74, 2, 0)); }},
};

// An entity's record as dwgOut files it: its groups (the owner among them), then its
// extended data (none).
void writeRecord(trlvhost::MemoryDwgFiler& filer, const resbuf* groups) {
  ASSERT_EQ(trlvhost::writeGroupsToDwg(&filer, groups), Acad::eOk);
  ASSERT_EQ(trlvhost::writeGroupsToDwg(&filer, nullptr), Acad::eOk);
}

// Not read by places, the entity untouched; read from the DWG filer as the class's DXF
// reading reads the groups, refusals included.
TEST_F(DirectFieldsTest, RecordsOfAnotherShapeGoToTheGroupReading) {
  for (const ShapeCase& c : kOtherShapes) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> original = make(c.make);
    ResbufPtr groups = completeGroups(*original, &db);
    c.reshape(groups);
    if (HasFailure()) return;
    std::unique_ptr<AcDbEntity> untouched = freshOf(*original);
    ResbufPtr before = completeGroups(*untouched, &db);
    EXPECT_FALSE(trlvhost::DirectFields::read(*untouched, nodesOf(groups.get()), AcDb::kFileFiler));
    expectSameGroups(completeGroups(*untouched, &db).get(), before.get());

    GroupRead viaGroups = readThroughGroups(*original, groups.get(), &db);
    trlvhost::MemoryDwgFiler filer(&db, AcDb::kFileFiler);
    writeRecord(filer, groups.get());
    filer.rewind();
    std::unique_ptr<AcDbEntity> copy = freshOf(*original);
    EXPECT_EQ(copy->dwgIn(&filer), viaGroups.status);
    if (viaGroups.status == Acad::eOk) {
      expectSameGroups(completeGroups(*copy, &db).get(), completeGroups(*viaGroups.entity, &db).get());
    }
  }
}

// A class derived from one read by places has groups of its own: it is never read so.
TEST_F(DirectFieldsTest, DerivedClassesAreNotReadByPlaces) {
  AcDbAttribute attribute({1, 1, 0}, "W12", "CODE");
  ResbufPtr groups = completeGroups(attribute, &db);
  AcDbAttribute fresh;
  EXPECT_FALSE(trlvhost::DirectFields::read(fresh, nodesOf(groups.get()), AcDb::kFileFiler));
}

}  // namespace
}  // namespace enttest
