// The C-style entity API of the host: result buffers, status and type codes, entity names,
// selection sets and utilities.
//
// Ownership: a resbuf list returned by the host belongs to the caller, who frees it with
// acutRelRb (or holds it in a ResbufPtr). Strings inside a resbuf are malloc'ed and freed
// with it.
// Points are ads_point arrays; numbers are formatted and parsed in the C locale.
#pragma once

#include <cstdint>
#include <memory>

// Status codes.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;

// Result types.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;
constexpr int RTRESBUF = 5023;

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = std::int64_t[2];
using ads_matrix = ads_real[4][4];

struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  char* rstring;
  std::int64_t rlname[2];
  std::int32_t rlong;
  ads_binary rbinary;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// [any] A new zeroed resbuf of the given type or group code; strings start null.
resbuf* acutNewRb(int type);
// [any] Frees the whole list from rb on, strings included. Always RTNORM.
int acutRelRb(resbuf* rb);
// [any] Builds a list from (type, value) pairs ended by 0. Types are RT* codes, or RTDXF0
// followed by a group code's value for group 0, or DXF group codes directly; the value's C
// type follows the code (const char*, double, int, const ads_real*, const ads_name).
// RTLB, RTLE, RTDOTE, RTNIL, RTT, RTNONE, RTVOID and -3 take no value. RTDXF0 becomes group 0
// in the list. Null (nothing built) for a code the host does not know.
resbuf* acutBuildList(int rtype, ...);
// [any] A malloc'ed copy of the text, for a resbuf string field.
char* acutNewString(const char* text);

// The value kind a DXF group code carries (RTSTR, RTREAL, RT3DPOINT, RTSHORT, RTLONG,
// RTENAME, RTNONE for the binary chunks 310-319 and 1004 kept as RTSTR hex).
int acdbGroupCodeToType(int groupCode);
// True when the group's value is a string held in resval.rstring.
bool acdbGroupCodeIsString(int groupCode);

// Wildcards. [any] RTNORM when the text matches the pattern, RTERROR otherwise. Case counts.
// # a digit, @ a letter, . a character that is neither, * any run (empty too), ? any one
// character, ~ first: anything but the rest, [...] one of, [~...] none of (a-z ranges),
// ` takes the next character as written, a comma separates alternatives.
int acutWcMatch(const char* string, const char* pattern);

// Units. [doc open] unit and prec -1 take the drawing's LUNITS/LUPREC (AUNITS/AUPREC).
// Linear units: 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional;
// DIMZIN 8 drops trailing zeros, 4 the leading zero, 0-3 choose zero feet and inches.
// Angular units: 0 degrees, 1 degrees/minutes/seconds, 2 grads, 3 radians, 4 surveyor's.
// str must hold kAdsUnitTextSize bytes; a number too long for it is written in scientific
// form. RTERROR (str empty) for an unknown unit or precision.
constexpr int kAdsUnitTextSize = 64;
int acdbRToS(ads_real val, int unit, int prec, char* str);
int acdbAngToS(ads_real val, int unit, int prec, char* str);
// Reads a distance or an angle (radians, in [0, 2pi)) written in any of the forms above;
// a bare number is in the given (or current) unit. RTNORM, or RTERROR and v untouched.
int acdbDisToF(const char* str, int unit, ads_real* v);
int acdbAngToF(const char* str, int unit, ads_real* v);

// Coordinate systems (the ECS conversions acdbWcs2Ecs/acdbEcs2Wcs are in adsgeom.h).
// [doc open] Transforms pt between systems: RTSHORT 0 world, 1 user (the world: the host
// keeps no other UCS), 2 display of the current view, 3 paper-space display; RT3DPOINT the
// ECS of that normal; RTENAME the ECS of the entity (its group 210, the world without one).
// disp non-zero transforms a displacement. RTNORM, or RTERROR for an unknown system.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp,
              ads_point result);

// Frees a result-buffer list when the owning pointer goes.
struct ResbufDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using ResbufPtr = std::unique_ptr<resbuf, ResbufDeleter>;
