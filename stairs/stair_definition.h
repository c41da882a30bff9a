// A stair defined in plan by LINEs and ARCs: two sides of colour 1 starting at the ends of
// the first tread, and riser lines crossing both sides; turned into the stair model and,
// through the options, into a stair.
#pragma once

#include "adsapi.h"
#include "stairs/stair_model.h"

namespace trlv {

// [working drawing] Fills the model's treads and sides from the selection and the first
// tread; the selection loses the entities it used. False after printing why.
bool ParseStairDefinition(CSCALA& model, const ads_name selection, const ads_name firstTread);
// [in a command] The whole creation: parse, options with landing picking, and on OK the
// definition erased and the stair generated.
void BuildStairFromSelection(const ads_name selection, const ads_name firstTread);

}  // namespace trlv
