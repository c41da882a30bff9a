// Parameter rows and sets of the parameter dialogs.
#include "objects/parameters/parameter_rows.h"

#include <strings.h>

#include <algorithm>

#include "adsapi.h"
#include "core/number_text.h"
#include "objects/parameters/parameter_values.h"

namespace trlv {
namespace {

// Turns a context's parameter records into the rows and named sets that the dialogs show.
// buildParameterSets makes one set from the user-assigned records and one from each stored set,
// building the rows through rowOf, and then has arrangeRows put them in display order. formatValue
// and parseNewValue carry a row's value to text and back. Parsed input goes to newValue or
// newText, so the value the set gave stays unchanged beside it.
CInfoParametri rowOf(const ParameterRecord& record, double position) {
  CInfoParametri row;
  row.kind = kUserAssigned;
  row.typeLetter = static_cast<char16_t>(record.typeLetter);
  row.value = row.newValue = record.value;
  row.text = row.newText = record.text;
  row.number = record.number;
  row.orderIndex = record.orderIndex;
  row.important = record.important;
  row.description = replacePositionPlaceholder(record.description, position);
  return row;
}

bool isUserAssigned(const ObjectContext& context, int number) {
  const ParameterRecord* record = findParameter(number, context.parameters);
  return record != nullptr && record->kind == kUserAssigned;
}

// The row of a set takes its description, type and order from the definition's parameter.
CInfoParametri setRowOf(const ObjectContext& context, const ParameterRecord& value,
                        double position) {
  const ParameterRecord* declared = findParameter(value.number, context.parameters);
  // Works on a copy, so the set's value and text replace the declared ones without touching the
  // context. A number the context lacks falls back to the set's own record.
  ParameterRecord record = declared != nullptr ? *declared : value;
  record.value = value.value;
  record.text = value.text;
  return rowOf(record, position);
}

void removeFirst(CArrayInfoParametri& rows, int number) {
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    if (it->number == number) {
      // The erase invalidates the iterator, so the loop must be left at once.
      rows.erase(it);
      return;
    }
  }
}

// The row for the position: the one whose order index is the position, else the
// lowest-numbered row without a usable index, else the first one left.
CArrayInfoParametri::iterator rowForPosition(CArrayInfoParametri& left, int position, int n) {
  auto exact = std::find_if(left.begin(), left.end(), [position](const CInfoParametri& row) {
    return row.orderIndex == position;
  });
  if (exact != left.end()) return exact;
  auto lowest = left.end();
  for (auto it = left.begin(); it != left.end(); ++it) {
    // No position will ever match such an index: with n = 4 both -1 and 7 count as unplaced. A
    // second row with an index already used does not, and waits for the last fallback.
    const bool unplaced = it->orderIndex < 0 || it->orderIndex >= n;
    if (unplaced && (lowest == left.end() || it->number < lowest->number)) lowest = it;
  }
  // The caller dereferences the result, so left must not be empty; arrangeRows ensures this by
  // taking one row for each of its n positions.
  return lowest != left.end() ? lowest : left.begin();
}

}  // namespace

std::string CInfoParametri::formatValue(bool newOne) const {
  const double shown = newOne ? newValue : value;
  switch (typeLetter) {
    case u'A':
    case u'D':
    case u'R': {
      char text[64] = "";
      acdbRToS(shown, -1, -1, text);
      return text;
    }
    case u'B':
      // The cast drops the fraction first, so 0.4 shows as "No" and 1.0 as "Yes".
      return static_cast<long long>(shown) != 0 ? "Yes" : "No";
    case u'I':
      return std::to_string(static_cast<long long>(shown));
    case u'S':
      return newOne ? newText : text;
    default:
      return "";
  }
}

void CInfoParametri::parseNewValue(const std::string& shown) {
  switch (typeLetter) {
    case u'A':
    case u'D':
    case u'R':
      newValue = finiteRealOr(shown, 0.0);
      break;
    case u'I':
      newValue = textToInt(shown.c_str());
      break;
    case u'B':
      // Any other text, an empty one included, gives 0.
      newValue = strcasecmp(shown.c_str(), "Yes") == 0 ? 1.0 : 0.0;
      break;
    case u'S':
      newText = shown;
      break;
    default:
      break;
  }
}

void CTipologia::arrangeRows(bool freeOpenings, bool prefixComponents, int mode) {
  if (!freeOpenings && mode != kParameterSetsMode) removeFirst(parameters, 1);
  if (prefixComponents && mode != kParameterSetsMode) removeFirst(parameters, 11098);
  CArrayInfoParametri left = std::move(parameters);
  // Counted after the removals, so the positions cover exactly the rows to be placed.
  const int n = static_cast<int>(left.size());
  CArrayInfoParametri arranged;
  // Take rows 5 (index 2), 9 (index -1) and 7 (index -1). Position 0 has no exact match and takes
  // 7, the lowest unplaced number, position 1 takes 9 and position 2 takes 5.
  for (int position = 0; position < n; ++position) {
    auto chosen = rowForPosition(left, position, n);
    arranged.push_back(std::move(*chosen));
    left.erase(chosen);
  }
  parameters = std::move(arranged);
}

int CArrayTipologie::findByName(const std::string& name) const {
  for (std::size_t i = 0; i < size(); ++i) {
    if ((*this)[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

double positionValue(const ObjectContext& context) {
  // The door flag is turned round: 11108 at 0 gives 1.0, which is worded "inside". A missing 11108
  // reads as 0 and gives the same.
  if (hasParameter(context, 11008)) return parameterValue(context, 11108) < 0.5 ? 1.0 : 0.0;
  return parameterValue(context, 11109);
}

std::string replacePositionPlaceholder(const std::string& description, double position) {
  const std::string word = position > 0.5 ? "inside" : "outside";
  std::string out;
  for (char c : description) {
    // There is no escape for a literal percent sign: "Depth %" at position 1.0 becomes "Depth
    // inside".
    if (c == '%') {
      out += word;
    } else {
      out += c;
    }
  }
  return out;
}

CArrayTipologie buildParameterSets(const ObjectContext& context, bool onlyDeclared) {
  const double position = positionValue(context);
  CArrayTipologie sets;
  CTipologia last;
  last.name = kLastInsertParameters;
  for (const ParameterRecord& record : context.parameters) {
    if (record.kind == kUserAssigned) last.parameters.push_back(rowOf(record, position));
  }
  // Goes in first, so it is at index 0 and findByName finds it before a stored set of the same
  // name.
  sets.push_back(std::move(last));
  for (const ParameterSet& typo : context.parameterSets) {
    CTipologia set;
    set.name = typo.name;
    for (const ParameterRecord& value : typo.parameters) {
      if (onlyDeclared && !isUserAssigned(context, value.number)) continue;
      set.parameters.push_back(setRowOf(context, value, position));
    }
    sets.push_back(std::move(set));
  }
  for (CTipologia& set : sets) {
    // Must follow the filtering above, because the number of rows left decides which order indexes
    // are usable.
    set.arrangeRows(context.freeOpenings, context.prefixComponents, context.mode);
  }
  return sets;
}

}  // namespace trlv
