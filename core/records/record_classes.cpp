// Registration of the record classes.
#include "core/records/record_classes.h"

#include "core/floors/floor_table.h"
#include "core/records/list_records.h"
#include "core/records/pov_materials.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Pairs the register and remove functions of each record class in one table, which both public
// functions walk from first row to last. A class added to the table is thereby covered at load and
// at unload.
struct RecordClass {
  void (*init)();
  void (*remove)();
};

// The order in which the host learns the classes.
constexpr RecordClass kRecordClasses[] = {
    {&TRLV_SETUP::rxInit, &TRLV_SETUP::rxRemove},
    {&TRLV_LIBOBJOPT::rxInit, &TRLV_LIBOBJOPT::rxRemove},
    {&TRLV_FSCALA::rxInit, &TRLV_FSCALA::rxRemove},
    {&TRLV_GENGRUPPO::rxInit, &TRLV_GENGRUPPO::rxRemove},
    {&TRLV_LAYEROMBRA::rxInit, &TRLV_LAYEROMBRA::rxRemove},
    {&TRLV_PIANI::rxInit, &TRLV_PIANI::rxRemove},
    {&TRLV_LAYERMURI::rxInit, &TRLV_LAYERMURI::rxRemove},
    {&TRLV_SPESSMURI::rxInit, &TRLV_SPESSMURI::rxRemove},
    {&TRLV_MATPOV::rxInit, &TRLV_MATPOV::rxRemove},
};

}  // namespace

// For a class already registered under its held descriptor, moduleClassInit returns early, so a
// repeated call changes nothing for it.
void registerRecordClasses() {
  for (const RecordClass& c : kRecordClasses) c.init();
}

// Removal follows the same order as registration, not the reverse.
void removeRecordClasses() {
  for (const RecordClass& c : kRecordClasses) c.remove();
}

}  // namespace trlv
