// Sample drawings and snapshots for the file tests.
#include "drawing_samples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "db/resbuf_dxf_filer.h"
#include "io/c_locale_number.h"
#include "io/dxf_angles.h"
#include "io/dxf_group_reader.h"
#include "transcript.h"

namespace trlvtest {
namespace {

// Builds a sample drawing and turns a drawing into text that can be compared. fillWithEveryKind
// adds table records first, then blocks, then the entities that refer to both, and last extended
// data, paper space, a dictionary and a header variable. The rows of entityKinds drive the filling
// of model space and also the list from everyModelSpaceType, so the two agree in order. New
// objects are handed to their container and then closed, not deleted. snapshot writes each object
// that is not erased through a DXF filer and keys the text by handle, so two databases can be
// matched object by object.
template <class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, Record* record) {
  AcDbSymbolTable* table = nullptr;
  EXPECT_EQ(acdbOpenObject(table, tableId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  // Callers set the record up, its name included, before they pass it in. The id returned here is
  // what later records and entities refer to.
  EXPECT_EQ(table->add(id, record), Acad::eOk) << record->name();
  record->close();
  table->close();
  return id;
}

// Gives a complex entity its SEQEND in the drawing, unless it already made its own.
void endSequence(trlvhost::ComplexEntity& complex) {
  if (!complex.sequenceEndId().isNull()) return;
  auto* seqend = new AcDbSequenceEnd();
  // A failed ASSERT leaves only this function, so appendTo still closes the entity and the block.
  ASSERT_EQ(complex.setSequenceEnd(seqend), Acad::eOk);
  seqend->close();
}

// Appends the entity; then, still open for write and in the drawing, it gets its sub-entities.
AcDbObjectId appendTo(AcDbObjectId blockId, AcDbEntity* entity,
                      const std::function<void(AcDbEntity&)>& then = nullptr) {
  AcDbBlockTableRecord* block = nullptr;
  EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk) << entity->isA()->name();
  // Rows with {} and calls without this argument give an empty function, which tests false and is
  // skipped.
  if (then) then(*entity);
  // Runs after the sub-entities were added, so that the SEQEND comes behind them. For an entity
  // that is not complex the cast gives null.
  if (auto* complex = dynamic_cast<trlvhost::ComplexEntity*>(entity)) endSequence(*complex);
  entity->close();
  block->close();
  return id;
}

// Sub-entities are added once the parent is in the drawing, so that they join it at once.
template <class Sub, class Parent>
void appendSub(AcDbEntity& parent, Sub* sub) {
  AcDbObjectId id;
  // The cast is not checked at run time: the Parent named in the call must be the class that the
  // same row's make creates.
  EXPECT_EQ(static_cast<Parent&>(parent).appendSubEntity(sub, &id), Acad::eOk);
  // Closed only when it was given an id, that is, when it joined the drawing along with its
  // parent.
  if (!id.isNull()) sub->close();
}

void addTables(AcDbDatabase& db) {
  auto* dashed = new AcDbLinetypeTableRecord();
  dashed->setName("DASHED");
  dashed->setComments("__ __ __");
  // Positive lengths are dashes, negative ones gaps and zero a dot: a dash of 0.5, a gap of 0.25,
  // a dot and a gap of 0.25 make a pattern 1.0 long.
  dashed->setDashes({0.5, -0.25, 0.0, -0.25});
  AcDbObjectId dashedId = addRecord(db.linetypeTableId(), dashed);

  auto* walls = new AcDbLayerTableRecord();
  walls->setName("WALLS");
  walls->setColorIndex(1);
  // The layer refers to the linetype by id, which is why DASHED is added first.
  walls->setLinetypeObjectId(dashedId);
  walls->setLineWeight(AcDb::kLnWt035);
  addRecord(db.layerTableId(), walls);
  auto* hidden = new AcDbLayerTableRecord();
  hidden->setName("Caf\xC3\xA9 \xE2\x82\xAC");  // non-ASCII names survive the escapes
  hidden->setIsOff(true);
  hidden->setIsLocked(true);
  addRecord(db.layerTableId(), hidden);

  auto* style = new AcDbTextStyleTableRecord();
  style->setName("ROMANS");
  style->setFileName("romans.shx");
  style->setXScale(0.8);
  // In radians, about 14.32 degrees. The value has no short form in degrees, so it puts the
  // conversion to and from DXF to the test.
  style->setObliquingAngle(0.25);
  addRecord(db.textStyleTableId(), style);

  auto* dimstyle = new AcDbDimStyleTableRecord();
  dimstyle->setName("ARCH");
  resbuf scale{};
  // restype says which member of the resval union is in use, so it must match the member set next.
  scale.restype = RTREAL;
  scale.resval.rreal = 50.0;
  dimstyle->setVar("DIMSCALE", scale);
  addRecord(db.dimStyleTableId(), dimstyle);

  auto* app = new AcDbRegAppTableRecord();
  app->setName("TRLVTEST");
  addRecord(db.regAppTableId(), app);

  auto* view = new AcDbViewTableRecord();
  view->setName("FRONT");
  view->setCenterPoint(AcGePoint2d(10.0, 20.0));
  view->setViewDirection(AcGeVector3d(0.0, -1.0, 0.0));
  // One third has no exact decimal form: a text file must carry enough digits for the same double
  // to come back.
  view->setHeight(1.0 / 3.0);
  addRecord(db.viewTableId(), view);

  auto* ucs = new AcDbUCSTableRecord();
  ucs->setName("TILTED");
  ucs->setOrigin(AcGePoint3d(1.0, 2.0, 3.0));
  ucs->setXAxis(AcGeVector3d(0.0, 1.0, 0.0));
  // The axes must be perpendicular unit vectors. These are the world axes turned a quarter about
  // Z: X points along (0, 1, 0) and Y along (-1, 0, 0).
  ucs->setYAxis(AcGeVector3d(-1.0, 0.0, 0.0));
  addRecord(db.UCSTableId(), ucs);
}

void addBlock(AcDbDatabase& db) {
  auto* door = new AcDbBlockTableRecord();
  door->setName("DOOR");
  door->setOrigin(AcGePoint3d(0.5, 0.0, 0.0));
  door->setComments("a door leaf");
  AcDbObjectId doorId = addRecord(db.blockTableId(), door);
  appendTo(doorId, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0.9, 0, 0)));
  appendTo(doorId, new AcDbArc(AcGePoint3d(0, 0, 0), 0.9, 0.0, 1.5707963267948966));
  appendTo(doorId, new AcDbAttributeDefinition(AcGePoint3d(0, 0.2, 0), "D1", "MARK", "Door mark?"));
  // One block for each DIMENSION row of entityKinds, which looks it up by name. A further
  // dimension row with a block of its own needs its name here.
  for (const char* name : {"*D1", "*D2", "*D3"}) {
    auto* dimBlock = new AcDbBlockTableRecord();
    dimBlock->setName(name);
    AcDbObjectId dimBlockId = addRecord(db.blockTableId(), dimBlock);
    appendTo(dimBlockId, new AcDbLine(AcGePoint3d(0, -2, 0), AcGePoint3d(10, -2, 0)));
  }
}

