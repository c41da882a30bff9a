// Reading and setting single parameters of a context by number, as the object's extended
// data is written and read back.
#pragma once

#include <string>

#include "objects/object_context.h"

namespace trlv {

// The value of the parameter; 0 when it does not exist.
double parameterValue(const ObjectContext& context, int number);
// The text of the parameter; "" when it does not exist.
std::string parameterText(const ObjectContext& context, int number);
bool hasParameter(const ObjectContext& context, int number);

// A constant of type R that is not important, as the values the engine itself puts in.
void setPlainConstant(ObjectContext& context, int number, double value);
// The kind of an existing parameter; nothing when it does not exist.
void setParameterKind(ObjectContext& context, int number, ParameterKind kind);
// The parameter that holds an opening's number: 11100 for the category "WINDOWS" (without
// regard to case), 11101 for any other.
int openingNumberParameter(const std::string& category);

}  // namespace trlv
