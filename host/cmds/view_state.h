// The view of the current viewport: the "*ACTIVE" viewport record in model space, the
// viewport entity CVPORT names in a layout. The view commands read and write it here, and the
// view system variables (VIEWCTR, VIEWSIZE, VIEWDIR, TARGET) follow it.
#pragma once

#include "dbapi.h"

namespace trlvhost {

struct ViewState {
  AcGePoint2d center;
  double height = 0.0;
  double width = 0.0;  // the viewport's own width over height keeps its proportion
  AcGeVector3d direction{0, 0, 1};
  AcGePoint3d target;
};

bool readCurrentView(AcDbDatabase* db, ViewState& view);
bool writeCurrentView(AcDbDatabase* db, const ViewState& view);

// The viewport entities of paper space (the sheet's own, number 1, excepted).
AcDbObjectIdArray layoutViewports(AcDbDatabase* db);
// The viewport entity of that number; null when none.
AcDbObjectId viewportNumbered(AcDbDatabase* db, int number);

// "** Command not allowed in Model Tab **" and false while TILEMODE is 1.
bool requireLayout();

}  // namespace trlvhost
