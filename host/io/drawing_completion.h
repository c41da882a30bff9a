// What a drawing read from a file must hold and older files may lack: the nine tables, their
// standard records, model and paper space with their layouts, the named objects dictionary
// with ACAD_GROUP and ACAD_LAYOUT, the layers entities name, and the header defaults.
#pragma once

#include "io/io_result.h"

namespace trlvhost {

// [no object of db open] Adds what is missing; what the file gave stays as it is. References
// to objects the file named but did not hold (types the host skipped) are taken out of the
// dictionaries. Header defaults are set for every variable; the file's values come after.
IoResult completeDrawing(AcDbDatabase& db);

}  // namespace trlvhost
