// acutBuildList: a result-buffer list from (type, value) pairs.
#include <cstdarg>

#include "adsapi.h"

namespace {

enum class ValueKind { None, Real, Point, Short, Long, String, Name, Unknown };

// The C type of the value that follows an RT* code or a group code in the argument list.
ValueKind valueKindOf(int code) {
  switch (code) {
    case RTREAL: case RTANG: return ValueKind::Real;
    case RTPOINT: case RT3DPOINT: return ValueKind::Point;
    case RTSHORT: return ValueKind::Short;
    case RTLONG: return ValueKind::Long;
    case RTSTR: case RTDXF0: return ValueKind::String;
    case RTENAME: case RTPICKS: return ValueKind::Name;
    case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT: case RTNONE: case RTVOID:
      return ValueKind::None;
    default: break;
  }
  if (code <= -RTNONE || code >= RTNONE) return ValueKind::Unknown;
  switch (acdbGroupCodeToType(code)) {
    case RTREAL: return ValueKind::Real;
    case RT3DPOINT: return ValueKind::Point;
    case RTSHORT: return ValueKind::Short;
    case RTLONG: return ValueKind::Long;
    case RTSTR: return ValueKind::String;
    case RTENAME: return ValueKind::Name;
    case RTNONE: return code == -3 ? ValueKind::None : ValueKind::Unknown;
    default: return ValueKind::Unknown;
  }
}

// Reads the value of kind from args into rb; false when the kind is unknown.
bool readValue(ValueKind kind, va_list& args, resbuf* rb) {
  switch (kind) {
    case ValueKind::None: return true;
    case ValueKind::Real: rb->resval.rreal = va_arg(args, double); return true;
    case ValueKind::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); return true;
    case ValueKind::Long: rb->resval.rlong = static_cast<std::int32_t>(va_arg(args, int)); return true;
    case ValueKind::String: rb->resval.rstring = acutNewString(va_arg(args, const char*)); return true;
    case ValueKind::Point: {
      const ads_real* p = va_arg(args, const ads_real*);
      for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p != nullptr ? p[i] : 0.0;
      return true;
    }
    case ValueKind::Name: {
      const std::int64_t* n = va_arg(args, const std::int64_t*);
      rb->resval.rlname[0] = n != nullptr ? n[0] : 0;
      rb->resval.rlname[1] = n != nullptr ? n[1] : 0;
      return true;
    }
    case ValueKind::Unknown: break;
  }
  return false;
}

}  // namespace

resbuf* acutBuildList(int rtype, ...) {
  va_list args;
  va_start(args, rtype);
  resbuf* head = nullptr;
  resbuf** link = &head;
  // The platform ends a list with 0 or RTNONE: reading on past RTNONE would take the
  // caller's stack for more pairs.
  for (int code = rtype; code != 0 && code != RTNONE; code = va_arg(args, int)) {
    ValueKind kind = valueKindOf(code);
    resbuf* rb = kind == ValueKind::Unknown ? nullptr : acutNewRb(code == RTDXF0 ? 0 : code);
    if (rb == nullptr) {
      acutRelRb(head);
      head = nullptr;
      break;
    }
    *link = rb;
    link = &rb->rbnext;
    readValue(kind, args, rb);  // the kind is known here, so the value is always read
  }
  va_end(args);
  return head;
}
