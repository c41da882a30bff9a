// The prompting protocol that the host pickers share: the prompt by mode and cycle, the
// keywords "Modify" (the parameter dialog, then the prompt again) and "Replace", missed picks
// asked again and Enter by mode and cycle.
#pragma once

#include <functional>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_context.h"

namespace trlv {

// The prompts of one picker.
struct PickerPrompts {
  const char* first;              // mode 0, cycle 0
  const char* firstWithKeywords;  // the same with offerModifyReplace
  const char* later;              // mode 0, later cycles: Enter exits
  const char* modify;             // other modes: Enter keeps the previous position
};

// What a picker's own steps answer for a pick: an outcome, or ask again.
inline constexpr int kAskAgain = 2;

// Whether the prompt offers "Modify Replace": mode 0, cycle 0, offerModifyReplace.
bool offersKeywords(const ObjectContext& context, int cycle);
// The prompt of the mode and cycle.
const char* pickerPrompt(const PickerPrompts& prompts, const ObjectContext& context, int cycle);

// [in a command] The answer to a keyword of the last prompt: "Modify" opens the parameter
// dialog and gives kAskAgain, "Replace" gives 1000.
int answerKeyword(ObjectContext& context);

// The outcome of Enter: 0 in modes other than 0, -1 in a later cycle, freeFirst in the first
// cycle (kAskAgain: ask again).
int enterOutcome(const ObjectContext& context, int cycle, int freeFirst);

// [in a command] Asks with acedEntSel until take answers something other than kAskAgain for
// a pick, or the user cancels (-1), presses Enter or answers a keyword. freeFirst: the outcome
// of Enter in the first cycle.
int pickWithPrompts(ObjectContext& context, int cycle, const PickerPrompts& prompts,
                    int freeFirst, const std::function<int(const ads_name, const Point3&)>& take);

// [in a command] The point snapped with the mode; false when nothing snaps.
bool snapPoint(const Point3& point, const char* mode, Point3& out);

}  // namespace trlv
