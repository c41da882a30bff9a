// The small list records of the drawing.
#include "core/records/list_records.h"

#include "core/records/record_dictionary.h"
#include "core/records/record_filing.h"

namespace trlv {
namespace {

constexpr const char* kDefaultWallLayer = "2DWALLS";
// Reads step over this number with skipVersion and do not branch on it.
constexpr std::int16_t kFiledVersion = 7;  // the shadow list writes 9
// A DXF group code for reals, which is why the reader takes resval.rreal.
constexpr int kThicknessGroup = 140;

}  // namespace

// TextListRecord is abstract and has no entry of its own; the three list records name AcDbObject
// as their parent.
TRLV_DEFINE_MODULE_CLASS(TRLV_LIBOBJOPT, AcDbObject)
TRLV_DEFINE_MODULE_CLASS(TRLV_LAYERMURI, AcDbObject)
TRLV_DEFINE_MODULE_CLASS(TRLV_LAYEROMBRA, AcDbObject)
TRLV_DEFINE_MODULE_CLASS(TRLV_GENGRUPPO, AcDbObject)
TRLV_DEFINE_MODULE_CLASS(TRLV_SPESSMURI, AcDbObject)

Acad::ErrorStatus TextListRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  // The virtual call lets one method serve three records: the shadow list files 9, the other two
  // 7.
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, versionWritten()); es != Acad::eOk) return es;
  return writeTextList(filer, m_items);
}

// The steps mirror dwgOutFields: base fields, version, list. Changing the order on one side only
// would make filed drawings unreadable.
Acad::ErrorStatus TextListRecord::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  if (skipVersion(filer) != Acad::eOk) return filer->filerStatus();
  // Cleared only after the version was read, so a failure before this point leaves the old list in
  // place.
  resetForRead();
  return readTextList(filer, [this](const std::string& text) { appendRead(text); });
}

Acad::ErrorStatus TextListRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  // isA() answers the class of the actual record, so each one files under its own name.
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, isA()->name()); es != Acad::eOk) return es;
  return writeTextList(filer, m_items);
}

Acad::ErrorStatus TextListRecord::dxfInFields(AcDbDxfFiler* filer) {
  // On false the read stops here with the status that startDxfIn left in es.
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, isA()->name(), es)) return es;
  // The reset is handed over instead of being called first, so the list is emptied only when
  // readTextList calls for it.
  readTextList(
      filer, [this] { resetForRead(); },
      [this](const std::string& text) { appendRead(text); });
  return filer->filerStatus();
}

AcDbObject* TRLV_LAYERMURI::makeDefault() {
  auto* record = new TRLV_LAYERMURI();
  record->m_items = {kDefaultWallLayer};
  return record;
}

// Also the start of every read through resetForRead, which keeps "2DWALLS" first whatever the file
// holds.
void TRLV_LAYERMURI::setDefaults() {
  assertWriteEnabled();
  m_items.clear();
  m_items.push_back(kDefaultWallLayer);
}

// The list already holds "2DWALLS" when a read begins, so filed "2DWALLS", "2DWALLL" gives those
// two names once each: the first is found and dropped, the second appended.
void TRLV_LAYERMURI::appendRead(const std::string& text) {
  if (!containsText(m_items, text)) m_items.push_back(text);
}

AcDbObject* TRLV_LAYEROMBRA::makeDefault() {
  auto* record = new TRLV_LAYEROMBRA();
  // Starting values of a new record only; a read clears them through the base resetForRead.
  record->m_items = {"3dwindows_s*", "3drailing_*", "3dbalconies_*", "3d*_ha*"};
  return record;
}

AcDbObject* TRLV_GENGRUPPO::makeDefault() {
  auto* record = new TRLV_GENGRUPPO();
  // One wildcard to generate and an empty list of exceptions.
  record->m_generate = {"*"};
  return record;
}

Acad::ErrorStatus TRLV_GENGRUPPO::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  // The generate list goes first. Nothing filed here tells the two lists apart except their order,
  // so the readers depend on it.
  writeTextList(filer, m_generate);
  return writeTextList(filer, m_dontGenerate);
}

Acad::ErrorStatus TRLV_GENGRUPPO::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  if (skipVersion(filer) != Acad::eOk) return filer->filerStatus();
  m_generate.clear();
  readTextList(filer, [this](const std::string& text) { m_generate.push_back(text); });
  // Cleared even when reading the first list failed, unlike in the DXF read, where the second list
  // is then left alone.
  m_dontGenerate.clear();
  return readTextList(filer, [this](const std::string& text) { m_dontGenerate.push_back(text); });
}

Acad::ErrorStatus TRLV_GENGRUPPO::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, "TRLV_GENGRUPPO"); es != Acad::eOk) return es;
  writeTextList(filer, m_generate);
  return writeTextList(filer, m_dontGenerate);
}

Acad::ErrorStatus TRLV_GENGRUPPO::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, "TRLV_GENGRUPPO", es)) return es;
  auto intoGenerate = [this](const std::string& text) { m_generate.push_back(text); };
  auto intoDont = [this](const std::string& text) { m_dontGenerate.push_back(text); };
  // A missing second count leaves the second list as it was.
  if (readTextList(filer, [this] { m_generate.clear(); }, intoGenerate))
    readTextList(filer, [this] { m_dontGenerate.clear(); }, intoDont);
  // Answers the filer's status, so a missing list is not an error by itself.
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SPESSMURI::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  // No count is filed: the layout is exactly kCount reals. Changing kCount would change what
  // readers expect from drawings already filed.
  for (double thickness : m_thicknesses) filer->writeDouble(thickness);
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SPESSMURI::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  if (skipVersion(filer) != Acad::eOk) return filer->filerStatus();
  for (double& thickness : m_thicknesses) {
    // A failed read ends the loop and leaves the later places as they were. On a new record whose
    // third read fails, the last two stay 20 and 40.
    if (filer->readDouble(&thickness) != Acad::eOk) break;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SPESSMURI::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, "TRLV_SPESSMURI"); es != Acad::eOk) return es;
  for (double thickness : m_thicknesses) filer->writeDouble(kThicknessGroup, thickness);
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_SPESSMURI::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, "TRLV_SPESSMURI", es)) return es;
  for (double& thickness : m_thicknesses) {
    resbuf item{};
    // The value is copied only after the group was found, so a file with three thicknesses
    // replaces the first three and keeps the last two.
    if (!readExpectedGroup(filer, kThicknessGroup, item)) break;
    thickness = item.resval.rreal;
  }
  return filer->filerStatus();
}

// The openers differ only in the type argument, by which openRecordOf picks the record.
TRLV_LIBOBJOPT* openLibObjOptions() { return openRecordOf<TRLV_LIBOBJOPT>(); }
TRLV_LAYERMURI* openWallLayers() { return openRecordOf<TRLV_LAYERMURI>(); }
TRLV_GENGRUPPO* openGroupLists() { return openRecordOf<TRLV_GENGRUPPO>(); }
TRLV_LAYEROMBRA* openShadowLayers() { return openRecordOf<TRLV_LAYEROMBRA>(); }
TRLV_SPESSMURI* openWallThicknesses() { return openRecordOf<TRLV_SPESSMURI>(); }

}  // namespace trlv
