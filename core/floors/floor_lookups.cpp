// Opening the floors table, the floor height and border lookups, and the renaming of the
// floor layers of old drawings.
#include <cmath>

#include "core/floors/floor_table.h"
#include "core/floors/layer_walk.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/working_database.h"
#include "core/records/record_dictionary.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

constexpr int kUnitFactorIndex = 5;  // SFTMTCM
constexpr double kHeightPerUnitFactor = 275.0;

// The table when the drawing holds one, open for read; nothing is created.
TRLV_PIANI* openExistingFloors() {
  AcDbDatabase* db = workingDatabase();
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk)
    return nullptr;
  AcDbDictionary* records = nullptr;
  Acad::ErrorStatus es = named->getAt(kRecordDictionaryName, records, AcDb::kForRead);
  named->close();
  if (es != Acad::eOk) return nullptr;
  AcRxClass* recordClass = TRLV_PIANI::desc();
  AcDbObject* object = nullptr;
  es = recordClass == nullptr ? Acad::eKeyNotFound
                              : records->getAt(recordClass->name(), object, AcDb::kForRead);
  records->close();
  if (es != Acad::eOk) return nullptr;
  TRLV_PIANI* table = TRLV_PIANI::cast(object);
  if (table == nullptr) object->close();
  return table;
}

// The first floor whose elevation lies within drawingTolerance of the argument.
const PX_PIANO* floorNear(const TRLV_PIANI& table, double elevation) {
  for (const PX_PIANO& floor : table.floors()) {
    if (std::fabs(floor.elevation - elevation) < drawingTolerance) return &floor;
  }
  return nullptr;
}

}  // namespace

TRLV_PIANI* openFloors(bool forRead) {
  if (forRead) return openExistingFloors();
  return openRecordOf<TRLV_PIANI>(AcDb::kForWrite);
}

double defaultFloorHeight() {
  double unitFactor = 0.0;
  // An unreadable unit factor reads 0, as every getter answers a failure.
  (void)getSetupReal(kUnitFactorIndex, unitFactor);
  return kHeightPerUnitFactor * unitFactor;
}

double getFloorHeight(double elevation) {
  double height = defaultFloorHeight();
  TRLV_PIANI* table = openFloors(false);
  if (table == nullptr) return height;
  if (const PX_PIANO* floor = floorNear(*table, elevation)) height = floor->height;
  table->close();
  return height;
}

int getFloorOption(double elevation) {
  TRLV_PIANI* table = openFloors(true);
  if (table == nullptr) return kBorderBoth;
  const PX_PIANO* floor = floorNear(*table, elevation);
  int option = floor != nullptr ? floor->option : kBorderBoth;
  table->close();
  return option;
}

void renameOldFloorLayers(LayerNameConverter convert) {
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord& layer) {
    std::string name = layer.name();
    if (!convert(name)) return;
    // A name that is taken or refused leaves the layer as it was.
    (void)layer.setName(name.c_str());
  });
}

}  // namespace trlv
