// Filing of the floors table. DWG: version, count, and per floor elevation, height, visible
// flag, border option (from version 8 on), layer count and layer names. DXF: the subclass
// marker, 170 count, and per floor 140 elevation, 140 height, 170 visible, 170 layer count,
// 170 option (absent in data written before it existed) and one 300 per layer name.
#include "core/floors/floor_table.h"

#include "core/records/record_filing.h"
#include "core/records/text_list_filing.h"

namespace trlv {
namespace {

constexpr std::int16_t kFiledVersion = 8;
constexpr std::int16_t kFirstVersionWithOption = 8;
constexpr int kIntGroup = 170;
constexpr int kRealGroup = 140;
constexpr int kTextGroup = 300;
constexpr const char* kSubclass = "TRLV_PIANI";

bool readDwgFloor(AcDbDwgFiler* filer, std::int16_t version, PX_PIANO& floor) {
  std::int16_t visible = 0;
  filer->readDouble(&floor.elevation);
  filer->readDouble(&floor.height);
  filer->readInt16(&visible);
  floor.visible = visible != 0;
  if (version >= kFirstVersionWithOption) filer->readInt16(&floor.option);
  if (filer->filerStatus() != Acad::eOk) return false;
  return readTextList(filer, [&](const std::string& name) { floor.layers.push_back(name); }) ==
         Acad::eOk;
}

// The fixed groups of a floor, the optional option group included. False when one is
// missing: the floor is not read.
bool readDxfFloorHeader(AcDbDxfFiler* filer, PX_PIANO& floor, int& layerCount) {
  resbuf item{};
  if (!readExpectedGroup(filer, kRealGroup, item)) return false;
  floor.elevation = item.resval.rreal;
  if (!readExpectedGroup(filer, kRealGroup, item)) return false;
  floor.height = item.resval.rreal;
  if (!readExpectedGroup(filer, kIntGroup, item)) return false;
  floor.visible = item.resval.rint != 0;
  if (!readExpectedGroup(filer, kIntGroup, item)) return false;
  layerCount = item.resval.rint;
  // Data written before the option existed goes on with a name or with the next floor;
  // that group is left for them.
  if (readExpectedGroup(filer, kIntGroup, item)) floor.option = item.resval.rint;
  return true;
}

// The floor's layer names; false when one is missing, which ends the reading.
bool readDxfFloorLayers(AcDbDxfFiler* filer, int layerCount, PX_PIANO& floor) {
  resbuf item{};
  for (; layerCount > 0; --layerCount) {
    if (!readExpectedGroup(filer, kTextGroup, item)) return false;
    floor.layers.push_back(item.resval.rstring != nullptr ? item.resval.rstring : "");
  }
  return true;
}

}  // namespace

Acad::ErrorStatus TRLV_PIANI::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = startDwgOut(*this, filer, kFiledVersion); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<std::int16_t>(m_floors.size()));
  for (const PX_PIANO& floor : m_floors) {
    filer->writeDouble(floor.elevation);
    filer->writeDouble(floor.height);
    filer->writeInt16(floor.visible ? 1 : 0);
    filer->writeInt16(floor.option);
    // A failed write shows in the filer's status, answered below.
    (void)writeTextList(filer, floor.layers);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_PIANI::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  std::int16_t version = 0;
  std::int16_t count = 0;
  if (filer->readInt16(&version) != Acad::eOk || filer->readInt16(&count) != Acad::eOk)
    return filer->filerStatus();
  m_floors.clear();
  for (int i = 0; i < count; ++i) {
    PX_PIANO floor;
    if (!readDwgFloor(filer, version, floor)) break;
    m_floors.push_back(floor);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_PIANI::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = startDxfOut(*this, filer, kSubclass); es != Acad::eOk) return es;
  filer->writeInt16(kIntGroup, static_cast<std::int16_t>(m_floors.size()));
  for (const PX_PIANO& floor : m_floors) {
    filer->writeDouble(kRealGroup, floor.elevation);
    filer->writeDouble(kRealGroup, floor.height);
    filer->writeInt16(kIntGroup, floor.visible ? 1 : 0);
    filer->writeInt16(kIntGroup, static_cast<std::int16_t>(floor.layers.size()));
    filer->writeInt16(kIntGroup, floor.option);
    for (const std::string& name : floor.layers) filer->writeString(kTextGroup, name);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus TRLV_PIANI::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es; !startDxfIn(*this, filer, kSubclass, es)) return es;
  resbuf item{};
  if (!readExpectedGroup(filer, kIntGroup, item)) return filer->filerStatus();
  m_floors.clear();
  for (int count = item.resval.rint; count > 0; --count) {
    PX_PIANO floor;
    int layerCount = 0;
    if (!readDxfFloorHeader(filer, floor, layerCount)) break;
    bool complete = readDxfFloorLayers(filer, layerCount, floor);
    m_floors.push_back(floor);
    if (!complete) break;
  }
  return filer->filerStatus();
}

}  // namespace trlv
