// The unique code as the schedule entry of an object stores it.
#include "objects/records/unique_code.h"

#include <strings.h>

#include "core/geometry/entity_access.h"
#include "core/geometry/xdata_names.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Definition, class, set and supplier come before the code in the schedule entry.
constexpr int kTextsBeforeCode = 4;

bool carriesCode(const ads_name entity, const std::string& code) {
  XdataReader reader(entity, xdata::kScheduleClass);
  std::string text;
  for (int i = 0; i < kTextsBeforeCode; ++i) {
    if (!reader.text(text)) return false;
  }
  return reader.text(text) && strcasecmp(text.c_str(), code.c_str()) == 0;
}

}  // namespace

bool checkUniqueCode(const std::string& code) {
  ResbufPtr filter(acutBuildList(-3, 1001, xdata::kScheduleClass, 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return false;
  bool found = false;
  std::int32_t length = 0;
  acedSSLength(set, &length);
  for (std::int32_t i = 0; i < length && !found; ++i) {
    ads_name entity;
    if (acedSSName(set, i, entity) != RTNORM || !carriesCode(entity, code)) continue;
    highlightEntity(entity, false);
    found = true;
  }
  acedSSFree(set);
  return found;
}

}  // namespace trlv
