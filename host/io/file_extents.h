// The drawing extents a file states. They stand for the extents of the file's entities, so that
// a drawing reads back with the extents it was saved with (empty ones too).
#pragma once

#include "db/database_store.h"

namespace trlvhost {

struct FileExtents {
  AcGePoint3d min;
  AcGePoint3d max;
  int found = 0;  // of the two corners

  // A minimum above the maximum is the empty extents of a drawing without entities.
  void applyTo(AcDbDatabase& db) const {
    if (found != 2) return;
    bool empty = min.x > max.x || min.y > max.y || min.z > max.z;
    db.store().extents = empty ? AcDbExtents() : AcDbExtents(min, max);
    db.store().extentsDeferred = false;  // nothing left to measure
  }
};

}  // namespace trlvhost
