// The parameter rows and named sets as the parameter dialogs show them: the rows of one set
// in their display order, their values as text and back, and the sets built from a context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/object_context.h"

namespace trlv {

class CInfoParametri {
 public:
  virtual ~CInfoParametri() = default;

  std::int32_t kind = kUserAssigned;
  std::int32_t orderIndex = -1;
  char16_t typeLetter = u'D';
  double value = 0.0;  // what the set gives
  std::string text;
  double newValue = 0.0;  // what the user typed
  std::string newText;
  std::string description;  // its "%" already worded
  std::int32_t important = 1;
  std::int32_t inheritFrom = -1;  // the old object's parameter whose value a substitute takes
  std::int32_t number = 0;

  // The current value (or with newOne the new one) as the dialogs show it: A, D and R in the
  // drawing's units, B "Yes" or "No", I a whole number, S the text; empty for another letter.
  std::string formatValue(bool newOne) const;
  // Reads a shown text into the new value: the leading number (0 when none) for A, D and R, a
  // whole number for I, 1 for "Yes" (any case) for B, the text for S. Nothing is refused.
  void parseNewValue(const std::string& shown);
};

using CArrayInfoParametri = std::vector<CInfoParametri>;

class CTipologia {
 public:
  std::string name;
  CArrayInfoParametri parameters;

  // Outside the sets editor (mode 3) leaves out the wall thickness (1) unless the openings are
  // free and the component prefix (11098) when components are prefixed; then each position in
  // turn takes the row whose order index is that position, else the lowest-numbered row
  // without a usable index, else the first left.
  void arrangeRows(bool freeOpenings, bool prefixComponents, int mode);
};

class CArrayTipologie : public std::vector<CTipologia> {
 public:
  // The first set of exactly that name; -1 when none.
  int findByName(const std::string& name) const;
};

// The side a door or window is measured from: for a door (parameter 11008) 1 when 11108 is
// below 0.5, else 0; otherwise the value of 11109.
double positionValue(const ObjectContext& context);
// Every "%" worded "inside" (position above 0.5) or "outside".
std::string replacePositionPlaceholder(const std::string& description, double position);

// "Last insert parameters" from the user-assigned parameters, then each TYPO set; every set's
// rows arranged. With onlyDeclared a set keeps only values of the context's user-assigned
// parameters; otherwise every value of it.
CArrayTipologie buildParameterSets(const ObjectContext& context, bool onlyDeclared);

}  // namespace trlv
