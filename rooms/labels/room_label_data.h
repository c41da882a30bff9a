// The data a room label carries in its extended entity data: the model, the label variables
// 60 to 84 in order (each a text or a real), the leader flag (read as variable 85), whether
// the height was typed, the room point and the insertion point; and the link to the room's
// polyline when it has one.
//
// Labels of older releases hold fewer values: readers take the values in order and stop at
// the first point, so the missing ones are absent and a missing height flag reads as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

inline constexpr int kFirstLabelVariable = 60;
inline constexpr int kLabelVariableCount = 25;  // 60 to 84
inline constexpr int kLeaderVariable = 85;      // the value read after the 25

struct LabelValue {
  int number = 0;
  bool isText = false;
  std::string text;
  double real = 0.0;
};

struct RoomLabelData {
  std::string modelName;  // as stored
  std::vector<LabelValue> values;  // in order, numbered from 60; the 26th is numbered 85
  bool heightFromDefinition = true;
  bool pointsRead = false;  // both points came after the values
  Point3 roomPoint;
  Point3 insertionPoint;

  // The value of that number; null when the label does not hold it.
  const LabelValue* value(int number) const;
};

// The label's polyline: the room measured from it (fromPolyline) or its contour drawn.
struct RoomPolylineLink {
  bool fromPolyline = false;
  std::string handle;
};

// The label's data in an entity data list read with its extended data; nullopt when the list
// has no label group or no model name.
std::optional<RoomLabelData> parseRoomLabel(const resbuf* entityData);
// [working drawing] The entity's label data; nullopt when it is no room label.
std::optional<RoomLabelData> readRoomLabel(const ads_name entity);
// [working drawing] The entity's polyline link; nullopt when it has none.
std::optional<RoomPolylineLink> readRoomPolylineLink(const ads_name entity);

// The label group (and the polyline group after it when a link is given), as the writer
// puts them: 1001, 1000 model, the values as 1000 or 1040, 1040 leader, 1070 height flag,
// 1011 room point, 1011 insertion point. values must hold 60 to 84 in order.
ResbufPtr buildRoomLabelXdata(const std::string& modelName, const std::vector<LabelValue>& values,
                              double leaderFlag, bool heightFromDefinition,
                              const Point3& roomPoint, const Point3& insertionPoint,
                              const RoomPolylineLink* link);

// The number of a value stored at that place (0 first): 60 to 84, then 85.
int labelVariableAt(std::size_t index);

}  // namespace trlv
