// Looking up a definition's fields by the label variable they fill.
#include "rooms/calculation/definition_fields.h"

#include <algorithm>

#include "core/number_text.h"

namespace trlv {

// Lookups scan the definition in order and hand back a pointer to the element itself, so it holds
// only as long as the array keeps that element in place.
const CDefEti* findField(const CArrayDefEti& definition, int number) {
  auto it = std::find_if(definition.begin(), definition.end(),
                         [number](const CDefEti& f) { return f.number == number; });
  return it == definition.end() ? nullptr : &*it;
}

// Casting const away is valid because the definition passed in is itself not const; both overloads
// thus share one search.
CDefEti* findField(CArrayDefEti& definition, int number) {
  return const_cast<CDefEti*>(findField(static_cast<const CArrayDefEti&>(definition), number));
}

std::string fieldText(const CArrayDefEti& definition, int number) {
  const CDefEti* field = findField(definition, number);
  return field == nullptr ? std::string() : field->value;
}

double fieldReal(const CArrayDefEti& definition, int number, double fallback) {
  const CDefEti* field = findField(definition, number);
  return field == nullptr ? fallback : finiteRealOr(field->value, 0.0);
}

}  // namespace trlv