void addXData(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  const ads_point at = {1.5, 2.5, 0.1};
  // The list is pairs of group code and value, ended by 0. Group 1001 comes first and names an
  // application, which addTables has registered. The 1002 braces must balance, and 70000 needs the
  // 32-bit group 1071 because 1070 holds 16 bits, at most 32767.
  ResbufPtr xdata(acutBuildList(1001, "TRLVTEST", 1000, "wall side", 1070, 3, 1040, 0.1, 1010,
                                at, 1002, "{", 1071, 70000, 1002, "}", 0));
  // get() only lends the chain; the ResbufPtr stays its owner.
  EXPECT_EQ(obj->setXData(xdata.get()), Acad::eOk);
  obj->close();
}

// One row per entity kind: how to make it, and what to add once it is in the drawing.
struct EntityKind {
  const char* type;
  std::function<AcDbEntity*(AcDbDatabase&)> make;
  std::function<void(AcDbEntity&)> then;
};

AcDbEntity* makeLwPolyline(AcDbDatabase&) {
  auto* pline = new AcDbPolyline();
  pline->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.2);
  // A bulge is the tangent of a quarter of the arc's angle. 0.41421356 is tan 22.5°, so the
  // segment from (10, 0) to (10, 10) is a 90° arc.
  pline->addVertexAt(1, AcGePoint2d(10, 0), 0.41421356237309503);
  pline->addVertexAt(2, AcGePoint2d(10, 10));
  pline->setClosed(true);
  return pline;
}

void add2dVertices(AcDbEntity& parent) {
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 2), AcGePoint3d(5, 0, 2), AcGePoint3d(5, 5, 2)}) {
    // Sub is named as AcDbEntity because Parent, which cannot be deduced, comes after it in the
    // template's list.
    appendSub<AcDbEntity, AcDb2dPolyline>(parent, new AcDb2dVertex(p, 0.5));
  }
}

