// The drawing variables the dimensioning commands and their settings dialogs read and write,
// by their index in the drawing variables record.
#pragma once

namespace trlv::dimvar {

inline constexpr int kFloorElevation = 0;       // SQPAV
inline constexpr int kUnitFactor = 5;           // SFTMTCM
inline constexpr int kExtension = 29;           // SQEEXTENS
inline constexpr int kShortestLength = 30;      // SQEMINQUOT
inline constexpr int kSymbolDistance = 72;      // CDISTQUOTE
inline constexpr int kSymbolStyle = 73;         // CQUOTETIPO
inline constexpr int kSymbolDecimals = 74;      // CQUOTEPREC
inline constexpr int kSymbolWholeWalls = 75;    // CQUOTESTILE
inline constexpr int kRoomAngle = 76;           // SQPORIENT
inline constexpr int kRoomOpenings = 77;        // SQPTIPOQ
inline constexpr int kPlanOpenings = 81;        // SQETIPOQ
inline constexpr int kPlanAngle = 82;           // SQEORIENT
inline constexpr int kIntersectionLines = 83;   // SOPZIONE_PUNTI
inline constexpr int kElevationPoint = 96;      // QUOTE_PRIFZERO
inline constexpr int kElevationValue = 97;      // QUOTE_VRIFZERO
inline constexpr int kPlanLayer = 132;          // LAYER_2DQUOTE
inline constexpr int kRoomLayer = 133;          // LAYER_2DQUOTEP
inline constexpr int kIgnoreFunctional = 314;   // SET_TRASCURALFQI
inline constexpr int kPlanStyle = 319;          // SETCURSTILEQE
inline constexpr int kRoomStyle = 320;          // SETCURSTILEQP

// The options of the openings (SQETIPOQ, SQPTIPOQ) and of the angle (SQEORIENT, SQPORIENT).
inline constexpr int kOnlyWalls = 0;
inline constexpr int kMidline = 1;
inline constexpr int kShoulder = 2;
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
inline constexpr int kAligned = 2;

}  // namespace trlv::dimvar
