// Changes to the entities of a selection through their data lists, read with the extended
// data of every application so that nothing is lost when they are written back.
#pragma once

#include <functional>

#include "adsapi.h"
#include "utilities/common/selection_set.h"

namespace trlv {

// [in a command] Lets the user select (the host's prompt); false on cancel, error or nothing
// selected.
bool selectObjects(SelectionSet& set);

// [working drawing] For every entity of the set: change(list) edits its data; when it answers
// true the list is written back with acdbEntMod.
void changeEach(const SelectionSet& set, const std::function<bool(resbuf* data)>& change);

// [working drawing] The entity's data with every application's extended data; the caller
// owns it.
ResbufPtr entityDataWithXData(const ads_name entity);

}  // namespace trlv
