// The library symbols brought to the symbol scale of the current plot scale.
#include "coverings/model/application_entities.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/scale_table.h"
#include "options/scale/scale_regeneration.h"

namespace trlv {
namespace {

constexpr int kSymbolScaleValue = 5;

}  // namespace

void rescaleSymbols() {
  const double scale = getScaleValue(kSymbolScaleValue);
  for (const HeldEntityName& symbol : entitiesWithApplication(xdata::kLibrarySymbol, false)) {
    ResbufPtr data(acdbEntGet(symbol.ads()));
    if (!data) continue;
    setRealGroup(data.get(), 41, scale);
    setRealGroup(data.get(), 42, scale);
    // A symbol the host refuses to modify keeps its scale; the others go on.
    (void)acdbEntMod(data.get());
  }
}

}  // namespace trlv
