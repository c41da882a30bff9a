// c:ddlcolor: the layer catalogue opened in its dialog; nothing is shown when the catalogue
// cannot be read, so that an empty one is never saved over the file.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "options/catalogue/layer_catalogue_dialog.h"

namespace trlv {

void lispLayerCatalogue() {
  ModuleResourceScope resources;
  PXR_LAYERC catalogue;
  if (!catalogue.load(kLayerCatalogueFile) || catalogue.rows().empty()) return;
  CDlgLayerc dialog;
  dialog.setCatalogue(catalogue);
  dialog.DoModal();
}

}  // namespace trlv
