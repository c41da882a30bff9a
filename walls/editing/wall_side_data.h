// What a wall side carries: the wall type of the side ("TRLV5$_$DATITIPOMURO-": the type's
// description and an optional external-side flag), the membership of a rectangle wall
// ("TRLV13CAD$_$RECTANGLINE-": the rectangle's number), and the 3D layer of a wall layer.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/string_arrays.h"

namespace trlv {

inline constexpr const char* kGenericWallType = "Generic wall";
inline constexpr const char* kDefault3dWallLayer = "3DWALLS";

struct WallSideType {
  std::string description = kGenericWallType;
  bool external = false;
};

// [working drawing] The wall type of the side: "Generic wall" and not external when the
// entity has no group, not external when the group holds no flag.
WallSideType readWallSideType(const ads_name entity);

// [working drawing] The extended data a drawing command writes on a new side: the wall type
// group (the description only), then the rectangle group when a rectangle number is given.
// Both applications are registered first. Caller owns the list.
resbuf* wallSideXData(const std::string& description, const double* rectangleNumber = nullptr);

// The 3D layer of entry index of the wall layer list: "3D" and the entry without a leading
// "2D" (either case); "3DWALLS" for an index outside the list.
std::string wallLayerName3D(const StringArray& wallLayers, int index);

}  // namespace trlv
