// Reading the TRLV5$_$PARAMETRI- data and the insertion of a parametric object.
#include "views/vrml/object_parameters.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Unpacks a parametric object's extended data into a definition name and a list of number and
// value pairs, and adds the placement from the entity's own groups. The lookups then work on that
// list alone, which keeps duplicates and data order, so callers can count a number or take its
// first value.
constexpr int kFixedItems = 8;  // the items before the user pairs

}  // namespace

bool readObjectParameters(const ads_name entity, ObjectParameters& parameters) {
  ResbufPtr data = getAppXData(entity, xdata::kParameters);
  if (!data) return false;
  const resbuf* app = findXDataApp(data.get(), xdata::kParameters);
  if (app == nullptr) return false;
  // Cleared only once the data is found: a false return leaves the caller's object as it was, a
  // true one holds nothing from an earlier read.
  parameters = ObjectParameters{};
  const resbuf* item = app->rbnext;
  if (item != nullptr && item->restype == 1000) parameters.definition = item->resval.rstring;
  // The definition name is itself the first of the skipped items. Data that ends early leaves item
  // null and the values empty.
  for (int i = 0; i < kFixedItems && item != nullptr; ++i) item = item->rbnext;
  for (; item != nullptr && item->restype != 1001 && item->rbnext != nullptr;
       item = item->rbnext->rbnext) {
    const resbuf* value = item->rbnext;
    if (item->restype != 1070) continue;
    // A value that is not a real is stored as 0 rather than dropped, so it still counts and still
    // hides the fallback.
    parameters.values.emplace_back(item->resval.rint,
                                   value->restype == 1040 ? value->resval.rreal : 0.0);
  }
  if (const resbuf* insertion = findGroup(data.get(), 10)) {
    parameters.insertion = {insertion->resval.rpoint[0], insertion->resval.rpoint[1],
                            insertion->resval.rpoint[2]};
  }
  if (const resbuf* rotation = findGroup(data.get(), 50)) {
    parameters.rotation = rotation->resval.rreal;
  }
  return true;
}

int parameterCount(const ObjectParameters& parameters, int number) {
  int count = 0;
  for (const auto& pair : parameters.values) count += pair.first == number ? 1 : 0;
  return count;
}

double parameterOr(const ObjectParameters& parameters, int number, double fallback) {
  for (const auto& pair : parameters.values) {
    if (pair.first == number) return pair.second;
  }
  return fallback;
}

}  // namespace trlv
