// The check of a layer-name field of the profile dialogs.
#include "coverings/layer_name_field.h"

#include "adsapi.h"
#include "core/geometry/resource_strings.h"
#include "uiapi.h"

namespace trlv {

namespace {

constexpr UINT kLayerInvalidString = 1202;  // "Layer name is not valid"

}  // namespace

void validateLayerField(CDataExchange* dx, int id, const CString& text) {
  if (!dx->m_bSaveAndValidate || acdbSNValid(text.c_str(), 0) == RTNORM) return;
  dx->PrepareEditCtrl(id);
  (void)resMessageBox(kLayerInvalidString, MB_OK, 0);  // OK is the only answer
  dx->Fail();
}

}  // namespace trlv
