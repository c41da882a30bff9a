// Choosing the covering an editor works on.
#include <memory>

#include "core/geometry/host_services.h"
#include "core/geometry/sysvar_helpers.h"
#include "coverings/editing/covering_editor.h"
#include "coverings/model/hatch_covering.h"
#include "edapi.h"

namespace trlv {

namespace {

constexpr int kMissedPick = 7;

enum class Fit { Accepted, NoCovering, OtherKind };

// Reads into a fresh model and hands it to the edit only when it is accepted, so a refused entity
// leaves the edit unchanged. The entity name itself may change, from a hatch to its covering.
Fit readCovering(CoveringEdit& edit, ads_name entity, bool profiles) {
  leadHatchToCovering(entity);
  auto read = std::make_unique<CFALDA>();
  double elevation = 0.0;
  if (!read->readXdata(entity, elevation)) return Fit::NoCovering;
  if (read->zProfile != profiles) return Fit::OtherKind;
  edit.covering = std::move(read);
  edit.elevation = elevation;
  edit.entity[0] = entity[0];
  edit.entity[1] = entity[1];
  return Fit::Accepted;
}

}  // namespace

bool preselectedEntity(ads_name entity) {
  resbuf* pickFirst = nullptr;
  if (acedSSGetFirst(nullptr, &pickFirst) != RTNORM || pickFirst == nullptr) return false;
  // Owns the returned list from here on, so each return below releases it.
  ResbufPtr owned(pickFirst);
  std::int32_t length = 0;
  // The type is tested first because the value is a selection set name only for RTPICKS. An empty
  // set or one of several entities counts as no preselection.
  if (pickFirst->restype != RTPICKS || acedSSLength(pickFirst->resval.rlname, &length) != RTNORM ||
      length != 1) {
    return false;
  }
  return acedSSName(pickFirst->resval.rlname, 0, entity) == RTNORM;
}

bool pickCovering(CoveringEdit& edit, bool profiles) {
  const char* prompt = profiles ? "\nSelect the profile you want to modify:" : "\nSelect a roof slab or floor slab:";
  const char* refusal = profiles ? "\nSelected object is not a valid profile" : "\nThe selected object is not a slab";
  ads_name entity;
  // The preselection is tried once; if it does not fit, the prompt takes over.
  if (preselectedEntity(entity)) {
    const Fit fit = readCovering(edit, entity, profiles);
    if (fit == Fit::Accepted) return true;
    // An entity without covering data was picked for something else: dropped silently.
    if (fit == Fit::OtherKind) printMessage(refusal);
  }
  for (;;) {
    ads_point at;
    const int status = acedEntSel(prompt, entity, at);
    // Reads ERRNO and overwrites it in one step, so the 7 of this miss cannot be mistaken for a
    // miss at a later prompt. Enter or cancel ends the command.
    if (status == RTERROR && swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
    if (status != RTNORM) return false;
    if (readCovering(edit, entity, profiles) == Fit::Accepted) return true;
    // Here both refusals get the message, since the user picked this entity in answer to the
    // prompt.
    printMessage(refusal);
  }
}

}  // namespace trlv
