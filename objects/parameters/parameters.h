// The numbered parameters of an object and the named parameter sets.
//
// A parameter list keeps its records in the order they were first set; a record once made
// keeps its place (and its address) while the list lives, so that a record returned by
// setParameter stays valid.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace trlv {

enum ParameterKind : std::int16_t { kConstant = 0, kComputed = 1, kUserAssigned = 2 };

struct ParameterRecord {
  std::int32_t number = 0;
  std::int32_t orderIndex = -1;  // the place in the parameter dialog; -1 when none
  std::int32_t workIndex = -1;   // -1 whenever the record is set
  std::int16_t kind = kConstant;
  std::uint8_t important = 1;  // the type letter was upper case
  char typeLetter = 'D';       // A, B, D, I, R or S
  std::string description;     // the expression of a computed parameter
  double value = 0.0;
  std::string text;            // the value of a type S parameter
  std::uint8_t scaled = 0;     // a '#' line: in drawing units times the unit factor
  std::uint8_t trace = 0;      // a '-' line: printed after each evaluation
  std::uint8_t selected = 0;   // ticked for application to other objects
};

using ParameterList = std::list<ParameterRecord>;

// A named assignment of the user-assigned parameters.
struct ParameterSet {
  std::string name;
  ParameterList parameters;
};

using ParameterSetList = std::list<ParameterSet>;

inline constexpr const char* kLastInsertParameters = "Last insert parameters";

// Sets the record of fields.number from fields: an existing record takes the number, kind,
// important flag, type letter, description, value, text, scaled and trace flags and keeps its
// place, order index and selected flag; otherwise a new record (order index -1, selected 0)
// is appended. workIndex becomes -1. Returns the record.
ParameterRecord* setParameter(const ParameterRecord& fields, ParameterList& list);

// A constant (kind 0) of type R or, with a text, of type S.
ParameterRecord* setSystemValue(int number, double value, ParameterList& list);
ParameterRecord* setSystemText(int number, std::string_view text, ParameterList& list);

ParameterRecord* findParameter(int number, ParameterList& list);
const ParameterRecord* findParameter(int number, const ParameterList& list);

// The value and text of the first record with the number; 0 and "" (and null) when none.
const ParameterRecord* getParameterValue(int number, double& value, std::string& text,
                                         const ParameterList& list);

void freeParameterList(ParameterList& list);

// The text between the first two double quotes of text into out: its length plus 2; 0 (out
// untouched) when text holds fewer than two double quotes.
std::size_t extractQuoted(std::string& out, std::string_view text);

}  // namespace trlv
