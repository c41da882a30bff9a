// The table of system variables: a row per variable with its type, scope, read-only flag,
// the platform's default and its range.
#include <strings.h>

#include "ed/sysvars.h"

namespace trlvhost {
namespace {

using S = SysVarScope;
// RO and RW are passed as the ro argument of the four builders below, so each row states in a word
// whether its flag is true or false.
constexpr bool RO = true;
constexpr bool RW = false;
constexpr std::array<double, 3> kNoPoint{0, 0, 0};
constexpr std::array<double, 3> kUp{0, 0, 1};
constexpr double kNoExtents = 1e20;  // the extents of an empty drawing: min above max
// The lower limit a real row gets when its builder is given none. It lies so far down that
// ordinary negative values, such as an ELEVATION of -500, stay above it.
constexpr double kAnyReal = -1e300;
// Integer rows have the type RTSHORT, so a row without a tighter top limit ends at the largest
// signed 16-bit value.
constexpr int kShortMax = 32767;

// The default goes into the same double field that real rows use, and a double holds an int
// exactly. The rule stays None except for TILEMODE and CVPORT, which name their own.
constexpr SysVarRow integer(const char* name, S scope, bool ro, int value, int lo, int hi,
                            SysVarRule rule = SysVarRule::None) {
  return {name, RTSHORT, scope, ro, static_cast<double>(value), "", kNoPoint, lo, hi, 0.0, rule};
}
// Real rows carry a lower limit but no upper one. The two integer limits are zeros that merely
// fill their places, so a range check has to look at the type first.
constexpr SysVarRow real(const char* name, S scope, bool ro, double value, double lo = kAnyReal) {
  return {name, RTREAL, scope, ro, value, "", kNoPoint, 0, 0, lo, SysVarRule::None};
}
constexpr SysVarRow text(const char* name, S scope, bool ro, const char* value) {
  return {name, RTSTR, scope, ro, 0.0, value, kNoPoint, 0, 0, 0.0, SysVarRule::None};
}
// The type is an argument because points come in two kinds: LIMMIN is an RTPOINT, VIEWDIR an
// RT3DPOINT. Both store three coordinates, so LIMMAX is written {420, 297, 0}.
constexpr SysVarRow point(const char* name, short type, S scope, bool ro,
                          std::array<double, 3> value) {
  return {name, type, scope, ro, 0.0, "", value, 0, 0, 0.0, SysVarRule::None};
}

// Names must be unique, since the lookup stops at the first match and a second row of the same
// name would never be reached.
const SysVarRow kRows[] = {
    integer("CMDECHO", S::Session, RW, 1, 0, 1),
    integer("FILEDIA", S::Session, RW, 1, 0, 1),
    integer("REGENMODE", S::Drawing, RW, 1, 0, 1),
    integer("OSMODE", S::Session, RW, 4133, 0, 16383 + 16384),
    integer("ORTHOMODE", S::Drawing, RW, 0, 0, 1),
    real("ELEVATION", S::Drawing, RW, 0.0),
    integer("COORDS", S::Session, RW, 1, 0, 3),
    integer("UCSORTHO", S::Session, RW, 1, 0, 1),
    text("MODEMACRO", S::Session, RW, ""),
    text("VERSION", S::Session, RO, "2014 (Tralvo host)"),
    text("ACADVER", S::Session, RO, "19.1s (Tralvo host)"),
    integer("TILEMODE", S::Drawing, RW, 1, 0, 1, SysVarRule::TileMode),
    integer("CVPORT", S::Drawing, RW, 2, 1, kShortMax, SysVarRule::Cvport),
    point("VIEWDIR", RT3DPOINT, S::Drawing, RO, kUp),
    point("VIEWCTR", RT3DPOINT, S::Drawing, RO, kNoPoint),
    real("VIEWSIZE", S::Drawing, RO, 9.0),
    point("TARGET", RT3DPOINT, S::Drawing, RO, kNoPoint),
    real("LENSLENGTH", S::Drawing, RO, 50.0),
    integer("VIEWMODE", S::Drawing, RO, 0, 0, kShortMax),
    integer("ERRNO", S::Session, RW, 0, 0, kShortMax),
    text("CMDNAMES", S::Drawing, RO, ""),
    text("CLAYER", S::Drawing, RW, "0"),
    point("LASTPOINT", RT3DPOINT, S::Drawing, RW, kNoPoint),
    real("ANGBASE", S::Drawing, RW, 0.0),
    integer("ANGDIR", S::Drawing, RW, 0, 0, 1),
    integer("LUNITS", S::Drawing, RW, 2, 1, 5),
    integer("LUPREC", S::Drawing, RW, 4, 0, 8),
    integer("AUNITS", S::Drawing, RW, 0, 0, 4),
    integer("AUPREC", S::Drawing, RW, 0, 0, 8),
    integer("DIMZIN", S::Drawing, RW, 0, 0, 15),
    real("DIMSCALE", S::Drawing, RW, 1.0, 0.0),
    text("DIMSTYLE", S::Drawing, RO, "STANDARD"),
    real("DIMTXT", S::Drawing, RW, 0.18, 0.0),
    integer("DIMDEC", S::Drawing, RW, 4, 0, 8),
    real("DIMLFAC", S::Drawing, RW, 1.0),
    integer("PICKADD", S::Session, RW, 2, 0, 2),
    integer("PICKBOX", S::Session, RW, 3, 0, 50),
    integer("ATTDIA", S::Session, RW, 0, 0, 1),
    integer("ATTREQ", S::Session, RW, 1, 0, 1),
    integer("EXPERT", S::Session, RW, 0, 0, 5),
    integer("MIRRTEXT", S::Drawing, RW, 0, 0, 1),
    real("SNAPANG", S::Drawing, RW, 0.0),
    integer("SNAPMODE", S::Drawing, RW, 0, 0, 1),
    point("SNAPBASE", RTPOINT, S::Drawing, RW, kNoPoint),
    text("DWGNAME", S::Drawing, RO, "Drawing1.dwg"),
    text("DWGPREFIX", S::Drawing, RO, ""),
    point("EXTMIN", RT3DPOINT, S::Drawing, RO, {kNoExtents, kNoExtents, kNoExtents}),
    point("EXTMAX", RT3DPOINT, S::Drawing, RO, {-kNoExtents, -kNoExtents, -kNoExtents}),
    integer("LIMCHECK", S::Drawing, RW, 0, 0, 1),
    point("LIMMIN", RTPOINT, S::Drawing, RW, kNoPoint),
    point("LIMMAX", RTPOINT, S::Drawing, RW, {420, 297, 0}),
};

}  // namespace

// Scans the table ignoring case, so "cmdecho" finds CMDECHO. A null name and an unknown one both
// give null. The result points into the static table and must not be freed.
const SysVarRow* findSysVarRow(const char* name) {
  if (name == nullptr) return nullptr;
  for (const SysVarRow& row : kRows) {
    if (strcasecmp(row.name, name) == 0) return &row;
  }
  return nullptr;
}

// Copies all three value fields whatever the row's type, and the caller picks one by that type.
// For LUNITS the number is 2.0, while the text is empty and the point is all zeros.
SysVarValue defaultValue(const SysVarRow& row) {
  SysVarValue v;
  v.number = row.number;
  v.text = row.text;
  v.point = row.point;
  return v;
}

}  // namespace trlvhost
