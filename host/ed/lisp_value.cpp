// LISP values, their printing and their result buffers.
#include "ed/lisp_value.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace trlvhost {
namespace {

// Six significant digits, with a ".0" added where no point was printed, so that a real does not
// look like an integer: 100 gives 100.0, and 1e20 gives 1.0e+20 because the ".0" goes in front of
// the exponent. Infinities and NaN are returned as snprintf wrote them.
std::string printReal(double r) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", r);
  std::string s = buffer;
  if (!std::isfinite(r)) return s;
  const auto e = s.find('e');
  if (s.find('.') == std::string::npos) s.insert(e == std::string::npos ? s.size() : e, ".0");
  return s;
}

// Escapes what readString would otherwise misread or what would break the printed line. Other
// characters go out as they are, and the reader takes them back unchanged.
std::string printString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// tail must not be null: the chain needs a head before anything can be appended. The returned item
// is the tail for the next call.
resbuf* append(resbuf* tail, resbuf* item) {
  tail->rbnext = item;
  return item;
}

// Reads one value from rb on; rb moves past it.
LispValue readOne(const resbuf*& rb) {
  const resbuf* item = rb;
  // Moves on before the item is looked at, so every case, including the early returns, leaves rb
  // on the next unread buffer. For RTLB that is the first item of the list.
  rb = rb->rbnext;
  switch (item->restype) {
    // A null string pointer reads as the empty string, since std::string cannot be built from
    // null.
    case RTSTR: return LispValue::ofString(item->resval.rstring ? item->resval.rstring : "");
    case RTREAL:
    case RTANG:
    case RTORINT: return LispValue::ofReal(item->resval.rreal);
    case RTSHORT: return LispValue::ofInteger(item->resval.rint);
    case RTLONG: return LispValue::ofInteger(item->resval.rlong);
    case RTPOINT:
      return LispValue::ofList({LispValue::ofReal(item->resval.rpoint[0]),
                                LispValue::ofReal(item->resval.rpoint[1])});
    case RT3DPOINT:
      return LispValue::ofList({LispValue::ofReal(item->resval.rpoint[0]),
                                LispValue::ofReal(item->resval.rpoint[1]),
                                LispValue::ofReal(item->resval.rpoint[2])});
    case RTT: return LispValue::ofType(LispValue::Type::T);
    case RTVOID: return LispValue::ofType(LispValue::Type::Void);
    case RTENAME:
    case RTPICKS: {
      LispValue v = LispValue::ofType(item->restype == RTENAME ? LispValue::Type::EntityName
                                                               : LispValue::Type::SelectionSet);
      v.name[0] = item->resval.rlname[0];
      v.name[1] = item->resval.rlname[1];
      return v;
    }
    // Nested lists are read by recursion, and each call consumes its own RTLE, so the one that
    // ends this loop belongs to this list. A chain that stops without RTLE closes the list at its
    // end.
    case RTLB: {
      std::vector<LispValue> items;
      while (rb != nullptr && rb->restype != RTLE) items.push_back(readOne(rb));
      if (rb != nullptr) rb = rb->rbnext;  // the RTLE
      return LispValue::ofList(std::move(items));
    }
    // RTNIL arrives here, as does any code without a case above.
    default: return LispValue::nil();
  }
}

}  // namespace

LispValue LispValue::ofInteger(long long i) {
  LispValue v = ofType(Type::Integer);
  v.integer = i;
  return v;
}
LispValue LispValue::ofReal(double r) {
  LispValue v = ofType(Type::Real);
  v.real = r;
  return v;
}
LispValue LispValue::ofString(std::string s) {
  LispValue v = ofType(Type::String);
  v.text = std::move(s);
  return v;
}
LispValue LispValue::ofSymbol(std::string s) {
  LispValue v = ofType(Type::Symbol);
  v.text = std::move(s);
  return v;
}
LispValue LispValue::ofList(std::vector<LispValue> items) {
  // Keeps the rule that a List has at least one item; "()" from the reader becomes nil this way.
  if (items.empty()) return nil();
  LispValue v = ofType(Type::List);
  v.items = std::move(items);
  return v;
}

// Integers count as well as reals, so (1 2) is a point just as (1.0 2.0) is.
bool LispValue::isPoint() const {
  if (type != Type::List || items.size() < 2 || items.size() > 3) return false;
  for (const LispValue& item : items) {
    if (!item.isNumber()) return false;
  }
  return true;
}

