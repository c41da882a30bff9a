// The drawing variables of the structural grid, by index.
#pragma once

namespace trlv::meshvar {

inline constexpr int kFloorElevation = 0;      // SQPAV
inline constexpr int kColumnSpacing = 236;     // SETMAGLIA_IOMAGLIA
inline constexpr int kRowSpacing = 237;        // SETMAGLIA_IVMAGLIA
inline constexpr int kColumns = 238;           // SETMAGLIA_NCMAGLIA
inline constexpr int kRows = 239;              // SETMAGLIA_NRMAGLIA
inline constexpr int kOverhang = 240;          // SETMAGLIA_SPMAGLIA
inline constexpr int kColour = 245;            // SETMAGLIA_MAGLIACOL
inline constexpr int kColumnPrefix = 246;      // SETMAGLIA_ETIPREFORI
inline constexpr int kRowPrefix = 247;         // SETMAGLIA_ETIPREFVER
inline constexpr int kTextStyle = 248;         // SETMAGLIA_ETISTILE
inline constexpr int kFirstColumnTag = 249;    // SETMAGLIA_ETIINDORI, a character code
inline constexpr int kFirstRowTag = 250;       // SETMAGLIA_ETIINDVER, a character code
inline constexpr int kTextHeight = 251;        // SETMAGLIA_ETIALTTXT
inline constexpr int kTagsLeft = 252;          // SETMAGLIA_ETIMSIN
inline constexpr int kTagsRight = 253;         // SETMAGLIA_ETIMDES
inline constexpr int kTagsTop = 254;           // SETMAGLIA_ETIMSOP
inline constexpr int kTagsBottom = 255;        // SETMAGLIA_ETIMSOT

}  // namespace trlv::meshvar
