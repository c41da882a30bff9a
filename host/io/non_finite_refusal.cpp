// Refusals of numbers that are not finite, named as DXF groups.
#include "io/non_finite_refusal.h"

#include <optional>

#include "db/header_vars.h"
#include "db/resbuf_dxf_filer.h"

namespace trlvhost {
namespace {

constexpr const char* kWhat = "cannot write a number that is not finite";

IoResult refusal(std::optional<int> group, const std::string& context) {
  std::string where = group ? " in group " + std::to_string(*group) + " of " : " in ";
  return IoResult::failure(Acad::eInvalidInput, kWhat + where + context);
}

}  // namespace

IoResult nonFiniteInObject(const AcDbObject& obj) {
  // The object is written out again as a list of DXF groups, so that the offending number can be
  // named by its group code.
  ResbufDxfWriter groups(obj.database(), AcDb::kFileFiler);
  obj.dxfOut(&groups);
  return refusal(firstNonFiniteGroup(groups.list()),
                 "object " + obj.objectId().handle().toString() + " (" + obj.isA()->name() + ")");
}

IoResult nonFiniteInHeaderVar(const std::string& name, int component) {
  const HeaderVarDef* def = findHeaderVar(name.c_str());
  std::optional<int> group;
  // A point's Y and Z groups lie 10 and 20 above its X group: group code 10 with component 2 gives
  // 30. A variable without a definition is refused without a group.
  if (def != nullptr) group = def->groupCode + 10 * component;
  return refusal(group, "header variable $" + name);
}

}  // namespace trlvhost
