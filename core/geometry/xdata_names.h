// The application names under which the program attaches extended entity data: "TRLV", a
// release tag, "$_$", the name of the data and (in all but the two parapet names) a closing
// hyphen. Names are compared without regard to case. Each group's layout belongs to the code
// that writes it; "*" reads the data of every application.
#pragma once

#include <array>
#include <string_view>

namespace trlv::xdata {

inline constexpr const char* kStair = "TRLV6$_$MODE_SCALE-";
inline constexpr const char* kVault = "TRLV6$_$VBOTTE_OBJ-";
inline constexpr const char* kScheduleClass = "TRLV6$_$ABGENERICI_OBJ-";
inline constexpr const char* kOpeningInSchedule = "TRLV6$_$ABINFISSI_OBJ-";
inline constexpr const char* kOpeningsTable = "TRLV6$_$ABINFISSI_TAB-";
inline constexpr const char* kOpeningScheduleLabel = "TRLV6$_$ABINFISSI_ETI-";
inline constexpr const char* kOpeningScheduleTotal = "TRLV6$_$ABINFISSI_TOT-";
inline constexpr const char* kDescriptionSections = "TRLV6$_$COMPUTODESC-";
inline constexpr const char* kHandrailRecords = "TRLV5$_$DATICMANOSCALA-";
inline constexpr const char* kHandrailValues = "TRLV5$_$DATICMANO-";
inline constexpr const char* kRoomLabel = "TRLV5$_$ETICHETTEVANI-";
inline constexpr const char* kHatchIslands = "TRLV5$_$ISOLTRATT-";
inline constexpr const char* kWallType = "TRLV5$_$DATITIPOMURO-";
inline constexpr const char* kWallSide = "TRLV5$_$DDMURO-";
inline constexpr const char* kComponentTriples = "TRLV5$_$TERNACOMP-";
inline constexpr const char* kParameters = "TRLV5$_$PARAMETRI-";
inline constexpr const char* kParapet = "TRLV7$_$PARAPETTO";
inline constexpr const char* kParapetPath = "TRLV7$_$PARASEG";
inline constexpr const char* kTypeValues = "TRLV5$_$PARASPEC-";
inline constexpr const char* kPillarOutline = "TRLV5$_$PILASTROSTR-";
inline constexpr const char* kSlabHole = "TRLV5$_$POLIGFALDA-";
inline constexpr const char* kRoomTableRow = "TRLV5$_$RECORDVANI-";
inline constexpr const char* kSeparator = "TRLV6$_$SEPARATORE-";
inline constexpr const char* kLibrarySymbol = "TRLV5$_$SIMBOLI-";
inline constexpr const char* kRoomTableHeader = "TRLV5$_$TABELLEVANI-";
inline constexpr const char* kCutProfiles = "TRLV5$_$TAG3DISTR-";
inline constexpr const char* kRoomTableTotal = "TRLV5$_$TOTABVANI-";
inline constexpr const char* kParametricHatch = "TRLV5$_$TRATTEGGI-";
inline constexpr const char* kAllApplications = "*";
inline constexpr const char* kCovering = "TRLV5$_$VFALDA-";
inline constexpr const char* kRoomDimension = "TRLV6$_$QUOTEINT-";
inline constexpr const char* kRoomPolyline = "TRLV5$_$POLILINE-";
inline constexpr const char* kDeductionPolygon = "TRLV7$_$DETCOMPSCALE-";
inline constexpr const char* kStructurePlanes = "TRLV7$_$INFOSCALEST3D-";
inline constexpr const char* kFrameComponentLabel = "TRLV7$_$INFOETINFISSI-";
inline constexpr const char* kGeneratedView = "TRLVP$_$VISTASEZ-";
inline constexpr const char* kViewDimensionPoints = "TRLVP$_$PUNTIQUOTE-";
inline constexpr const char* kLayerRenames = "TRLV11CAD$_$CAMBIOLAYER-";
inline constexpr const char* kCoveringsAbove = "TRLV11CAD$_$ASSOCFALDESUP-";
inline constexpr const char* kCoveringsBelow = "TRLV11CAD$_$ASSOCFALDEINF-";
inline constexpr const char* kAutomatic3d = "TRLV12CAD$_$TIPOM3DAUTOMATICO-";
inline constexpr const char* kAtticTriangle = "TRLV13CAD$_$TRIANGSOTTOTETTO-";
inline constexpr const char* kRoomDeduction = "TRLV16$_$DETRAIPOLIGONI-";
inline constexpr const char* kRectangleLine = "TRLV13CAD$_$RECTANGLINE-";

// Every name above, in this order, the wildcard included.
inline constexpr std::array<const char*, 44> kApplicationNames = {
    kStair,           kVault,
    kScheduleClass,   kOpeningInSchedule,
    kOpeningsTable,   kOpeningScheduleLabel,
    kOpeningScheduleTotal, kDescriptionSections,
    kHandrailRecords, kHandrailValues,
    kRoomLabel,       kHatchIslands,
    kWallType,        kWallSide,
    kComponentTriples, kParameters,
    kParapet,         kParapetPath,
    kTypeValues,      kPillarOutline,
    kSlabHole,        kRoomTableRow,
    kSeparator,       kLibrarySymbol,
    kRoomTableHeader, kCutProfiles,
    kRoomTableTotal,  kParametricHatch,
    kAllApplications, kCovering,
    kRoomDimension,   kRoomPolyline,
    kDeductionPolygon, kStructurePlanes,
    kFrameComponentLabel, kGeneratedView,
    kViewDimensionPoints, kLayerRenames,
    kCoveringsAbove,  kCoveringsBelow,
    kAutomatic3d,     kAtticTriangle,
    kRoomDeduction,   kRectangleLine,
};

// True when the two application names are the same without regard to case.
bool sameApplication(std::string_view a, std::string_view b);

// [working drawing] Registers the application in the table APPID unless it is there; every
// writer calls it each time before it attaches its group.
void registerApplication(const char* name);

}  // namespace trlv::xdata