std::string printLisp(const LispValue& value) {
  switch (value.type) {
    case LispValue::Type::Nil: return "nil";
    case LispValue::Type::T: return "T";
    case LispValue::Type::Integer: return std::to_string(value.integer);
    case LispValue::Type::Real: return printReal(value.real);
    case LispValue::Type::String: return printString(value.text);
    case LispValue::Type::Symbol: return value.text;
    case LispValue::Type::Void: return "";
    case LispValue::Type::EntityName: {
      char buffer[48];
      // 48 characters are enough: the fixed text and 16 hex digits take 31 here and 33 for a
      // selection set, plus the terminator. The second half of the name is not printed.
      std::snprintf(buffer, sizeof buffer, "<Entity name: %llx>",
                    static_cast<unsigned long long>(value.name[0]));
      return buffer;
    }
    case LispValue::Type::SelectionSet: {
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "<Selection set: %llx>",
                    static_cast<unsigned long long>(value.name[0]));
      return buffer;
    }
    case LispValue::Type::List: {
      std::string out = "(";
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        if (i > 0) out += ' ';
        out += printLisp(value.items[i]);
      }
      return out + ")";
    }
  }
  // Each enumerator returns above; this line serves a type value outside the enum.
  return "nil";
}

// The exchange does not keep every type: a symbol goes out as RTSTR and comes back from
// lispFromResbufs as a String, and the integer list (1 2 3) goes out as RT3DPOINT and comes back
// as (1.0 2.0 3.0).
resbuf* appendAsResbufs(const LispValue& value, resbuf* tail) {
  switch (value.type) {
    case LispValue::Type::Nil: return append(tail, acutNewRb(RTNIL));
    case LispValue::Type::T: return append(tail, acutNewRb(RTT));
    case LispValue::Type::Void: return append(tail, acutNewRb(RTVOID));
    case LispValue::Type::Integer: {
      // The code and the union member must agree, because the receiver picks the member by the
      // code: 32767 goes out as RTSHORT in rint, 32768 as RTLONG in rlong.
      const bool isShort = value.integer >= std::numeric_limits<short>::min() &&
                           value.integer <= std::numeric_limits<short>::max();
      resbuf* rb = acutNewRb(isShort ? RTSHORT : RTLONG);
      if (isShort) {
        rb->resval.rint = static_cast<short>(value.integer);
      } else {
        rb->resval.rlong = static_cast<std::int32_t>(value.integer);
      }
      return append(tail, rb);
    }
    case LispValue::Type::Real: {
      resbuf* rb = acutNewRb(RTREAL);
      rb->resval.rreal = value.real;
      return append(tail, rb);
    }
    case LispValue::Type::String:
    case LispValue::Type::Symbol: {
      resbuf* rb = acutNewRb(RTSTR);
      // The buffer gets its own copy of the text, as the value may be gone before the chain is
      // released.
      rb->resval.rstring = acutNewString(value.text.c_str());
      return append(tail, rb);
    }
    case LispValue::Type::EntityName:
    case LispValue::Type::SelectionSet: {
      resbuf* rb = acutNewRb(value.type == LispValue::Type::EntityName ? RTENAME : RTPICKS);
      rb->resval.rlname[0] = value.name[0];
      rb->resval.rlname[1] = value.name[1];
      return append(tail, rb);
    }
    case LispValue::Type::List: {
      if (value.isPoint()) {
        resbuf* rb = acutNewRb(value.items.size() == 2 ? RTPOINT : RT3DPOINT);
        for (std::size_t i = 0; i < value.items.size(); ++i) {
          // number() turns integer coordinates into reals, which is what rpoint holds.
          rb->resval.rpoint[i] = value.items[i].number();
        }
        return append(tail, rb);
      }
      tail = append(tail, acutNewRb(RTLB));
      // Each call returns the new tail, which must be carried to the next item; a nested list
      // returns its RTLE.
      for (const LispValue& item : value.items) tail = appendAsResbufs(item, tail);
      return append(tail, acutNewRb(RTLE));
    }
  }
  return tail;
}

LispValue lispFromResbufs(const resbuf* rb) {
  if (rb == nullptr) return LispValue::nil();
  // A lone item is returned bare and an RTLB at the head opens one list. A chain such as RTSTR
  // "a", RTSHORT 5 falls through to the loop below and becomes ("a" 5).
  if (rb->rbnext == nullptr || rb->restype == RTLB) return readOne(rb);
  // Several items without RTLB: a list of them.
  std::vector<LispValue> items;
  while (rb != nullptr) items.push_back(readOne(rb));
  return LispValue::ofList(std::move(items));
}

}  // namespace trlvhost
