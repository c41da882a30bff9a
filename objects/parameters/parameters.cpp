// The parameter list operations.
#include "objects/parameters/parameters.h"

namespace trlv {

// Holds the operations on a list of numbered parameters. setParameter looks a number up and
// overwrites that record or appends a new one, and setSystemValue and setSystemText fill a record
// and go through it, so a number is not entered twice by this route. Lookups walk the list from
// the front and return pointers into it.
ParameterRecord* setParameter(const ParameterRecord& fields, ParameterList& list) {
  ParameterRecord* record = findParameter(fields.number, list);
  if (record == nullptr) {
    record = &list.emplace_back();
    record->orderIndex = -1;
    record->selected = 0;
  }
  record->number = fields.number;
  record->kind = fields.kind;
  record->important = fields.important;
  record->typeLetter = fields.typeLetter;
  record->description = fields.description;
  record->value = fields.value;
  record->text = fields.text;
  record->scaled = fields.scaled;
  record->trace = fields.trace;
  record->workIndex = -1;
  return record;
}

ParameterRecord* setSystemValue(int number, double value, ParameterList& list) {
  ParameterRecord fields;
  fields.number = number;
  fields.typeLetter = 'R';
  // Kind and important keep their defaults, kConstant and 1, and an existing record's text and
  // description are emptied.
  fields.value = value;
  return setParameter(fields, list);
}

ParameterRecord* setSystemText(int number, std::string_view text, ParameterList& list) {
  ParameterRecord fields;
  fields.number = number;
  fields.typeLetter = 'S';
  fields.text = text;
  return setParameter(fields, list);
}

ParameterRecord* findParameter(int number, ParameterList& list) {
  for (ParameterRecord& record : list) {
    if (record.number == number) return &record;
  }
  return nullptr;
}

const ParameterRecord* findParameter(int number, const ParameterList& list) {
  // The cast lets both forms share one search; the list is not modified and the result becomes
  // const again.
  return findParameter(number, const_cast<ParameterList&>(list));
}

const ParameterRecord* getParameterValue(int number, double& value, std::string& text,
                                         const ParameterList& list) {
  const ParameterRecord* record = findParameter(number, list);
  // Both outputs are written even when nothing is found, so a caller's earlier contents do not
  // survive.
  value = record != nullptr ? record->value : 0.0;
  text = record != nullptr ? record->text : std::string();
  return record;
}

// Pointers obtained earlier from this list dangle afterwards.
void freeParameterList(ParameterList& list) { list.clear(); }

std::size_t extractQuoted(std::string& out, std::string_view text) {
  std::size_t open = text.find('"');
  if (open == std::string_view::npos) return 0;
  std::size_t close = text.find('"', open + 1);
  if (close == std::string_view::npos) return 0;
  out.assign(text.substr(open + 1, close - open - 1));
  // Counts the two quotes but not what precedes them: ab "cd" gives 4. An empty pair gives 2, so 0
  // only means that no pair was found.
  return out.size() + 2;
}

}  // namespace trlv
