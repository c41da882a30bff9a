// Registration and removal of the module's runtime classes.
#include "wiring/runtime_classes.h"

#include "core/records/record_classes.h"
#include "coverings/model/covering_preview_entities.h"
#include "objects/object_preview_entities.h"
#include "rxapi.h"
#include "stairs/stair_preview_entities.h"
#include "walls/drawing/wall_preview_entities.h"

namespace trlv {
namespace {

// Both static functions of a class sit in one row, so registration and removal walk the same set.
struct PreviewClass {
  void (*init)();
  void (*remove)();
};

// After the records, in the order the host learns them.
constexpr PreviewClass kPreviewClasses[] = {
    {&TRLV_MUROESTERNO::rxInit, &TRLV_MUROESTERNO::rxRemove},
    {&TRLV_PRJTRAVE::rxInit, &TRLV_PRJTRAVE::rxRemove},
    {&TRLV_PRJ::rxInit, &TRLV_PRJ::rxRemove},
    {&TRLV_SQUOTAENT::rxInit, &TRLV_SQUOTAENT::rxRemove},
    {&TRLV_COPJ::rxInit, &TRLV_COPJ::rxRemove},
    {&TRLV_MUROJ::rxInit, &TRLV_MUROJ::rxRemove},
    {&TRLV_OBJ_SCALAJ::rxInit, &TRLV_OBJ_SCALAJ::rxRemove},
    {&TRLV_EMUROENT::rxInit, &TRLV_EMUROENT::rxRemove},
    {&TRLV_SPFISSIENT::rxInit, &TRLV_SPFISSIENT::rxRemove},
};

}  // namespace

void registerRuntimeClasses() {
  registerRecordClasses();
  for (const PreviewClass& c : kPreviewClasses) c.init();
  // The hierarchy is built from the classes already initialised, so this call stays after both the
  // records and the loop.
  acrxBuildClassHierarchy();
}

// Runs in registration order, records first. The unload message gets here only after no open
// drawing was found to hold records, since those objects need their classes.
void removeRuntimeClasses() {
  removeRecordClasses();
  for (const PreviewClass& c : kPreviewClasses) c.remove();
}

}  // namespace trlv
