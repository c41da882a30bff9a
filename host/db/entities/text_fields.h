// The text groups that TEXT, ATTRIB and ATTDEF share, and the style lookups by name.
#pragma once

#include "db/entities/entity_common.h"
#include "dbapi.h"

namespace trlvhost {

// The first AcDbText section (39 10 40 1 50 41 51 7 71 72 11 210); 11 only when aligned.
std::span<const DxfField<TextData>> textFields();

// Reads the AcDbText section through sections (FilerSections, CursorSections) and then the
// class's own (more), which may also carry text groups as some writers put them there; OCS
// points convert once both are read.
template <class Sections, class More>
Acad::ErrorStatus readTextSections(const Sections& sections, TextData& text, More&& more) {
  toFiled(textFields(), text, OcsFrame(text.normal));
  Acad::ErrorStatus es = sections("AcDbText", textFields(), text);
  if (es == Acad::eOk) es = more(text);
  if (es != Acad::eOk) return es;
  if (!normalizeFiled(text.normal) || !(text.height > 0.0) || !(text.widthFactor > 0.0))
    return Acad::eInvalidInput;
  toWorld(textFields(), text, OcsFrame(text.normal));
  return Acad::eOk;
}
Acad::ErrorStatus writeTextSection(AcDbDxfFiler* filer, const TextData& text);

// Moves a text: position, alignment point, direction, height and width follow the transform;
// a mirror makes it backward.
void transformText(TextData& text, const AcGeMatrix3d& xform);
void drawText(const TextData& text, AcGiWorldGeometry& geometry);

// The text style record of a name in db (the working database when null); null when none.
AcDbObjectId textStyleIdOf(AcDbDatabase* db, const std::string& name);
// The name of a symbol table record (a text style, a block); empty when it cannot be read.
std::string recordNameOf(AcDbObjectId style);

}  // namespace trlvhost
