// The module-wide tolerances, 0 and the host defaults until a document becomes current.
#include "core/geometry/tolerance.h"

namespace trlv {

double drawingTolerance = 0.0;
AcGeTol drawingGeTol;

}  // namespace trlv
