// TEXT, ATTRIB and ATTDEF: one text with its alignment; attributes add a tag and flags.
#include <array>
#include <utility>

#include "db/entities/direct_fields.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_draw.h"
#include "db/entities/text_fields.h"
#include "rx/host_class.h"

// Holds a text's geometry, content and style name in m_text and, for the two attribute classes,
// the tag, flags and other extras in m_attr. Reading takes the entity's common fields, then the
// first AcDbText section, then the class's own section, and turns points into world coordinates
// only after both sections are in. Writing follows the same order. The vertical mode is the field
// whose place differs: group 73 of a second AcDbText section for a text, group 74 of the attribute
// section for the others.
TRLV_HOST_CONCRETE_CLASS(AcDbText, AcDbEntity, "TEXT")
TRLV_HOST_CONCRETE_CLASS(AcDbAttribute, AcDbText, "ATTRIB")
TRLV_HOST_CONCRETE_CLASS(AcDbAttributeDefinition, AcDbText, "ATTDEF")

namespace {
using trlvhost::AttributeData;
using trlvhost::DxfField;
using trlvhost::TextData;

// Group 73 is the vertical mode only for a plain text. In the two attribute tables below it is the
// field length, which is why the mode moves to 74 there.
const DxfField<TextData> kTextVertical[] = {{73, &TextData::vertMode}};
const DxfField<AttributeData> kAttributeFields[] = {
    {2, &AttributeData::tag},
    {70, &AttributeData::flags},
    {73, &AttributeData::fieldLength},
};
const DxfField<AttributeData> kDefinitionFields[] = {
    {3, &AttributeData::prompt},
    {2, &AttributeData::tag},
    {70, &AttributeData::flags},
    {73, &AttributeData::fieldLength},
};

// The section of an attribute or definition: its own groups, 74 the vertical mode, and the
// text groups that some writers file here instead of in AcDbText.
Acad::ErrorStatus readAttributeSection(AcDbDxfFiler* filer, const char* marker,
                                       std::span<const DxfField<AttributeData>> fields,
                                       AttributeData& attr, TextData& text) {
  // Text groups met here are stored as filed. readTextSections converts the points afterwards with
  // the normal it then has, so a normal or a point that arrives in this section still counts.
  return trlvhost::readSection(filer, marker, fields, attr, [&](const resbuf& item) {
    if (item.restype == 74) {
      // The mode goes to the text, not to attr, because TextData holds it for all three classes.
      text.vertMode = item.resval.rint;
      return Acad::eOk;
    }
    if (item.restype == 280) return Acad::eOk;  // the attribute's version, newer files
    return trlvhost::assignField(trlvhost::textFields(), text, item) ? Acad::eOk
                                                                     : Acad::eNotHandled;
  });
}

// Group 74 is written by hand after the table's groups: the table's entries point into
// AttributeData, while the vertical mode lives in TextData.
Acad::ErrorStatus writeAttributeSection(AcDbDxfFiler* filer, const char* marker,
                                        std::span<const DxfField<AttributeData>> fields,
                                        const AttributeData& attr, const TextData& text) {
  Acad::ErrorStatus es = trlvhost::writeSection(filer, marker, fields, attr);
  return es == Acad::eOk ? filer->writeInt16(74, text.vertMode) : es;
}

// A tag needs at least one character and may hold no space. The null test comes first because the
// rest reads through the pointer.
Acad::ErrorStatus checkTag(const char* tag) {
  if (tag == nullptr || *tag == '\0') return Acad::eInvalidInput;
  for (const char* c = tag; *c != '\0'; ++c)
    if (*c == ' ') return Acad::eInvalidInput;
  return Acad::eOk;
}

// Sets or clears the given bit and leaves the others alone: clearing 1 in flags of 5 gives 4. The
// operators work in int, hence the cast back to 16 bits.
Acad::ErrorStatus setFlag(AcDbObject* object, std::int16_t& flags, std::int16_t bit, bool on) {
  return trlvhost::setField(object, flags, static_cast<std::int16_t>(on ? (flags | bit) : (flags & ~bit)));
}

using TextAndAttribute = std::pair<TextData, AttributeData>;

// Reads an attribute or a definition: the text, then its own section; a missing or blank tag
// refuses the input.
template <class BaseRead>
Acad::ErrorStatus readAttributeEntity(AcDbEntity& self, BaseRead&& baseRead, AcDbDxfFiler* filer,
                                      const char* marker,
                                      std::span<const DxfField<AttributeData>> fields,
                                      TextData& text, AttributeData& attr) {
  // The text and the attribute data travel as one copied state. The caller's two fields are
  // assigned together at the end, and only when the whole read, the tag check included, gave eOk.
  TextAndAttribute state{text, attr};
  Acad::ErrorStatus es = trlvhost::readEntityFields(self, filer, baseRead, state, [&](TextAndAttribute& s) {
    Acad::ErrorStatus read = trlvhost::readTextSections(trlvhost::FilerSections{filer}, s.first, [&](TextData& t) {
      return readAttributeSection(filer, marker, fields, s.second, t);
    });
    // Runs once the section has been read, so a tag with a space is refused as well. An earlier
    // error is passed on as it is.
    if (read == Acad::eOk && checkTag(s.second.tag.c_str()) != Acad::eOk) read = Acad::eInvalidInput;
    return read;
  });
  if (es == Acad::eOk) std::tie(text, attr) = state;
  return es;
}

// A text's two sections: the text groups, then the vertical mode in a second AcDbText.
template <class Sections>
Acad::ErrorStatus readText(const Sections& sections, TextData& text) {
  // The second section goes through the same sections object as the first, so one function serves
  // both a filer and a cursor.
  return trlvhost::readTextSections(sections, text, [&](TextData& t) {
    return sections("AcDbText", std::span(kTextVertical), t);
  });
}

}  // namespace

