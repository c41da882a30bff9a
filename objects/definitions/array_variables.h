// The variables of an ARRAY_VARN block: parameters recomputed for every step of an array
// from the step number N, standing in the object's parameters while the array is drawn.
//
// Before a variable first stands in for a parameter of the object, what that parameter was
// (or that it was absent) is kept here, so that the restore after the array gives the object
// its own values back, whichever step ended it and however it ended.
#pragma once

#include <optional>
#include <vector>

#include "objects/object_context.h"

namespace trlv {

struct ArrayVariables {
  ParameterList variables;  // computed, type R: "$n = expression" in the block's order

  // The object's parameter a variable stood in for: its value before the first step, or
  // none when the object had no parameter of that number.
  struct Saved {
    int number = 0;
    std::optional<double> value;
  };
  std::vector<Saved> saved;
};

// [working drawing] One step: each variable evaluated with step N (its text result ignored)
// and its value set into the context's parameter of its number (made when absent), then the
// context's computed parameters evaluated around the variables. 1; 0 on a failure, after
// which the variables are restored and freed. An empty list gives 1.
int evaluateArrayVariables(ArrayVariables& variables, int step, ObjectContext& context);

// [working drawing] Gives the context's parameters their values from before the first step
// back (a parameter the steps made is removed), frees the variables and evaluates the
// context's computed parameters again. What that evaluation gave (1 or -1).
int restoreArrayVariables(ArrayVariables& variables, ObjectContext& context);

}  // namespace trlv
