// acdbEntMake: one entity from its list, or a step of a block definition or of a complex
// entity (see entmake_sequence.h).
#include <strings.h>

#include <memory>
#include <string>

#include "ads/entity_list.h"
#include "ads/entmake_sequence.h"
#include "ads/pending_input.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_name.h"

namespace {

using trlvhost::EntMakeSequence;
using trlvhost::findGroup;

bool is(const char* type, const char* name) { return strcasecmp(type, name) == 0; }

const char* typeOf(const resbuf* list) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    if ((rb->restype == 0 || rb->restype == RTDXF0) && rb->resval.rstring != nullptr) return rb->resval.rstring;
  }
  return nullptr;
}

int shortGroup(const resbuf* list, int code, int fallback) {
  const resbuf* rb = findGroup(list, code);
  return rb != nullptr ? rb->resval.rint : fallback;
}

// A new entity of the list's type with the list's groups; null when the host refuses it.
std::unique_ptr<AcDbEntity> buildEntity(AcDbDatabase* db, const char* type, const resbuf* list) {
  AcRxClass* cls = trlvhost::entityClassForDxf(type, shortGroup(list, 70, 0));
  std::unique_ptr<AcRxObject> made(cls != nullptr ? cls->create() : nullptr);
  if (AcDbEntity::cast(made.get()) == nullptr) return nullptr;
  std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(made.release()));
  if (!trlvhost::ensureLayer(db, list)) return nullptr;
  entity->setDatabaseDefaults(db);
  ResbufPtr ordered = trlvhost::orderedForFiling(list, *entity);
  trlvhost::ResbufDxfReader reader(ordered.get(), db);
  if (entity->dxfIn(&reader) != Acad::eOk) return nullptr;
  return entity;
}

bool isAnonymousName(const std::string& name) { return !name.empty() && name[0] == '*'; }

int beginBlock(AcDbDatabase* db, const resbuf* list) {
  const resbuf* nameGroup = findGroup(list, 2);
  std::string name = nameGroup != nullptr && nameGroup->resval.rstring != nullptr ? nameGroup->resval.rstring : "";
  std::int16_t flags = static_cast<std::int16_t>(shortGroup(list, 70, 0));
  if (isAnonymousName(name)) {
    name = "*U";  // the drawing gives the number when the block is added
    flags |= 1;
  } else if (!trlvhost::isValidSymbolName(name.c_str())) {
    return RTREJ;
  }
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return RTREJ;
  bool taken = !isAnonymousName(name) && table->has(name.c_str());
  table->close();
  if (taken) return RTREJ;
  const resbuf* base = findGroup(list, 10);
  AcGePoint3d origin = base != nullptr ? AcGePoint3d(base->resval.rpoint[0], base->resval.rpoint[1], base->resval.rpoint[2])
                                       : AcGePoint3d::kOrigin;
  trlvhost::entMakeSequence().beginBlock(db, name, flags, origin);
  return RTNORM;
}

int endBlock(AcDbDatabase* db) {
  std::string name;
  int status = trlvhost::entMakeSequence().endBlock(db, name);
  if (status == RTNORM && isAnonymousName(name)) trlvhost::setPendingInputAnswer(name);
  return status;
}

int endComplex(AcDbDatabase* db) {
  EntMakeSequence& seq = trlvhost::entMakeSequence();
  if (!seq.hasComplex()) return RTREJ;
  return seq.place(db, seq.takeComplex());
}

// An ATTRIB or VERTEX for the complex entity being built.
int addSubEntity(AcDbDatabase* db, const char* type, const resbuf* list) {
  EntMakeSequence& seq = trlvhost::entMakeSequence();
  auto* parent = dynamic_cast<trlvhost::ComplexEntity*>(seq.complexParent());
  std::unique_ptr<AcDbEntity> sub = parent != nullptr ? buildEntity(db, type, list) : nullptr;
  if (sub == nullptr || !parent->takesSubEntity(sub.get())) {
    seq.dropComplex();
    return RTREJ;
  }
  if (parent->appendSubEntity(sub.get()) != Acad::eOk) return RTREJ;
  sub.release();  // the parent holds it now
  return RTNORM;
}

bool startsComplex(const char* type, const resbuf* list) {
  return is(type, "POLYLINE") || (is(type, "INSERT") && shortGroup(list, 66, 0) == 1);
}

// An INSERT must name a block of the drawing.
bool namesKnownBlock(const AcDbEntity& entity) {
  const auto* ref = AcDbBlockReference::cast(&entity);
  return ref == nullptr || !ref->blockTableRecord().isNull();
}

int makeEntity(AcDbDatabase* db, const char* type, const resbuf* list) {
  EntMakeSequence& seq = trlvhost::entMakeSequence();
  if (seq.hasComplex()) {
    if (is(type, "ATTRIB") || is(type, "VERTEX")) return addSubEntity(db, type, list);
    seq.dropComplex();  // a main entity before the SEQEND: the unfinished one is dropped
    return RTREJ;
  }
  if (is(type, "ATTRIB") || is(type, "VERTEX")) return RTREJ;
  std::unique_ptr<AcDbEntity> entity = buildEntity(db, type, list);
  if (entity == nullptr || !namesKnownBlock(*entity)) return RTREJ;
  if (startsComplex(type, list)) {
    seq.beginComplex(std::move(entity));
    return RTNORM;
  }
  return seq.place(db, std::move(entity));
}

}  // namespace

int acdbEntMake(const resbuf* ent) {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return RTERROR;
  trlvhost::entMakeSequence().follow(db);
  if (ent == nullptr) {
    trlvhost::entMakeSequence().cancel();
    return RTNORM;
  }
  const char* type = typeOf(ent);
  // A number that is not finite would make the drawing one that no file can hold.
  if (type == nullptr || trlvhost::firstNonFiniteGroup(ent)) return RTREJ;
  if (is(type, "BLOCK")) return beginBlock(db, ent);
  if (is(type, "ENDBLK")) return endBlock(db);
  if (is(type, "SEQEND")) return endComplex(db);
  return makeEntity(db, type, ent);
}
