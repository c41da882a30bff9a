// The selection sets behind ads_name set names: their members, the previous selection, and
// the count of sets still open (tests check that commands free theirs). Each set and each
// previous selection belongs to a drawing and ends with it.
#pragma once

#include <cstdint>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// A new set of ids (duplicates dropped) named into name; it belongs to the drawing of its
// members (the current drawing when it has none).
void newSelectionSet(const AcDbObjectIdArray& ids, std::int64_t* name);
// The members of a set; null for a name that is no open set.
const AcDbObjectIdArray* selectionSetMembers(const std::int64_t* name);
// How many sets are open.
int openSelectionSetCount();
// Frees every set (a fresh host for the next test).
void freeAllSelectionSets();

// What the last acedSSGet in the current drawing selected ("P").
const AcDbObjectIdArray& previousSelection();
void setPreviousSelection(const AcDbObjectIdArray& ids);

}  // namespace trlvhost
