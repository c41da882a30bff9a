// The C-style entity API of the host: result buffers, status and type codes, entity names,
// selection sets and utilities.
//
// Ownership: a resbuf list returned by the host belongs to the caller, who frees it with
// acutRelRb (or holds it in a ResbufPtr). Strings inside a resbuf are malloc'ed and freed
// with it.
// Points are ads_point arrays; numbers are formatted and parsed in the C locale.
#pragma once

#include <cstddef>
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
// [any] Builds a list from (type, value) pairs ended by 0 or RTNONE. Types are RT* codes, or
// RTDXF0 followed by a group code's value for group 0, or DXF group codes directly; the
// value's C type follows the code (const char*, double, int, const ads_real*, const ads_name).
// RTLB, RTLE, RTDOTE, RTNIL, RTT, RTVOID and -3 take no value. RTDXF0 becomes group 0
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

// ---- Entities ------------------------------------------------------------------------------
// An entity name: ads_name[0] the object's slot, [1] 0; names stay valid while the drawing is
// open, erased or not. A selection-set name: [0] its number, [1] kSelectionSetTag.
// Functions work on the working database (acdbCurDwg).

// [doc open] The entity's list: (-1 . name) (0 . type), its groups as its class files them
// (330 owner, 5 handle, 100 AcDbEntity, 8 layer ...), with acdbEntGetX then -3 and the data of
// the applications named in apps (RTSTR items, wildcards allowed, "*" all). Erased entities
// are read too. Null for a name that names nothing. The caller frees the list.
resbuf* acdbEntGet(const ads_name ent);
resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps);
// [doc open] Changes the entity named by the list's -1 group to the list's groups (order and
// subclass markers do not matter); a layer it does not find is made. Extended data: an
// application's 1001 replaces that application's data (with no groups after it: deletes it);
// applications absent from the list keep theirs. RTNORM; RTERROR for a missing, erased or
// dead name; RTREJ for a change of type or groups the entity refuses (nothing changes).
int acdbEntMod(const resbuf* ent);
// [doc open] Redisplays an entity (the host has no display). RTNORM, RTERROR for a bad name.
int acdbEntUpd(const ads_name ent);
// [doc open] Makes an entity in the current space from its list (no -1 group). Sequences:
// BLOCK ... ENDBLK defines a block (entities in between go into it; after ENDBLK of an
// anonymous "*U" block its new name is the answer of the next acedGetInput), INSERT with
// (66 . 1) ... ATTRIB ... SEQEND and POLYLINE ... VERTEX ... SEQEND make complex entities.
// A layer it does not find is made. RTNORM; RTREJ for a list the host refuses, an entity out
// of sequence (an ATTRIB with no INSERT open) or an unknown block; RTERROR without a drawing.
// No list (null) cancels the block definition or complex entity under way: nothing of it
// reaches the drawing; RTNORM.
int acdbEntMake(const resbuf* ent);
// [doc open] Erases the entity, or brings it back when it is erased. RTNORM; RTERROR for a
// bad name; RTREJ for a sub-entity (VERTEX, ATTRIB, SEQEND: they go with their parent).
int acdbEntDel(const ads_name ent);
// [doc open] The last main entity (of model or paper space, not erased). RTNORM; RTERROR
// when there is none.
int acdbEntLast(ads_name result);
// [doc open] The entity after ent (the first main entity when ent is null or 0): the
// sub-entities of a complex entity follow it, ended by its SEQEND; inside a block
// definition, the block's next entity. Erased entities are passed over. RTERROR at the end.
int acdbEntNext(const ads_name ent, ads_name result);
// [doc open] The object of a hex handle ("2A"), erased or not. RTNORM; RTERROR otherwise.
int acdbHandEnt(const char* handle, ads_name entres);

// ---- Symbol tables ---------------------------------------------------------------------------
// Table names: "LAYER", "LTYPE", "VIEW", "STYLE", "BLOCK", "UCS", "APPID", "DIMSTYLE", "VPORT"
// (case ignored). A record's list: (0 . table) (2 . name) (70 . flags) and its other groups;
// a BLOCK's: 0, 2, 70, (10 . base point) and (-2 . first entity).

// [doc open] The record named sym (case ignored), erased ones passed over; with setnext the
// next acdbTblNext gives the record after it. Null when none. The caller frees the list.
resbuf* acdbTblSearch(const char* tblname, const char* sym, int setnext);
// [doc open] The next record of the table (the first with rewind). Null at the end.
resbuf* acdbTblNext(const char* tblname, int rewind);
// [doc open] Registers an application name. RTNORM; RTREJ when already registered; RTERROR
// for a name that is not valid.
int acdbRegApp(const char* appname);
// [any] RTNORM when the text may name a table record; with pipetest 0 the vertical bar of
// external-reference names is taken. RTERROR otherwise.
int acdbSNValid(const char* tbstr, int pipetest);

// ---- Selection sets --------------------------------------------------------------------------
constexpr std::int64_t kSelectionSetTag = 0x5353;

// [doc open] Selects entities into a new set. str: "X" every main entity of model and paper
// space (no block contents, no attributes); "W"/"C" the window pt1-pt2 of the current space,
// entities inside it (W) or inside or crossing it (C); "WP"/"CP" the same with the polygon of
// the point list pt1 (a resbuf list of RTPOINT/RT3DPOINT); "P" the previous selection; "L"
// the last entity; "_I" the pick-first set; null, ":$" (pt1: two prompts) and ":S" ask the
// user. A leading underscore is allowed. filter: groups 0, 8, 2, 62 ... tested against the
// entity's groups (strings as wildcards without regard to case), -4 "<AND" "AND>" "<OR"
// "OR>" "<XOR" "XOR>" "<NOT" "NOT>" and the relational tests "*", "=", "!=", "/=", "<>",
// "<", "<=", ">", ">=", "&", "&=" (comma-separated per coordinate for points), -3 followed by
// 1001 application names (all must be present). RTNORM and ss (the caller frees it with
// acedSSFree); RTERROR when nothing was selected or for an unknown mode; RTREJ for a bad
// filter; RTCAN when the user cancelled.
int acedSSGet(const char* str, const void* pt1, const void* pt2, const resbuf* filter,
              ads_name ss);
// [any] ename null: sname null makes a new empty set; else ename joins sname (once), or a new
// set of ename alone when sname is null. result names the set. RTNORM; RTERROR for a bad name.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
// [any] RTNORM when ename left the set; RTERROR when it was not in it.
int acedSSDel(const ads_name ename, const ads_name ss);
int acedSSLength(const ads_name ss, std::int32_t* len);
// [any] The entity at index i (from 0). RTERROR past the end or for a bad set.
int acedSSName(const ads_name ss, std::int32_t i, ads_name entres);
// [any] RTNORM when ename is in the set, RTERROR otherwise.
int acedSSMemb(const ads_name ename, const ads_name ss);
// [any] Frees the set; RTERROR for a name that is no set.
int acedSSFree(const ads_name sname);

// ---- Files -----------------------------------------------------------------------------------
// [any] Finds a file on the support path (names matched without regard to case, "\\" and "/"
// both separate folders): RTNORM and its full path in result, which holds bufLen bytes
// (260, the platform's path size, for the short form). RTERROR when it is not found or the
// path does not fit.
constexpr std::size_t kAdsPathSize = 260;
int acedFindFile(const char* fname, char* result, std::size_t bufLen);
int acedFindFile(const char* fname, char* result);

// Frees a result-buffer list when the owning pointer goes.
struct ResbufDeleter {
  void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using ResbufPtr = std::unique_ptr<resbuf, ResbufDeleter>;