void add3dVertices(AcDbEntity& parent) {
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)}) {
    appendSub<AcDbEntity, AcDb3dPolyline>(parent, new AcDb3dPolylineVertex(p));
  }
}

void addMeshVertices(AcDbEntity& parent) {
  const AcGePoint3d corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
  for (const AcGePoint3d& p : corners) {
    appendSub<AcDbEntity, AcDbPolyFaceMesh>(parent, new AcDbPolyFaceMeshVertex(p));
  }
  // Faces name vertices by number, counted from 1, so they follow the vertices. A negative number
  // hides the edge that starts there, here the one from 3 back to 1, and the final 0 makes the
  // face a triangle.
  appendSub<AcDbEntity, AcDbPolyFaceMesh>(parent, new AcDbFaceRecord(1, 2, -3, 0));
  appendSub<AcDbEntity, AcDbPolyFaceMesh>(parent, new AcDbFaceRecord(1, 3, 4, 0));
}

AcDbObjectId blockNamed(AcDbDatabase& db, const char* name) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId id;
  // The block must exist already, so addBlock has to run before the rows that call this. If the
  // name is missing, the failure shows it.
  EXPECT_EQ(table->getAt(name, id), Acad::eOk) << name;
  table->close();
  return id;
}

AcDbEntity* makeHatch(AcDbDatabase&) {
  auto* hatch = new AcDbHatch();
  hatch->setPattern(AcDbHatch::kPreDefined, "ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(0.7853981633974483);
  // One bulge per vertex: the 0.5 belongs to (4, 0) and bends the edge from there to (4, 3), while
  // the other two edges are straight.
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline,
                    {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 3)}, {0.0, 0.5, 0.0});
  return hatch;
}

AcDbEntity* makeViewport(AcDbDatabase&) {
  auto* viewport = new AcDbViewport();
  viewport->setCenterPoint(AcGePoint3d(200, 150, 0));
  viewport->setWidth(300);
  viewport->setHeight(200);
  viewport->setViewCenter(AcGePoint2d(50, 25));
  // The 200 high viewport shows 120 units of the model, a scale of 200 / 120, or about 1.67.
  viewport->setViewHeight(120);
  return viewport;
}

const std::vector<EntityKind>& entityKinds() {
  // LINE stays the first row: fillWithEveryKind gives the extended data to the first entity of
  // model space and takes it to be the line.
  static const std::vector<EntityKind> kinds = {
      {"LINE", [](AcDbDatabase&) { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0.1, 0)); }, {}},
      {"ARC", [](AcDbDatabase&) { return new AcDbArc(AcGePoint3d(5, 5, 0), 2.5, 0.1, 3.0); }, {}},
      {"CIRCLE",
       [](AcDbDatabase&) { return new AcDbCircle(AcGePoint3d(50, 25, 1), AcGeVector3d(0, 0, 1), 1e-3); },
       {}},
      {"POINT", [](AcDbDatabase&) { return new AcDbPoint(AcGePoint3d(-1.25, 7.0 / 3.0, 1e10)); }, {}},
      {"LWPOLYLINE", makeLwPolyline, {}},
      {"POLYLINE", [](AcDbDatabase&) { return new AcDb2dPolyline(); }, add2dVertices},
      {"POLYLINE", [](AcDbDatabase&) { return new AcDb3dPolyline(); }, add3dVertices},
      {"POLYLINE", [](AcDbDatabase&) { return new AcDbPolyFaceMesh(); }, addMeshVertices},
      {"3DFACE",
       [](AcDbDatabase&) {
         // The four flags tell whether each edge is visible, starting with the one between the
         // first two corners. Here the first and third show.
         return new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 1),
                             AcGePoint3d(0, 1, 1), true, false, true, false);
       },
       {}},
      {"SOLID",
       [](AcDbDatabase&) {
         // The corners of a solid run in a zigzag, not around the edge: with (0, 2) before (2, 2)
         // the shape is a full square and not a bow tie.
         return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0),
                              AcGePoint3d(2, 2, 0));
       },
       {}},
      {"TEXT",
       [](AcDbDatabase&) {
         // The doubled backslash puts the characters \U+0041 themselves into the text. They look
         // like a DXF escape, and a reader that turned them into "A" would change the drawing.
         return new AcDbText(AcGePoint3d(3, 4, 0), "Caf\xC3\xA9 50\xC2\xB0 \\U+0041 \xF0\x9F\x98\x80",
                             AcDbObjectId::kNull, 2.5, 0.5);
       },
       {}},
      {"INSERT",
       [](AcDbDatabase& db) {
         auto* insert = new AcDbBlockReference(AcGePoint3d(20, 0, 0), blockNamed(db, "DOOR"));
         insert->setScaleFactors(AcGeScale3d(1.0, 2.0, 1.0));
         insert->setRotation(0.5);
         return insert;
       },
       [](AcDbEntity& insert) {
         // The tag MARK matches the attribute definition in DOOR, while the value D7 differs from
         // the default D1, so a mix-up of the two would show.
         appendSub<AcDbEntity, AcDbBlockReference>(
             insert, new AcDbAttribute(AcGePoint3d(20, 0.2, 0), "D7", "MARK"));
       }},
      {"HATCH", makeHatch, {}},
      {"DIMENSION",
       [](AcDbDatabase& db) {
         // The <> stands for the measured length, 10 here. The dimension line at y = -2 lies where
         // the line in block *D1 is drawn.
         auto* dim = new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                              AcGePoint3d(5, -2, 0), "<> mm");
         dim->setDimBlockId(blockNamed(db, "*D1"));
         return dim;
       },
       {}},
      {"DIMENSION",
       [](AcDbDatabase& db) {
         auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0),
                                              AcGePoint3d(-1, 5, 0));
         dim->setDimBlockId(blockNamed(db, "*D2"));
         return dim;
       },
       {}},
      {"DIMENSION",
       [](AcDbDatabase& db) {
         auto* dim = new AcDb2LineAngularDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0),
                                                   AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0),
                                                   AcGePoint3d(0.5, 0.5, 0));
         dim->setDimBlockId(blockNamed(db, "*D3"));
         return dim;
       },
       {}},
  };
  return kinds;
}

