// Mirrored text kept readable (MIRRTEXT 0): a mirrored copy of a text reads backwards or upside
// down; turned back, it reads as its source did, in the box the mirror gave it.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// [text open for write] Turns a text (TEXT, ATTDEF, ATTRIB) that a mirror across the plane
// of normal mirrorNormal made: it keeps its source's reading and flags, and takes the
// mirrored place of its source's box (the host's box: a character as wide as it is high).
void keepMirroredTextReadable(AcDbText& text, const AcGeVector3d& mirrorNormal);

// [copies closed] Each mirrored copy that is a text, and each attribute of a mirrored block
// reference, kept readable; copies that cannot be opened are left as the mirror made them.
void keepMirroredTextsReadable(const AcDbObjectIdArray& copies, const AcGeVector3d& mirrorNormal);

}  // namespace trlvhost
