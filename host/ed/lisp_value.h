// LISP values as the editor's reader and printer know them, and their exchange with result
// buffers (the arguments and results of functions defined with acedDefun).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adsapi.h"

namespace trlvhost {

struct LispValue {
  enum class Type { Nil, T, Integer, Real, String, Symbol, List, EntityName, SelectionSet, Void };
  Type type = Type::Nil;
  long long integer = 0;
  double real = 0.0;
  std::string text;              // String, Symbol
  std::vector<LispValue> items;  // List (never empty: the empty list is Nil)
  std::int64_t name[2] = {0, 0};

  static LispValue nil() { return {}; }
  static LispValue ofType(Type t) {
    LispValue v;
    v.type = t;
    return v;
  }
  static LispValue ofInteger(long long i);
  static LispValue ofReal(double r);
  static LispValue ofString(std::string s);
  static LispValue ofSymbol(std::string s);
  static LispValue ofList(std::vector<LispValue> items);
  bool isNumber() const { return type == Type::Integer || type == Type::Real; }
  double number() const { return type == Type::Integer ? static_cast<double>(integer) : real; }
  // A list of two or three numbers: a point.
  bool isPoint() const;
};

// The value as the platform prints it: 5, 1.5, 100.0, "text", nil, T, (1.0 2.0 3.0).
// Void prints as nothing.
std::string printLisp(const LispValue& value);

// Appends the value as result buffers (a point as RTPOINT / RT3DPOINT, other lists between
// RTLB and RTLE) and returns the new tail.
resbuf* appendAsResbufs(const LispValue& value, resbuf* tail);
// The value of a result-buffer list (a single item, or a list given by RTLB ... RTLE).
LispValue lispFromResbufs(const resbuf* rb);

}  // namespace trlvhost
