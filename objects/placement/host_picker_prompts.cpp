// The prompting protocol of the host pickers.
#include "objects/placement/host_picker_prompts.h"

#include <strings.h>

#include "core/geometry/host_points.h"
#include "edapi.h"
#include "objects/parameters/ask_parameters.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/placement/host_pickers.h"

namespace trlv {

// Has to hold in exactly the cases where pickerPrompt returns firstWithKeywords, or the prompt
// would show keywords that the input call does not accept.
bool offersKeywords(const ObjectContext& context, int cycle) {
  return context.mode == kInsertMode && cycle == 0 && context.offerModifyReplace;
}

const char* pickerPrompt(const PickerPrompts& prompts, const ObjectContext& context, int cycle) {
  if (context.mode != kInsertMode) return prompts.modify;
  if (cycle != 0) return prompts.later;
  return context.offerModifyReplace ? prompts.firstWithKeywords : prompts.first;
}

int answerKeyword(ObjectContext& context) {
  // Starts empty, so if no input is written neither comparison matches and the pick is asked
  // again.
  char keyword[133] = "";
  acedGetInput(keyword, sizeof keyword);
  if (strcasecmp(keyword, "Modify") == 0) {
    // Whatever the dialog answers, the pick is asked again.
    askParameters(true, context);
    return kAskAgain;
  }
  return strcasecmp(keyword, "Replace") == 0 ? kPickedReplace : kAskAgain;
}

// With freeFirst 0, as pickAccessoryPoint passes, Enter gives 0 at cycle 0 and -1 at cycle 1.
int enterOutcome(const ObjectContext& context, int cycle, int freeFirst) {
  if (context.mode != kInsertMode) return 0;
  return cycle != 0 ? -1 : freeFirst;
}

int pickWithPrompts(ObjectContext& context, int cycle, const PickerPrompts& prompts,
                    int freeFirst, const std::function<int(const ads_name, const Point3&)>& take) {
  for (;;) {
    const char* prompt = pickerPrompt(prompts, context, cycle);
    // acedInitGet holds for the next input call only, so the keywords are set again on each pass.
    if (offersKeywords(context, cycle)) acedInitGet(0, "Modify Replace");
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(prompt, picked, at);
    // Any status not handled below keeps this value and loops.
    int outcome = kAskAgain;
    if (status == RTCAN) return -1;
    // acedEntSel gives RTERROR for a pick on empty space as well as for Enter; takeMissedPick
    // separates the two, and a miss is asked again.
    if (status == RTERROR && !takeMissedPick()) outcome = enterOutcome(context, cycle, freeFirst);
    if (status == RTKWORD) outcome = answerKeyword(context);
    if (status == RTNORM) outcome = take(picked, {at[0], at[1], at[2]});
    if (outcome != kAskAgain) return outcome;
  }
}

// out is written only on success, and point is copied first, so a caller may pass the same
// variable for both and keep its old value when nothing snaps.
bool snapPoint(const Point3& point, const char* mode, Point3& out) {
  ads_point from, snapped;
  toAdsPoint(point, from);
  if (acedOsnap(from, mode, snapped) != RTNORM) return false;
  out = {snapped[0], snapped[1], snapped[2]};
  return true;
}

}  // namespace trlv
