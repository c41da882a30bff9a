// The member lists of containers (a block's entities, a table's records) in DWG data. These
// lists only grow: members are appended and never taken out (an erased member stays listed).
// So an undo snapshot keeps a list's length and last member instead of every id, and taking a
// step back cuts the list to that length: the snapshot costs the same for a block of ten
// entities as for one of a hundred thousand.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// The list: its ids, or under the undo filer its length and last member.
Acad::ErrorStatus writeMemberIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids);
// Reads what writeMemberIds wrote into ids. Under the undo filer the list is cut back to the
// length kept; eFilerError, with ids unchanged, when the list no longer starts as it did.
Acad::ErrorStatus readMemberIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids);

}  // namespace trlvhost