// Reads the same two sections as AcDbText::dxfInFields, but from a cursor and straight into data,
// without a copy. After an error data may be partly read, so the caller should use it only on eOk.
Acad::ErrorStatus trlvhost::takeTextSections(GroupCursor& at, TextData& data) {
  return readText(CursorSections{at}, data);
}

// --- AcDbText -------------------------------------------------------------------------------

AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height,
                   double rotation) {
  m_text.position = position;
  // The alignment point starts at the position, so it already has a sensible place if a mode is
  // set later.
  m_text.alignment = position;
  m_text.text = text != nullptr ? text : "";
  // The style is kept by name, not by id. A null id leaves the name that TextData starts with.
  if (!style.isNull()) m_text.style = trlvhost::recordNameOf(style);
  // A constructor has no status to return, so a height of zero or less is passed over and the
  // initial one stays.
  if (height > 0.0) m_text.height = height;
  m_text.rotation = rotation;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_text.position, position);
}
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_text.alignment, point);
}
// A null pointer is taken as the empty string.
Acad::ErrorStatus AcDbText::setTextString(const char* text) {
  return trlvhost::setField(this, m_text.text, std::string(text != nullptr ? text : ""));
}
Acad::ErrorStatus AcDbText::setHeight(double height) {
  return trlvhost::setPositive(this, m_text.height, height);
}
Acad::ErrorStatus AcDbText::setRotation(double rotation) {
  return trlvhost::setField(this, m_text.rotation, rotation);
}
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
  return trlvhost::setPositive(this, m_text.widthFactor, factor);
}
Acad::ErrorStatus AcDbText::setOblique(double angle) {
  return trlvhost::setField(this, m_text.oblique, angle);
}

// Looks the stored name up at each call. Without a database of its own the text uses the working
// one, and a name that is not in the table gives the null id.
AcDbObjectId AcDbText::textStyle() const { return trlvhost::textStyleIdOf(database(), m_text.style); }

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
  std::string name = trlvhost::recordNameOf(style);
  // recordNameOf answers an empty name when the record cannot be opened, so a null or unreadable
  // id is refused and the old style stays.
  if (name.empty()) return Acad::eInvalidInput;
  return trlvhost::setField(this, m_text.style, name);
}

// The name is not looked up here, so a text can name a style before the table has it; until then
// textStyle() answers the null id.
Acad::ErrorStatus AcDbText::setTextStyleName(const char* style) {
  if (style == nullptr || *style == '\0') return Acad::eInvalidInput;
  return trlvhost::setField(this, m_text.style, std::string(style));
}

AcDb::TextHorzMode AcDbText::horizontalMode() const {
  return static_cast<AcDb::TextHorzMode>(m_text.horzMode);
}
// A nonzero horizontal or vertical mode makes the text aligned, and the alignment point, group 11,
// is tied to that condition. Neither point is moved here.
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  return trlvhost::setField(this, m_text.horzMode, static_cast<std::int16_t>(mode));
}
AcDb::TextVertMode AcDbText::verticalMode() const {
  return static_cast<AcDb::TextVertMode>(m_text.vertMode);
}
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  return trlvhost::setField(this, m_text.vertMode, static_cast<std::int16_t>(mode));
}
// Bit 2 is backward text: drawText reverses both the direction and the normal for it.
// transformText toggles the same bit when a mirror turns the direction round.
Acad::ErrorStatus AcDbText::mirrorInX(bool mirror) {
  return setFlag(this, m_text.generation, 2, mirror);
}
// Bit 4 is upside-down text, for which drawText reverses the normal alone. With both bits set, a
// generation of 6, the two reversals of the normal cancel and only the direction stays reversed.
Acad::ErrorStatus AcDbText::mirrorInY(bool mirror) {
  return setFlag(this, m_text.generation, 4, mirror);
}
Acad::ErrorStatus AcDbText::setThickness(double thickness) {
  return trlvhost::setField(this, m_text.thickness, thickness);
}
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_text.normal, normal);
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform) {
  // transformText changes m_text directly, not through a setter, so the write check has to be made
  // here first.
  assertWriteEnabled();
  trlvhost::transformText(m_text, xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::extentsByDrawing(*this, extents);
}

bool AcDbText::worldDraw(AcGiWorldDraw* mode) {
  trlvhost::drawText(m_text, mode->geometry());
  return true;
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_text,
      [&](TextData& d) { return readText(trlvhost::FilerSections{filer}, d); });
}

