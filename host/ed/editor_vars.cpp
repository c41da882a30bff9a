// The editor's system variables, kept here until the host's variable store serves them.
#include "ed/editor_vars.h"

#include <strings.h>

#include <map>
#include <variant>

#include "adsapi.h"

namespace trlvhost {
namespace {

using Value = std::variant<int, double, AcGePoint3d, std::string>;

struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};
using Store = std::map<std::string, Value, NoCase>;

// Start values of a new drawing session. PICKBOX is in drawing units in this headless host.
Store startValues() {
  return {
      {"LASTPOINT", AcGePoint3d(0, 0, 0)},
      {"ANGBASE", 0.0},
      {"ANGDIR", 0},
      {"AUNITS", 0},
      {"PICKBOX", 3},
      {"ELEVATION", 0.0},
      {"CMDECHO", 1},
      {"CMDNAMES", std::string()},
      {"ERRNO", 0},
      {"MODEMACRO", std::string()},
      {"LIMCHECK", 0},
      {"LIMMIN", AcGePoint3d(0, 0, 0)},
      {"LIMMAX", AcGePoint3d(420, 297, 0)},
  };
}

Store& store() {
  static Store values = startValues();
  return values;
}

template <class T>
T read(const char* name, T fallback) {
  auto it = store().find(name);
  if (it == store().end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

template <class T>
void write(const char* name, T value) {
  store()[name] = std::move(value);
}

}  // namespace

double editorReal(const char* name) {
  auto it = store().find(name);
  if (it == store().end()) return 0.0;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  return read(name, 0.0);
}
int editorInt(const char* name) { return read(name, 0); }
AcGePoint3d editorPoint(const char* name) { return read(name, AcGePoint3d()); }
std::string editorString(const char* name) { return read(name, std::string()); }
void setEditorInt(const char* name, int value) { write(name, value); }
void setEditorPoint(const char* name, const AcGePoint3d& value) { write(name, value); }
void setEditorString(const char* name, const std::string& value) { write(name, value); }
void resetEditorVars() { store() = startValues(); }

bool editorVarGet(const char* name, resbuf& value) {
  auto it = store().find(name);
  if (it == store().end()) return false;
  value.rbnext = nullptr;
  std::visit(
      [&value](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          value.restype = RTSHORT;
          value.resval.rint = static_cast<short>(v);
        } else if constexpr (std::is_same_v<T, double>) {
          value.restype = RTREAL;
          value.resval.rreal = v;
        } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
          value.restype = RT3DPOINT;
          value.resval.rpoint[0] = v.x;
          value.resval.rpoint[1] = v.y;
          value.resval.rpoint[2] = v.z;
        } else {
          value.restype = RTSTR;
          value.resval.rstring = const_cast<char*>(v.c_str());
        }
      },
      it->second);
  return true;
}

int editorVarSet(const char* name, const resbuf& value) {
  auto it = store().find(name);
  if (it == store().end() || strcasecmp(name, "CMDNAMES") == 0) return RTERROR;
  Value& slot = it->second;
  const bool sameType =
      (std::holds_alternative<int>(slot) && value.restype == RTSHORT) ||
      (std::holds_alternative<double>(slot) && (value.restype == RTREAL || value.restype == RTANG)) ||
      (std::holds_alternative<AcGePoint3d>(slot) && (value.restype == RT3DPOINT || value.restype == RTPOINT)) ||
      (std::holds_alternative<std::string>(slot) && value.restype == RTSTR);
  if (!sameType) return RTERROR;
  switch (value.restype) {
    case RTSHORT: slot = static_cast<int>(value.resval.rint); break;
    case RTREAL:
    case RTANG: slot = value.resval.rreal; break;
    case RTPOINT: slot = AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], 0.0); break;
    case RT3DPOINT:
      slot = AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
      break;
    default: slot = std::string(value.resval.rstring ? value.resval.rstring : ""); break;
  }
  return RTNORM;
}

}  // namespace trlvhost
