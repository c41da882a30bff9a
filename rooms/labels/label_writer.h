// Writing a room label: the generated label block gets its leader when the drawing asks for
// one, and is inserted with its attributes and the label's data.
#pragma once

#include <array>
#include <string>

#include "core/geometry/point3.h"
#include "objects/object_context.h"
#include "rooms/labels/room_label_data.h"

namespace trlv {

// What the calculator holds of the label besides the generated parameters.
struct LabelWriting {
  std::string modelName;
  int leaderFlag = 0;
  bool heightFromDefinition = true;
  Point3 roomPoint;
  std::string roomDataLayer;
  std::array<double, 3> labelScale{1.0, 1.0, 1.0};
  const RoomPolylineLink* polyline = nullptr;  // null: the label has no polyline
};

// [in a command] The label of the generated block (its insertion point and the room point at
// the context's elevation): true when it was inserted. False, with nothing inserted, when a
// parameter 60 to 84 is missing ("\nInternal error due to values indexed from 60 to 79") or
// the leader could not be added to the block.
bool writeRoomLabel(ObjectContext& generated, const LabelWriting& label);

// The room point in the coordinates of a block inserted at the point with the rotation and
// the x and y scales: where the leader starts inside the label.
Point3 roomPointInBlock(const Point3& roomPoint, const Point3& insertion, double rotation,
                        double xScale, double yScale);

}  // namespace trlv
