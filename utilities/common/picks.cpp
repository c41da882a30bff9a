// Picks of the drafting utilities and the groups they read.
#include "utilities/common/picks.h"

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"

namespace trlv {
// Wraps the host's pick calls in a retry loop and reads single values out of an entity's data
// list. A command picks first and passes the picked name to the readers, which each fetch the list
// anew and fall back to a default when the entity or group is missing.
PickOutcome pickEntity(const char* prompt, PickMode mode, PickedEntity& picked, bool retryErrors) {
  for (;;) {
    const int status = mode == PickMode::Nested
                           ? acedNEntSelP(prompt, picked.name, picked.point, 0, picked.xform, nullptr)
                           : acedEntSel(prompt, picked.name, picked.point);
    if (status == RTNORM) return PickOutcome::Picked;
    if (status == RTCAN) return PickOutcome::Cancelled;
    if (status == RTERROR && (retryErrors || swapIntSysVar("ERRNO", -1) == kMissedPickErrno)) continue;
    return PickOutcome::Enter;
  }
}

std::string entityText(const ads_name entity, int code) {
  ResbufPtr data(acdbEntGet(entity));
  resbuf* group = data ? findGroup(data.get(), code) : nullptr;
  // The text is copied into the returned string before data goes out of scope with the list it
  // points into.
  return group != nullptr && group->resval.rstring != nullptr ? group->resval.rstring : "";
}

int entityInt(const ads_name entity, int code, int fallback) {
  ResbufPtr data(acdbEntGet(entity));
  resbuf* group = data ? findGroup(data.get(), code) : nullptr;
  // The value is read without a check of its type, so code must name an integer group.
  return group != nullptr ? group->resval.rint : fallback;
}

double entityReal(const ads_name entity, int code, double fallback) {
  ResbufPtr data(acdbEntGet(entity));
  resbuf* group = data ? findGroup(data.get(), code) : nullptr;
  return group != nullptr ? group->resval.rreal : fallback;
}

std::string currentLayer() {
  std::string layer;
  (void)swapStringSysVar("CLAYER", "", layer);  // CLAYER is always readable in a drawing
  return layer;
}

}  // namespace trlv
