// The messages and words of the block library, in the module's string table, and the texts
// its dialog shows for a slot.
#pragma once

#include <string>

#include "core/records/setup_variable_table.h"
#include "uiapi.h"
#include "utilities/catalogue/catalogue_file.h"

namespace trlv {

inline constexpr UINT kGroupNameEmptyString = 1200;
inline constexpr UINT kGroupNameUsedString = 1201;
inline constexpr UINT kLayerInvalidString = 1202;
inline constexpr UINT kScaleNotPositiveString = 1203;
inline constexpr UINT kBlockNameInvalidString = 1204;
inline constexpr UINT kReplaceBlockString = 1205;
inline constexpr UINT kFolderMissingString = 1206;
inline constexpr UINT kFileMissingString = 1207;
inline constexpr UINT kFreeString = 1208;
inline constexpr UINT kOrthogonalString = 1209;
inline constexpr UINT kRealString = 1210;
inline constexpr UINT kSymbolString = 1211;
inline constexpr UINT kDescriptionInvalidString = 1212;
inline constexpr UINT kGroupNameInvalidString = 1213;

inline constexpr int kUnitFactorVariable = 5;      // SFTMTCM
inline constexpr int kSymbolScaleValue = 5;        // of the current plot scale

// [main thread] "Free", "Orthogonal" or the angle text itself.
std::string rotationWord(const std::string& rotation);
// [main thread] "Scale factor:" and "Free", "Real" or "Simbol", or with numbers the whole
// label "Scale factor: (X, Y, Z)" with two decimals.
std::string scaleLabel(const CatalogueSlot& slot);

}  // namespace trlv