// The order matters, as readText expects the main AcDbText section first and then a second one
// with the same marker that holds only group 73. The first error ends the writing.
Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = trlvhost::writeTextSection(filer, m_text);
  if (es != Acad::eOk) return es;
  return trlvhost::writeSection(filer, "AcDbText", std::span(kTextVertical), m_text);
}

// --- AcDbAttribute --------------------------------------------------------------------------

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                             AcDbObjectId style)
    : AcDbText(position, text, style) {
  // The tag is stored as given, since no status can be returned; checkTag is applied by setTag and
  // on reading.
  if (tag != nullptr) m_attr.tag = tag;
}

Acad::ErrorStatus AcDbAttribute::setTag(const char* tag) {
  Acad::ErrorStatus es = checkTag(tag);
  return es == Acad::eOk ? trlvhost::setField(this, m_attr.tag, std::string(tag)) : es;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
  return setFlag(this, m_attr.flags, 1, invisible);
}

// Turns a definition into an attribute of a placed block: its default text becomes this text, and
// tag, flags and field length follow. The prompt is not taken over. What this attribute held in
// those fields before is overwritten.
Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
  if (definition == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_text = definition->textData();
  // Must follow the copy, because it moves m_text in place from the block's coordinates. The
  // definition itself is not changed.
  trlvhost::transformText(m_text, blockTransform);
  m_attr.tag = definition->tag();
  m_attr.flags = definition->flags();
  m_attr.fieldLength = definition->fieldLength();
  // The text and attribute data are already replaced by now, so an error from this last step does
  // not undo them.
  return setPropertiesFrom(definition, false);
}

// An invisible attribute is not drawn.
bool AcDbAttribute::worldDraw(AcGiWorldDraw* mode) {
  if (!isInvisible()) trlvhost::drawText(m_text, mode->geometry());
  return true;
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
  // The base read is AcDbEntity's, not AcDbText's, which would look for the second AcDbText
  // section that an attribute does not file.
  return readAttributeEntity(
      *this, [&] { return AcDbEntity::dxfInFields(filer); }, filer, "AcDbAttribute",
      kAttributeFields, m_text, m_attr);
}

// Skips AcDbText::dxfOutFields for the same reason as the reader: the vertical mode goes out as 74
// in the attribute's section, not in a second AcDbText.
Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = trlvhost::writeTextSection(filer, m_text);
  if (es != Acad::eOk) return es;
  return writeAttributeSection(filer, "AcDbAttribute", kAttributeFields, m_attr, m_text);
}

// --- AcDbAttributeDefinition ----------------------------------------------------------------

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position,
                                                 const char* defaultText, const char* tag,
                                                 const char* prompt, AcDbObjectId style)
    : AcDbText(position, defaultText, style) {
  if (tag != nullptr) m_attr.tag = tag;
  if (prompt != nullptr) m_attr.prompt = prompt;
}

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const char* tag) {
  Acad::ErrorStatus es = checkTag(tag);
  return es == Acad::eOk ? trlvhost::setField(this, m_attr.tag, std::string(tag)) : es;
}
// Unlike a tag, a prompt may be empty or hold spaces; null empties it.
Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt) {
  return trlvhost::setField(this, m_attr.prompt, std::string(prompt != nullptr ? prompt : ""));
}
Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool invisible) {
  return setFlag(this, m_attr.flags, 1, invisible);
}
// The four switches are separate bits of one field, so invisible and preset together are 1 + 8 =
// 9. setAttributeFromBlock copies them as a whole.
Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool constant) {
  return setFlag(this, m_attr.flags, 2, constant);
}
Acad::ErrorStatus AcDbAttributeDefinition::setVerifiable(bool verify) {
  return setFlag(this, m_attr.flags, 4, verify);
}
Acad::ErrorStatus AcDbAttributeDefinition::setPreset(bool preset) {
  return setFlag(this, m_attr.flags, 8, preset);
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
  return readAttributeEntity(
      *this, [&] { return AcDbEntity::dxfInFields(filer); }, filer, "AcDbAttributeDefinition",
      kDefinitionFields, m_text, m_attr);
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = trlvhost::writeTextSection(filer, m_text);
  if (es != Acad::eOk) return es;
  // Differs from an attribute in its marker and in the table, which adds the prompt as group 3.
  return writeAttributeSection(filer, "AcDbAttributeDefinition", kDefinitionFields, m_attr, m_text);
}
