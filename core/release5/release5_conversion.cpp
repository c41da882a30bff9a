// The release-5 conversion: not built yet, so every drawing is left as it is.
#include "core/release5/release5_conversion.h"

namespace trlv {

void convertRelease5Drawing() {}

}  // namespace trlv