void addDictionaryWithXrecord(AcDbDatabase& db) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* dict = new AcDbDictionary();
  AcDbObjectId dictId;
  // The dictionary joins the drawing before it gets an entry. It stays open for writing after this
  // call, so SETTINGS can be added below.
  ASSERT_EQ(nod->setAt("TRLV_TEST", dict, dictId), Acad::eOk);
  nod->close();
  auto* record = new AcDbXrecord();
  const ads_point corner = {1, 2, 3};
  ResbufPtr data(acutBuildList(1, "walls", 40, 2.75, 70, 3, 10, corner, 0));
  record->setFromRbChain(*data);
  AcDbObjectId recordId;
  ASSERT_EQ(dict->setAt("SETTINGS", record, recordId), Acad::eOk);
  record->close();
  dict->close();
}

// An angle that a DXF file gives in degrees keeps 15 significant digits through the
// conversion; other reals are compared whole.
constexpr int kDegreeDigits = 15;

std::string valueText(const resbuf& rb, const char* recordType) {
  // restype holds a DXF group code here, so the kind of value must be looked up from it. In
  // headerText restype is the kind itself.
  switch (trlvhost::dxfFileGroupType(rb.restype)) {
    case RTREAL:
      if (trlvhost::isDegreeGroup(recordType, rb.restype)) {
        char text[32];
        // Going to degrees and back can move the last bits of a double. At 15 digits
        // 2.9999999999999996 prints as 3, so such a change does not count as a difference.
        std::snprintf(text, sizeof text, "%.*g", kDegreeDigits, rb.resval.rreal);
        return text;
      }
      return trlvhost::formatReal(rb.resval.rreal);
    case RTSHORT:
      return std::to_string(rb.resval.rint);
    case RTLONG:
      return std::to_string(rb.resval.rlong);
    case RT3DPOINT: {
      const double* p = rb.resval.rpoint;
      return trlvhost::formatReal(p[0]) + "," + trlvhost::formatReal(p[1]) + "," +
             trlvhost::formatReal(p[2]);
    }
    case RTENAME: {
      AcDbObjectId id;
      acdbGetObjectId(id, rb.resval.rlname);
      // An object id belongs to one open database, but the handle is kept in the file, so
      // references from two databases can be compared.
      return "#" + id.handle().toString();
    }
    default:
      return rb.resval.rstring ? rb.resval.rstring : "(null)";
  }
}

std::string headerText(const resbuf& value) {
  switch (value.restype) {
    case RTSTR:
      return value.resval.rstring ? value.resval.rstring : "(null)";
    case RTREAL:
      return trlvhost::formatReal(value.resval.rreal);
    case RTSHORT:
      return std::to_string(value.resval.rint);
    default: {
      const double* p = value.resval.rpoint;
      return trlvhost::formatReal(p[0]) + "," + trlvhost::formatReal(p[1]) + "," +
             trlvhost::formatReal(p[2]);
    }
  }
}

}  // namespace

