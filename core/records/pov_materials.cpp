// The rendering material table.
#include "core/records/pov_materials.h"

#include <strings.h>

#include "core/records/record_dictionary.h"
#include "core/records/record_filing.h"

namespace trlv {
namespace {

// Files a table of materials keyed by layer and merges stored rows over the rows of LAYERPOV.DEF.
// Both readers load that file first, then pass each complete stored row to merge, which finds its
// layer and overwrites or appends. The writers put out a count followed by the rows, and the
// readers depend on exactly that field order. A new drawing's table starts from makeDefault, with
// the file's rows alone.
constexpr std::int16_t kFiledVersion = 7;
constexpr int kCountGroup = 170;
constexpr int kTextGroup = 300;
constexpr int kScaleGroup = 140;
constexpr int kModeGroup = 170;

// Assigning to the string copies the characters, so the row does not depend on the group's buffer
// afterwards.
bool readText(AcDbDxfFiler* filer, std::string& text) {
  resbuf item{};
  if (!readExpectedGroup(filer, kTextGroup, item)) return false;
  text = item.resval.rstring;
  return true;
}

// Group, layer and texture share code 300, so only their order tells them apart: 300, 300, 300,
// 140, 170. A group out of place ends the row with false, and the caller drops the partly filled
// row.
bool readDxfRow(AcDbDxfFiler* filer, PX_LAYERPOV& row) {
  resbuf item{};
  if (!readText(filer, row.group) || !readText(filer, row.layer) ||
      !readText(filer, row.texture) || !readExpectedGroup(filer, kScaleGroup, item))
    return false;
  row.scale = item.resval.rreal;
  if (!readExpectedGroup(filer, kModeGroup, item)) return false;
  row.mode = item.resval.rint;
  return true;
}

// The five reads run unchecked and the filer's status is tested once at the end, so a failure in
// one of them rejects the whole row.
bool readDwgRow(AcDbDwgFiler* filer, PX_LAYERPOV& row) {
  std::int16_t mode = 0;
  filer->readString(&row.group);
  filer->readString(&row.layer);
  filer->readString(&row.texture);
  filer->readDouble(&row.scale);
  filer->readInt16(&mode);
  row.mode = mode;
  return filer->filerStatus() == Acad::eOk;
}

}  // namespace

// The constructor registered here builds a table without rows; an object the host creates while
// reading gets its rows in dwgInFields or dxfInFields.
TRLV_DEFINE_MODULE_CLASS(TRLV_MATPOV, AcDbObject)

PX_LAYERPOV* PXR_LAYERPOV::find(const std::string& layer) {
  // The pointer returned leads into the vector, so a later push_back or load can leave it
  // dangling.
  for (PX_LAYERPOV& row : rows) {
    if (strcasecmp(row.layer.c_str(), layer.c_str()) == 0) return &row;
  }
  return nullptr;
}

void PXR_LAYERPOV::merge(const PX_LAYERPOV& stored) {
  // The row keeps its place but takes every stored field, the layer's spelling included: a stored
  // "WALLS" replaces "Walls" where it stands.
  if (PX_LAYERPOV* existing = find(stored.layer))
    *existing = stored;
  else
    rows.push_back(stored);
}

AcDbObject* TRLV_MATPOV::makeDefault() {
  auto* table = new TRLV_MATPOV();
  table->m_materials.load();
  return table;
}

Acad::ErrorStatus TRLV_MATPOV::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<std::int16_t>(m_materials.rows.size()));
  for (const PX_LAYERPOV& row : m_materials.rows) {
    filer->writeString(row.group);
    filer->writeString(row.layer);
    filer->writeString(row.texture);
    filer->writeDouble(row.scale);
    filer->writeInt16(static_cast<std::int16_t>(row.mode));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_MATPOV::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // Loading comes before the reads, so a failed read still leaves the file's rows, plus those
  // merged so far.
  m_materials.load();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  int count = 0;
  if (!readVersionAndCount(filer, count)) return filer->filerStatus();
  for (int i = 0; i < count; ++i) {
    PX_LAYERPOV row;
    if (!readDwgRow(filer, row)) break;
    m_materials.merge(row);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_MATPOV::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, "TRLV_MATPOV"); es != Acad::eOk) return es;
  filer->writeInt16(kCountGroup, static_cast<std::int16_t>(m_materials.rows.size()));
  for (const PX_LAYERPOV& row : m_materials.rows) {
    filer->writeString(kTextGroup, row.group);
    filer->writeString(kTextGroup, row.layer);
    filer->writeString(kTextGroup, row.texture);
    filer->writeDouble(kScaleGroup, row.scale);
    filer->writeInt16(kModeGroup, static_cast<std::int16_t>(row.mode));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_MATPOV::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, "TRLV_MATPOV", es)) return es;
  // Loading waits until the marker is found; without it the rows in memory stay as they were.
  m_materials.load();
  resbuf item{};
  if (!readExpectedGroup(filer, kCountGroup, item)) return filer->filerStatus();
  for (int count = item.resval.rint; count > 0; --count) {
    PX_LAYERPOV row;
    // A group of another code ends the list early, yet the status returned can still be eOk, with
    // the rows merged so far kept.
    if (!readDxfRow(filer, row)) break;
    m_materials.merge(row);
  }
  return filer->filerStatus();
}

TRLV_MATPOV* openPovMaterials() { return openRecordOf<TRLV_MATPOV>(); }

}  // namespace trlv
