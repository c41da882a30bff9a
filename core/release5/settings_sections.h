// The sections of a release-5 settings list after its fixed items: plot scale records, floor
// lines, layer group patterns and description lines, each introduced by a marker text.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/records/scale_table.h"
#include "core/records/text_list_filing.h"
#include "core/release5/settings_list.h"

namespace trlv::release5 {

struct FloorLine {
  double elevation;
  double height;
};

inline constexpr int kDescriptionSectionCount = 4;

// What the sections hold, in the order read.
struct SettingsSections {
  std::vector<PX_FSCALA> scales;
  std::vector<FloorLine> floors;
  TextList generatedGroups;
  TextList otherGroups;  // the patterns not to generate
  std::array<TextList, kDescriptionSectionCount> descriptions;

  bool hasDescriptions() const;
};

// The values from the fixed items that the scale records take.
struct ScaleInputs {
  double unitFactor = 1.0;
  std::optional<double> centrelineLength;  // values 2 and 3; none keeps the defaults
};

// Reads the sections from the first item after the fixed ones. Items that are not texts and
// texts that are no marker are passed over; a section cut short by the end of the list ends
// the scan with what it read; a scale record with an item that is not a real is dropped.
SettingsSections scanSettingsSections(const SettingsList& items, const ScaleInputs& scale);

}  // namespace trlv::release5
