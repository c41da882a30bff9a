// The steps of an ARRAY_VARN block.
#include "objects/definitions/array_variables.h"

#include <algorithm>

#include "edapi.h"
#include "objects/expressions/expressions.h"
#include "objects/records/drawing_values.h"

namespace trlv {
namespace {

// Lets the variables of an array step stand in for an object's parameters and gives the object its
// own values back afterwards. Each step evaluates the variables in order, writes them into the
// context's parameters and then recomputes the computed ones. The saved list links the steps to
// the restore, which a failed step runs by itself.
double unitFactor() { return setupNumber(setupvar::kUnitFactor); }

// Sets the value of the context's parameter of the number, keeping first what it was.
void standIn(ArrayVariables& variables, int number, double value, ParameterList& parameters) {
  bool kept = std::any_of(variables.saved.begin(), variables.saved.end(),
                          [&](const ArrayVariables::Saved& s) { return s.number == number; });
  ParameterRecord* record = findParameter(number, parameters);
  if (!kept) {
    variables.saved.push_back({number, record != nullptr ? std::optional(record->value)
                                                         : std::nullopt});
  }
  if (record == nullptr) record = setSystemValue(number, value, parameters);
  record->value = value;
}

void putBack(const ArrayVariables::Saved& saved, ParameterList& parameters) {
  if (saved.value) {
    if (ParameterRecord* record = findParameter(saved.number, parameters)) {
      record->value = *saved.value;
    }
    return;
  }
  // No saved value means the object had no such parameter, so the one made by the steps is
  // removed.
  parameters.remove_if([&](const ParameterRecord& r) { return r.number == saved.number; });
}

}  // namespace

int evaluateArrayVariables(ArrayVariables& variables, int step, ObjectContext& context) {
  if (variables.variables.empty()) return 1;
  for (ParameterRecord& variable : variables.variables) {
    std::string ignored;
    if (evaluateParameterExpression(variable.scaled != 0, unitFactor(), variable.description,
                                    variable.value, ignored, context.parameters, step) != 1) {
      acutPrintf("\n%s: ARRAY_VARN", kInvalidCodeMessage);
      restoreArrayVariables(variables, context);
      return 0;
    }
    // Set inside the loop, so a later variable of the block can use this one's value for the same
    // step.
    standIn(variables, variable.number, variable.value, context.parameters);
  }
  if (evaluateComputedParameters(context.parameters, unitFactor(), &variables.variables) == 1) {
    return 1;
  }
  restoreArrayVariables(variables, context);
  return 0;
}

int restoreArrayVariables(ArrayVariables& variables, ObjectContext& context) {
  for (const ArrayVariables::Saved& saved : variables.saved) putBack(saved, context.parameters);
  variables.saved.clear();
  freeParameterList(variables.variables);
  // Evaluated last, so that the computed parameters follow from the values just put back.
  return evaluateComputedParameters(context.parameters, unitFactor(), nullptr);
}

}  // namespace trlv
