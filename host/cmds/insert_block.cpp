// Block definitions from files, block references with attributes, exploded insertions.
#include "cmds/insert_block.h"

#include <filesystem>

#include "cmds/cmd_common.h"
#include "cmds/insert_copy.h"
#include "cmds/symbol_records.h"
#include "db/entities/block_nesting.h"
#include "db/symbol_lookup.h"
#include "db/symbol_name.h"

namespace trlvhost {
namespace {

// Turns an INSERT answer into a block of the drawing and places it. resolveInsert splits the
// answer into block name and file, and calls defineBlockFromFile when the definition has to come
// from a file; the block id it yields then serves insertReference or insertExploded.
// attributePrompts and insertReference walk the block's entities in the same order and both pass
// over constant definitions, which is what matches each value to its attribute. Objects are closed
// as soon as they have been read or changed, since later steps open the same block again.
AcGePoint3d insertionBase(const AcDbDatabase& db) {
  resbuf value{};
  // A missing variable, or one that is not a 3D point, counts as a base point at the origin.
  if (!db.getHeaderVar("INSBASE", value) || value.restype != RT3DPOINT) return {0, 0, 0};
  return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
}

// The file's name without folder and extension (as the block is named).
std::string blockNameOfFile(const std::string& file) {
  std::string normal = file;
  for (char& c : normal) {
    // Outside Windows, std::filesystem does not take a backslash as a separator. With it replaced,
    // "parts\bolt.v2.dwg" gives "bolt.v2": only the last extension goes.
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(normal).stem().string();
}

// The block's definition transform: base point to the position, scaled and rotated.
AcGeMatrix3d placementTransform(const Placement& at, const AcGePoint3d& base) {
  // The probe names no block, so the base point is taken off by the translation, which acts first
  // as the right-hand factor. With base (1,1,0), scale 2, no rotation and position (10,0,0), the
  // point (2,1,0) goes to (1,0,0), then (2,0,0), then (12,0,0).
  AcDbBlockReference probe(at.position, AcDbObjectId());
  probe.setScaleFactors(at.scale);
  probe.setRotation(at.rotation);
  return probe.blockTransform() * AcGeMatrix3d::translation(AcGePoint3d(0, 0, 0) - base);
}

// Whether the file's model space, made the block name of db, would reference that block: the
// blocks it names resolve to db's definitions where db has them (the copy keeps those).
bool fileWouldHoldBlock(AcDbDatabase& db, AcDbDatabase& file, const std::string& name) {
  const AcDbObjectId own = db.blockTableId(), theirs = file.blockTableId();
  const BlockResolver asCopied = [own, theirs](const std::string& n) {
    AcDbObjectId id = findRecord(own, n.c_str());
    return id.isNull() ? findRecord(theirs, n.c_str()) : id;
  };
  return wouldHoldItself(name, blockEntities(file.modelSpaceId()), asCopied);
}

}  // namespace

std::string findDrawingFile(const std::string& name) {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  std::string found;
  for (const char* extension : {"", ".dwg", ".dxf"}) {
    std::string candidate = name + extension;
    // The bare name is tried only if it has an extension. "bolt" is looked for as bolt.dwg, then
    // bolt.dxf; "plan.v2" as itself first, then as plan.v2.dwg and plan.v2.dxf.
    if (!std::string(extension).empty() || std::filesystem::path(name).has_extension()) {
      if (services->findFile(found, candidate.c_str()) == Acad::eOk) return found;
    }
  }
  return "";
}

InsertError defineBlockFromFile(AcDbDatabase& db, const std::string& name, const std::string& path,
                                AcDbObjectId& block) {
  // False leaves out the default drawing contents, as readDwgFile needs an empty database to fill.
  AcDbDatabase file(false);
  if (file.readDwgFile(path.c_str()) != Acad::eOk) return InsertError::FileUnreadable;
  // This test must stay ahead of the first change to db, so that a refused file leaves the drawing
  // untouched.
  if (fileWouldHoldBlock(db, file, name)) return InsertError::HoldsItself;
  block = findRecord(db.blockTableId(), name.c_str());
  AcDbBlockTableRecord* record = nullptr;
  if (block.isNull()) {
    if (addRecord(db, &AcDbDatabase::getBlockTable, name.c_str(), record, block) != Acad::eOk) {
      return InsertError::DatabaseRefused;
    }
  } else {
    // The old entities are listed before the record is opened for write: listing opens it too.
    const AcDbObjectIdArray old = blockEntities(block);
    // A redefinition keeps the record and its id and replaces only the contents, so existing
    // references go on pointing at the block. Both branches leave record open for write for the
    // lines below.
    if (acdbOpenObject(record, block, AcDb::kForWrite) != Acad::eOk) return InsertError::DatabaseRefused;
    for (AcDbObjectId id : old) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
      entity->erase();  // live and open for write: cannot refuse
      entity->close();
    }
  }
  record->setOrigin(insertionBase(file));
  // The copier gets only the block's id and has to open the record itself, which would fail while
  // it is still open for write here.
  record->close();
  EntityCopier copier(file, db);
  return copier.copyInto(blockEntities(file.modelSpaceId()), block, nullptr) == Acad::eOk
             ? InsertError::None
             : InsertError::DatabaseRefused;
}

InsertResolution resolveInsert(AcDbDatabase& db, const std::string& answer) {
  InsertResolution r;
  std::string text = answer;
  // The star comes off before the split at "=", so "*WALL=parts/w.dwg" means exploded, block WALL,
  // file parts/w.dwg.
  if (!text.empty() && text[0] == '*') {
    r.source.exploded = true;
    text.erase(0, 1);
  }
  std::size_t equals = text.find('=');
  if (equals != std::string::npos) {
    r.source.blockName = text.substr(0, equals);
    // "WALL=" leaves the file empty and then behaves like plain "WALL".
    r.source.file = text.substr(equals + 1);
  } else {
    r.source.blockName = text;
  }
  // A name with a folder or an extension is a file; the block takes the file's name.
  bool looksLikeFile = text.find_first_of("/\\") != std::string::npos ||
                       std::filesystem::path(text).has_extension();
  if (equals == std::string::npos && looksLikeFile) {
    r.source.file = text;
    r.source.blockName = blockNameOfFile(text);
  }
  r.detail = r.source.blockName;
  if (!isValidSymbolName(r.source.blockName.c_str())) {
    r.why = InsertError::InvalidName;
    return r;
  }
  r.block = findRecord(db.blockTableId(), r.source.blockName.c_str());
  // An existing definition is used as it stands only if no file was named; a named file is read
  // even when the block exists.
  if (r.source.file.empty() && !r.block.isNull()) return r;
  std::string wanted = r.source.file.empty() ? r.source.blockName : r.source.file;
  std::string path = findDrawingFile(wanted);
  if (path.empty()) {
    r.why = InsertError::FileNotFound;
    r.detail = wanted;
    return r;
  }
  // Both flags must be set before the call below, which overwrites r.block. They stay set if that
  // call fails, so they mean something only when ok() is true.
  r.redefined = !r.block.isNull();
  r.definedNow = r.block.isNull();
  r.why = defineBlockFromFile(db, r.source.blockName, path, r.block);
  if (!r.ok()) r.detail = path;
  return r;
}

AcGePoint3d positionForBasePoint(AcDbObjectId block, const Placement& at, const AcGePoint3d& base) {
  // The probe stands at the origin, so moved is the offset the transform gives to base. If the
  // block's own base point is the origin, base (2,0,0) at scale 3 moves to (6,0,0); for a target
  // of (10,0,0) the reference goes to (4,0,0), and 4 + 6 = 10.
  AcDbBlockReference probe(AcGePoint3d(0, 0, 0), block);
  probe.setScaleFactors(at.scale);
  probe.setRotation(at.rotation);
  AcGePoint3d moved = probe.blockTransform() * base;
  return at.position - (moved - AcGePoint3d(0, 0, 0));
}

std::vector<AttributePrompt> attributePrompts(AcDbObjectId block) {
  std::vector<AttributePrompt> prompts;
  for (AcDbObjectId id : blockEntities(block)) {
    AcDbAttributeDefinition* def = nullptr;
    // Entities of other classes fail to open as attribute definitions and are skipped this way.
    if (acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
    if (!def->isConstant()) prompts.push_back({def->tag(), def->prompt(), def->textString()});
    def->close();
  }
  return prompts;
}

Acad::ErrorStatus insertReference(AcDbDatabase& db, AcDbObjectId block, const Placement& at,
                                  const std::vector<std::string>& values, AcDbObjectId& reference) {
  auto* insert = new AcDbBlockReference(at.position, block);
  insert->setDatabaseDefaults(&db);
  if (insert->setScaleFactors(at.scale) != Acad::eOk) {
    delete insert;
    return Acad::eInvalidInput;
  }
  insert->setRotation(at.rotation);
  // Taken only after scale and rotation are set, because the attributes are placed with it.
  const AcGeMatrix3d transform = insert->blockTransform();
  std::size_t next = 0;
  for (AcDbObjectId id : blockEntities(block)) {
    AcDbAttributeDefinition* def = nullptr;
    if (acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
    auto* attribute = new AcDbAttribute();
    attribute->setPropertiesFrom(insert);
    attribute->setAttributeFromBlock(def, transform);
    if (!def->isConstant() && next < values.size()) attribute->setTextString(values[next].c_str());
    // The index advances for each definition that asks a value, even past the end of values. For
    // TAG, a constant, and SIZE with the values A and B, TAG gets A and SIZE gets B; with A alone,
    // SIZE keeps the text it already has.
    if (!def->isConstant()) ++next;
    def->close();
    if (insert->appendAttribute(attribute) != Acad::eOk) delete attribute;
  }
  return appendToCurrentSpace(db, insert, reference);
}

Acad::ErrorStatus insertExploded(AcDbDatabase& db, AcDbObjectId block, const Placement& at,
                                 AcDbObjectIdArray* made) {
  AcDbBlockTableRecord* record = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(record, block, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  // Copies have no reference to apply the block's base point for them, so it is read here and
  // built into the transform.
  AcGePoint3d base = record->origin();
  record->close();
  AcGeMatrix3d transform = placementTransform(at, base);
  EntityCopier copier(db, db);
  return copier.copyInto(blockEntities(block), db.currentSpaceId(), &transform, made);
}

}  // namespace trlvhost
