// The inner dimension symbols made again from their own data at the current text height.
#include <string>

#include "coverings/model/application_entities.h"
#include "core/geometry/xdata_names.h"
#include "options/scale/last_entity.h"
#include "options/scale/scale_regeneration.h"
#include "rooms/dimensions/label_symbols.h"

namespace trlv {
namespace {

// What a symbol's data holds after its 1011 point, in this order.
struct SymbolData {
  Point3 point;
  double angle = 0.0;
  double length = 0.0;
  int decimals = 0;
  std::string definitionName;
  double floorElevation = 0.0;
};

// The data from the 1011 point on; false without that point.
bool readSymbolData(const resbuf* app, SymbolData& data) {
  const resbuf* node = app->rbnext;
  while (node != nullptr && node->restype != 1011 && node->restype != 1001) node = node->rbnext;
  if (node == nullptr || node->restype != 1011) return false;
  data.point = {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
  int reals = 0;
  for (node = node->rbnext; node != nullptr && node->restype != 1001; node = node->rbnext) {
    if (node->restype == 1040) {
      double* slots[] = {&data.angle, &data.length, &data.floorElevation};
      if (reals < 3) *slots[reals++] = node->resval.rreal;
    }
    if (node->restype == 1070) data.decimals = node->resval.rint;
    if (node->restype == 1000) data.definitionName = node->resval.rstring;
  }
  return true;
}

void remakeSymbol(const ads_name symbol) {
  const resbuf* app = nullptr;
  ResbufPtr held = applicationData(symbol, xdata::kRoomDimension, app);
  SymbolData data;
  if (app == nullptr || !readSymbolData(app, data)) return;
  acdbEntDel(symbol);
  ads_name before;
  lastEntity(before);
  insertLabelSymbol(data.point, data.angle, data.length, data.decimals, data.definitionName,
                    data.floorElevation);
  // The user's symbol is kept rather than lost when its definition makes none.
  if (!madeSince(before)) acdbEntDel(symbol);
}

}  // namespace

void regenerateInnerDimensions() {
  for (const HeldEntityName& symbol : entitiesWithApplication(xdata::kRoomDimension, false)) {
    remakeSymbol(symbol.ads());
  }
}

}  // namespace trlv