void fillWithEveryKind(AcDbDatabase& db) {
  addTables(db);
  addBlock(db);
  for (const EntityKind& kind : entityKinds()) {
    AcDbEntity* entity = kind.make(db);
    // Only the line leaves the default layer. WALLS exists by now because addTables ran first.
    if (std::string(kind.type) == "LINE") entity->setLayer("WALLS");
    appendTo(db.modelSpaceId(), entity, kind.then);
  }
  // The lambda runs at once and closes model space before addXData opens the line. It returns a
  // value, so gtest's ASSERT macros cannot be used in it.
  AcDbObjectId lineId = [&] {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbObjectId first = ms->entityIds().front();
    ms->close();
    return first;
  }();
  addXData(lineId);
  appendTo(db.paperSpaceId(), new AcDbCircle(AcGePoint3d(100, 100, 0), AcGeVector3d(0, 0, 1), 10));
  appendTo(db.paperSpaceId(), makeViewport(db));
  addDictionaryWithXrecord(db);
  resbuf ltscale{};
  ltscale.restype = RTREAL;
  ltscale.resval.rreal = 2.5;
  EXPECT_TRUE(db.setHeaderVar("LTSCALE", ltscale));
}

const std::vector<std::string>& everyModelSpaceType() {
  static const std::vector<std::string> types = [] {
    std::vector<std::string> out;
    // Names are not made unique: POLYLINE and DIMENSION come up three times each, once for each
    // row.
    for (const EntityKind& kind : entityKinds()) out.push_back(kind.type);
    return out;
  }();
  return types;
}

std::map<std::string, std::string> snapshot(AcDbDatabase& db) {
  std::map<std::string, std::string> out;
  for (AcDbObjectId id : db.allObjectIds()) {
    if (id.isErased()) continue;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) {
      // An object that cannot be opened is recorded rather than left out, so that it shows up in a
      // comparison.
      out[id.handle().toString()] = "(cannot open)";
      continue;
    }
    trlvhost::ResbufDxfWriter writer(&db);
    obj->dxfOut(&writer);
    // The class name is needed because several classes share one DXF name, as the three kinds of
    // POLYLINE do.
    std::string text = std::string(obj->isA()->name()) + ":";
    for (const resbuf* rb = writer.list(); rb != nullptr; rb = rb->rbnext) {
      text += " " + std::to_string(rb->restype) + "=" + valueText(*rb, obj->isA()->dxfName());
    }
    if (auto* complex = dynamic_cast<const trlvhost::ComplexEntity*>(obj)) {
      // The handles are listed in order, so a sub-entity that is lost, moved or given a new handle
      // changes the parent's text.
      text += " subs:";
      for (AcDbObjectId sub : complex->subEntityIds()) text += " " + sub.handle().toString();
    }
    obj->close();
    out[id.handle().toString()] = text;
  }
  for (const std::string& name : db.headerVarNames()) {
    // HANDSEED is the next handle to give out. It can move on while the contents stay the same, so
    // it is not compared.
    if (name == "HANDSEED") continue;
    resbuf value{};
    // The "$" keeps a variable's key apart from the handles, which are hexadecimal digits.
    if (db.getHeaderVar(name.c_str(), value)) out["$" + name] = headerText(value);
  }
  return out;
}

const std::vector<SaveChain>& dxfAndBinaryChains() {
  // Both chains end in a DXF file, so results can be compared as text even when the drawing went
  // through the binary format.
  static const std::vector<SaveChain> chains = {{"DXF", {"saved.dxf"}},
                                                {"binary drawing", {"saved.dwg", "again.dxf"}}};
  return chains;
}

std::string saveThrough(const std::string& source, const std::string& folder,
                        const std::vector<std::string>& names) {
  std::string from = source;
  for (const std::string& name : names) {
    // Each step reads into a new database, so only what the file holds is passed on. With
    // saved.dwg and again.dxf, the source is saved as binary, and that file is then read and saved
    // as DXF. An empty list returns the source path.
    AcDbDatabase db(false);
    EXPECT_EQ(db.readDwgFile(from.c_str()), Acad::eOk) << trlvhost::transcript().text();
    from = folder + "/" + name;
    EXPECT_EQ(db.saveAs(from.c_str()), Acad::eOk) << trlvhost::transcript().text();
  }
  return from;
}

void appendLine(AcDbDatabase& db, const AcGePoint3d& start, const AcGePoint3d& end) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // The coordinates are taken as they are: other tests pass NaN and infinity through here and
  // expect the refusal only on saving.
  auto* line = new AcDbLine(start, end);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  space->close();
}

}  // namespace trlvtest
