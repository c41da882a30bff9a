// The content of a new drawing.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// The tables with their standard records, model and paper space with their layouts, the
// named objects dictionary with ACAD_GROUP and ACAD_LAYOUT, and the header defaults.
void buildDefaultDrawing(AcDbDatabase& db);

}  // namespace trlvhost
