// Guarded setters and the common properties kept across a refused read.
#include "db/entities/entity_common.h"

namespace trlvhost {

Acad::ErrorStatus setPositive(AcDbObject* object, double& field, double value) {
  if (!(value > 0.0)) return Acad::eInvalidInput;
  return setField(object, field, value);
}

Acad::ErrorStatus setNormalField(AcDbObject* object, AcGeVector3d& field, const AcGeVector3d& value) {
  AcGeVector3d unit = value;
  if (!normalizeFiled(unit)) return Acad::eInvalidInput;
  return setField(object, field, unit);
}

Acad::ErrorStatus checkNothingLeft(AcDbDxfFiler* filer) {
  if (filer->atExtendedData() || nextIsSubclassMarker(filer)) return Acad::eOk;
  return Acad::eInvalidDxfCode;
}

bool normalizeFiled(AcGeVector3d& normal) {
  if (normal.isZeroLength()) return false;
  normal.normalize();
  return true;
}

EntityProperties::EntityProperties(const AcDbEntity& entity)
    : m_layer(entity.layer()),
      m_linetype(entity.linetype()),
      m_color(entity.colorIndex()),
      m_trueColor(entity.color()),
      m_linetypeScale(entity.linetypeScale()),
      m_lineWeight(entity.lineWeight()),
      m_visibility(entity.visibility()) {}

// The values were the entity's a moment ago, so each setter takes them back; their statuses
// carry nothing new.
void EntityProperties::restoreTo(AcDbEntity& entity) const {
  (void)entity.setLayer(m_layer.c_str(), false);
  (void)entity.setLinetype(m_linetype.c_str(), false);
  (void)entity.setColorIndex(m_color, false);
  if (m_trueColor.colorMethod() == AcCmColor::kByColor) (void)entity.setColor(m_trueColor, false);
  (void)entity.setLinetypeScale(m_linetypeScale, false);
  (void)entity.setLineWeight(m_lineWeight, false);
  (void)entity.setVisibility(m_visibility, false);
}

}  // namespace trlvhost
