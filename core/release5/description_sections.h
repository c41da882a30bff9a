// The description sections of a release-5 drawing, kept as extended data
// "TRLV6$_$COMPUTODESC-" on a reference to an empty anonymous block on layer 0: the sections
// 3, 2, 1 and 0, each a 1070 with its number followed by its lines as 1000 texts, last line
// first.
#pragma once

#include "core/release5/settings_sections.h"

namespace trlv::release5 {

// [working drawing] Makes the block and its reference; false when the host refused one of
// them (nothing of the descriptions is then kept).
bool writeDescriptionSections(const std::array<TextList, kDescriptionSectionCount>& sections);

}  // namespace trlv::release5
