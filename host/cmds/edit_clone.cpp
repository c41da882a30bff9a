// Entity copies through the DXF groups of the entity and its sub-entities.
#include "cmds/edit_clone.h"

#include <memory>

#include "cmds/dim_block.h"
#include "db/resbuf_dxf_filer.h"

namespace trlvhost {
namespace {

// The fields and extended data of source read into a fresh object of its class.
std::unique_ptr<AcDbEntity> copyOwnData(const AcDbEntity& source) {
  std::unique_ptr<AcRxObject> made(source.isA()->create());
  AcDbEntity* entity = AcDbEntity::cast(made.get());
  if (entity == nullptr) return nullptr;
  made.release();
  std::unique_ptr<AcDbEntity> copy(entity);
  ResbufDxfWriter writer(source.database());
  writer.setComplete(true);
  if (source.dxfOut(&writer) != Acad::eOk) return nullptr;
  ResbufDxfReader reader(writer.list(), source.database());
  if (copy->dxfIn(&reader) != Acad::eOk) return nullptr;
  return copy;
}

// Copies of the sub-entities of a complex source (its SEQEND excepted) appended to copy.
bool copySubEntities(const AcDbEntity& source, AcDbEntity& copy) {
  const auto* complex = dynamic_cast<const ComplexEntity*>(&source);
  auto* target = dynamic_cast<ComplexEntity*>(&copy);
  if (complex == nullptr || target == nullptr) return true;
  const AcDbObjectId seqend = complex->sequenceEndId();
  for (const AcDbObjectId& id : complex->subEntityIds()) {
    if (id.isNull() || id == seqend) continue;
    AcDbEntity* sub = nullptr;
    if (acdbOpenObject(sub, id, AcDb::kForRead) != Acad::eOk) return false;
    std::unique_ptr<AcDbEntity> subCopy = copyOwnData(*sub);
    sub->close();
    if (!subCopy || target->appendSubEntity(subCopy.get()) != Acad::eOk) return false;
    subCopy.release();  // held by the new parent now
  }
  return true;
}

}  // namespace

AcDbEntity* cloneEntity(const AcDbEntity& source) {
  std::unique_ptr<AcDbEntity> copy = copyOwnData(source);
  if (!copy || !copySubEntities(source, *copy)) return nullptr;
  return copy.release();
}

Acad::ErrorStatus transformCopy(AcDbDatabase& db, AcDbEntity& copy, const AcGeMatrix3d& xform) {
  if (auto* dim = AcDbDimension::cast(&copy)) return transformDimensionCopy(db, *dim, xform);
  return copy.transformBy(xform);
}

}  // namespace trlvhost
