// The editor's system variables, through the host's variable table.
#include "ed/editor_vars.h"

#include <cstdlib>

#include "docapi.h"
#include "ed/ads_points.h"

namespace trlvhost {
namespace {

// The variable's value; restype RTNONE when the host lacks it.
resbuf fetch(const char* name) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM) value.restype = RTNONE;
  return value;
}

}  // namespace

double editorReal(const char* name) {
  const resbuf v = fetch(name);
  if (v.restype == RTREAL) return v.resval.rreal;
  if (v.restype == RTSHORT) return v.resval.rint;
  if (v.restype == RTSTR) std::free(v.resval.rstring);
  return 0.0;
}

int editorInt(const char* name) {
  const resbuf v = fetch(name);
  if (v.restype == RTSHORT) return v.resval.rint;
  if (v.restype == RTSTR) std::free(v.resval.rstring);
  return 0;
}

AcGePoint3d editorPoint(const char* name) {
  const resbuf v = fetch(name);
  if (v.restype == RT3DPOINT) return {v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]};
  if (v.restype == RTPOINT) return {v.resval.rpoint[0], v.resval.rpoint[1], 0.0};
  if (v.restype == RTSTR) std::free(v.resval.rstring);
  return {};
}

std::string editorString(const char* name) {
  const resbuf v = fetch(name);
  if (v.restype != RTSTR) return {};
  std::string text = v.resval.rstring != nullptr ? v.resval.rstring : "";
  std::free(v.resval.rstring);
  return text;
}

void setEditorInt(const char* name, int value) {
  // The editor's own variables are in the table with these types: the set cannot fail.
  setSysVarInternal(name, value);
}

void setEditorPoint(const char* name, const AcGePoint3d& value) {
  resbuf v{};
  v.restype = RT3DPOINT;
  toAds(value, v.resval.rpoint);
  // As for setEditorInt: a known point variable takes any point.
  setSysVarInternal(name, v);
}

}  // namespace trlvhost
