// Single parameters by number.
#include "objects/parameters/parameter_values.h"

#include <strings.h>

namespace trlv {

// Reads and changes single parameters of a context by number, on top of the parameter list
// functions. The two readers give 0 or an empty text for a missing number, so hasParameter is
// needed to tell that from a stored one. setPlainConstant creates a missing record, while
// setParameterKind leaves the list as it is.
double parameterValue(const ObjectContext& context, int number) {
  double value = 0.0;
  std::string text;
  getParameterValue(number, value, text, context.parameters);
  return value;
}

std::string parameterText(const ObjectContext& context, int number) {
  double value = 0.0;
  std::string text;
  getParameterValue(number, value, text, context.parameters);
  return text;
}

bool hasParameter(const ObjectContext& context, int number) {
  return findParameter(number, context.parameters) != nullptr;
}

void setPlainConstant(ObjectContext& context, int number, double value) {
  ParameterRecord fields;
  fields.number = number;
  fields.typeLetter = 'R';
  fields.important = 0;
  fields.value = value;
  // The fields not filled in overwrite too: an existing record becomes a constant and loses its
  // description and text.
  setParameter(fields, context.parameters);
}

void setParameterKind(ObjectContext& context, int number, ParameterKind kind) {
  if (ParameterRecord* record = findParameter(number, context.parameters)) record->kind = kind;
}

int openingNumberParameter(const std::string& category) {
  return strcasecmp(category.c_str(), "WINDOWS") == 0 ? 11100 : 11101;
}

}  // namespace trlv
