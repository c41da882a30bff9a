// Refusals of numbers that are not finite, named as DXF groups.
#include "io/non_finite_refusal.h"

#include <cmath>
#include <optional>

#include "db/header_vars.h"
#include "db/resbuf_dxf_filer.h"

namespace trlvhost {
namespace {

constexpr const char* kWhat = "cannot write a number that is not finite";

// The DXF group of the first number that is not finite (a point's y and z one and two tens
// above its code, as DXF files carry them).
std::optional<int> firstNonFiniteGroup(const resbuf* list) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    switch (acdbGroupCodeToType(rb->restype)) {
      case RTREAL:
        if (!std::isfinite(rb->resval.rreal)) return rb->restype;
        break;
      case RT3DPOINT:
        for (int i = 0; i < 3; ++i) {
          if (!std::isfinite(rb->resval.rpoint[i])) return rb->restype + 10 * i;
        }
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

IoResult refusal(std::optional<int> group, const std::string& context) {
  std::string where = group ? " in group " + std::to_string(*group) + " of " : " in ";
  return IoResult::failure(Acad::eInvalidInput, kWhat + where + context);
}

}  // namespace

IoResult nonFiniteInObject(const AcDbObject& obj) {
  ResbufDxfWriter groups(obj.database(), AcDb::kFileFiler);
  obj.dxfOut(&groups);
  return refusal(firstNonFiniteGroup(groups.list()),
                 "object " + obj.objectId().handle().toString() + " (" + obj.isA()->name() + ")");
}

IoResult nonFiniteInHeaderVar(const std::string& name, int component) {
  const HeaderVarDef* def = findHeaderVar(name.c_str());
  std::optional<int> group;
  if (def != nullptr) group = def->groupCode + 10 * component;
  return refusal(group, "header variable $" + name);
}

}  // namespace trlvhost
