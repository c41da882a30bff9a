// The C-style entity API of the host: result buffers, status and type codes, entity names,
// selection sets and utilities.
//
// Ownership: a resbuf list returned by the host belongs to the caller, who frees it with
// acutRelRb (or holds it in a ResbufPtr). Strings inside a resbuf are malloc'ed and freed
// with it.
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
resbuf* acutBuildList(int rtype, ...);
// [any] A malloc'ed copy of the text, for a resbuf string field.
char* acutNewString(const char* text);

// The value kind a DXF group code carries (RTSTR, RTREAL, RT3DPOINT, RTSHORT, RTLONG,
// RTENAME, RTNONE for the binary chunks 310-319 and 1004 kept as RTSTR hex).
int acdbGroupCodeToType(int groupCode);
// True when the group's value is a string held in resval.rstring.
bool acdbGroupCodeIsString(int groupCode);

// Frees a result-buffer list when the owning pointer goes.
struct ResbufDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using ResbufPtr = std::unique_ptr<resbuf, ResbufDeleter>;
