// Text groups, text geometry and style lookups shared by TEXT, ATTRIB and ATTDEF.
#include "db/entities/text_fields.h"

#include <array>

#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"

namespace trlvhost {

namespace {

bool isAligned(const TextData& t) { return t.horzMode != 0 || t.vertMode != 0; }

const std::array<DxfField<TextData>, 12> kTextFields{{
    {39, &TextData::thickness},
    {10, &TextData::position, PointSpace::kOcs},
    {40, &TextData::height},
    {1, &TextData::text},
    {50, &TextData::rotation},
    {41, &TextData::widthFactor},
    {51, &TextData::oblique},
    {7, &TextData::style},
    {71, &TextData::generation},
    {72, &TextData::horzMode},
    {11, &TextData::alignment, PointSpace::kOcs, &isAligned},
    {210, &TextData::normal},
}};

AcGeVector3d textDirection(const TextData& t) { return ocsDirection(t.rotation, t.normal); }

}  // namespace

std::span<const DxfField<TextData>> textFields() { return kTextFields; }

Acad::ErrorStatus writeTextSection(AcDbDxfFiler* filer, const TextData& text) {
  OcsFrame frame(text.normal);
  return writeSection(filer, "AcDbText", textFields(), text, &frame);
}

void transformText(TextData& text, const AcGeMatrix3d& xform) {
  const AcGeVector3d before = textDirection(text);
  AcGeVector3d dir = before;
  AcGeVector3d up = text.normal.crossProduct(dir);
  AcGeVector3d normal = transformedNormal(text.normal, xform);
  dir.transformBy(xform);
  up.transformBy(xform);
  text.position.transformBy(xform);
  text.alignment.transformBy(xform);
  // A mirror leaves the glyphs reversed: read backwards along the reversed direction when
  // the mirror turned the direction round, else upside down along it.
  if (dir.crossProduct(up).dotProduct(normal) < 0.0) {
    const bool turnedRound = dir.dotProduct(before) < 0.0;
    text.generation ^= turnedRound ? 2 : 4;
    if (turnedRound) dir = -dir;
  }
  text.rotation = ocsAngle(dir, normal);
  double upLength = up.length();
  text.height *= upLength;
  if (upLength > 0.0) text.widthFactor *= dir.length() / upLength;
  text.normal = normal;
}

// Backward text runs against its direction, upside-down text hangs below its baseline: each
// reverses the glyph frame, drawn about the reversed normal.
void drawText(const TextData& text, AcGiWorldGeometry& geometry) {
  AcGeVector3d dir = textDirection(text);
  AcGeVector3d normal = text.normal;
  if ((text.generation & 2) != 0) {
    dir = -dir;
    normal = -normal;
  }
  if ((text.generation & 4) != 0) normal = -normal;
  geometry.text(text.position, normal, dir, text.height, text.widthFactor, text.oblique,
                text.text.c_str());
}

AcDbObjectId textStyleIdOf(AcDbDatabase* db, const std::string& name) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  if (db == nullptr || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  // A missing style answers the null id.
  (void)table->getAt(name.c_str(), id);
  table->close();
  return id;
}

std::string recordNameOf(AcDbObjectId style) {
  AcDbSymbolTableRecord* record = nullptr;
  if (acdbOpenObject(record, style, AcDb::kForRead) != Acad::eOk) return {};
  std::string name = record->name();
  record->close();
  return name;
}

}  // namespace trlvhost
