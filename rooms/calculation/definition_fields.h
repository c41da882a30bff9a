// The values a room's definition fields hold, found by the label variable they fill.
#pragma once

#include <string>

#include "rooms/label_definitions.h"

namespace trlv {

// The first field filling the variable; null when none does.
const CDefEti* findField(const CArrayDefEti& definition, int number);
CDefEti* findField(CArrayDefEti& definition, int number);

// The field's value as text, empty when there is no such field.
std::string fieldText(const CArrayDefEti& definition, int number);
// The field's value read as a real (its leading number), fallback when there is no such
// field and 0 when its value does not begin with a finite number.
double fieldReal(const CArrayDefEti& definition, int number, double fallback = 0.0);

}  // namespace trlv
