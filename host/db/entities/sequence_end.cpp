// SEQEND: the end of a complex entity's sub-entities; no fields and no geometry.
#include "db/entities/entity_common.h"
#include "rx/host_class.h"

TRLV_HOST_CONCRETE_CLASS(AcDbSequenceEnd, AcDbEntity, "SEQEND")

Acad::ErrorStatus AcDbSequenceEnd::transformBy(const AcGeMatrix3d& /*xform*/) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSequenceEnd::getGeomExtents(AcDbExtents& /*extents*/) const {
  return Acad::eNotApplicable;
}

bool AcDbSequenceEnd::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }
