// Turning mirrored texts back so that they read as their sources did.
#include "cmds/edit_mirror_text.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "cmds/edit_transform.h"
#include "db/entities/entity_geometry.h"

namespace trlvhost {
namespace {

// Where the alignment point lies along the text's box: 0 at its start, 1 at its end.
double alongFraction(AcDb::TextHorzMode mode) {
  switch (mode) {
    case AcDb::kTextCenter:
    case AcDb::kTextMid: return 0.5;
    case AcDb::kTextRight: return 1.0;
    default: return 0.0;
  }
}

// Where the alignment point lies across the text's box: 0 on its baseline, 1 on its top.
double acrossFraction(AcDb::TextVertMode mode) {
  switch (mode) {
    case AcDb::kTextVertMid: return 0.5;
    case AcDb::kTextTop: return 1.0;
    default: return 0.0;
  }
}

bool spansTwoPoints(AcDb::TextHorzMode mode) { return mode == AcDb::kTextAligned || mode == AcDb::kTextFit; }

void moveText(AcDbText& text, const AcGeVector3d& shift) {
  text.setPosition(text.position() + shift);
  text.setAlignmentPoint(text.alignmentPoint() + shift);
}

// Backward along along: read forwards from the other end of the mirrored box.
void readForwards(AcDbText& text, const AcGeVector3d& along) {
  text.mirrorInX(!text.isMirroredInX());
  if (spansTwoPoints(text.horizontalMode())) {
    const AcGePoint3d start = text.position();
    text.setPosition(text.alignmentPoint());
    text.setAlignmentPoint(start);
    return;
  }
  const double advance = text.height() * text.widthFactor() * kCharAdvanceRatio *
                         static_cast<double>(std::strlen(text.textString()));
  moveText(text, along * ((2.0 * alongFraction(text.horizontalMode()) - 1.0) * advance));
}

// Upside down: stand upright on the other side of the mirrored box.
void standUpright(AcDbText& text, const AcGeVector3d& across) {
  text.mirrorInY(!text.isMirroredInY());
  moveText(text, across * ((2.0 * acrossFraction(text.verticalMode()) - 1.0) * text.height()));
}

AcDbObjectIdArray attributesOf(AcDbObjectId id) {
  AcDbObjectIdArray ids;
  AcDbBlockReference* insert = nullptr;
  if (acdbOpenObject(insert, id, AcDb::kForRead) != Acad::eOk) return ids;
  std::unique_ptr<AcDbObjectIterator> it(insert->attributeIterator());
  for (it->start(); !it->done(); it->step()) ids.push_back(it->objectId());
  insert->close();
  return ids;
}

}  // namespace

// The mirror made the text backward when it crossed the direction more steeply than the
// perpendicular (the transform's own rule), else upside down.
void keepMirroredTextReadable(AcDbText& text, const AcGeVector3d& mirrorNormal) {
  const AcGeVector3d along = ocsDirection(text.rotation(), text.normal());
  const AcGeVector3d across = text.normal().crossProduct(along);
  if (std::fabs(along.dotProduct(mirrorNormal)) > std::fabs(across.dotProduct(mirrorNormal))) {
    readForwards(text, along);
  } else {
    standUpright(text, across);
  }
}

void keepMirroredTextsReadable(const AcDbObjectIdArray& copies, const AcGeVector3d& mirrorNormal) {
  const auto turn = [&mirrorNormal](AcDbEntity& entity) {
    if (auto* text = AcDbText::cast(&entity)) keepMirroredTextReadable(*text, mirrorNormal);
    return Acad::eOk;
  };
  for (AcDbObjectId id : copies) {
    // Copies were made just now; one that cannot be opened keeps the mirror's picture.
    changeEntities({id}, turn);
    changeEntities(attributesOf(id), turn);
  }
}

}  // namespace trlvhost
