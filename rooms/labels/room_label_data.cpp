// Reading and writing a room label's extended entity data.
#include "rooms/labels/room_label_data.h"

#include "core/geometry/xdata_names.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr int kPointCode = 1011;

// Appends node after last and answers it.
resbuf* append(resbuf* last, resbuf* node) {
  last->rbnext = node;
  return node;
}

}  // namespace

// Index 0 gives 60, 24 gives 84, and 25 or more gives 85.
int labelVariableAt(std::size_t index) {
  return index < static_cast<std::size_t>(kLabelVariableCount)
             ? kFirstLabelVariable + static_cast<int>(index)
             : kLeaderVariable;
}

const LabelValue* RoomLabelData::value(int number) const {
  for (const LabelValue& v : values) {
    if (v.number == number) return &v;
  }
  return nullptr;
}

std::optional<RoomLabelData> parseRoomLabel(const resbuf* entityData) {
  XdataReader reader(entityData, xdata::kRoomLabel);
  RoomLabelData label;
  if (!reader.found() || !reader.text(label.modelName)) return std::nullopt;
  // The bound is inclusive to take a 26th value, the leader flag. An item that is neither text nor
  // real ends the values, which is how a shorter label stops early with what it has.
  for (std::size_t index = 0; index <= static_cast<std::size_t>(kLabelVariableCount); ++index) {
    LabelValue value;
    value.number = labelVariableAt(index);
    if (reader.text(value.text)) {
      value.isText = true;
    } else if (!reader.real(value.real)) {
      break;
    }
    label.values.push_back(value);
  }
  int typed = 1;
  if (reader.integer(typed)) label.heightFromDefinition = typed > 0;
  // Anything a later release put before the points is passed over.
  while (reader.peek() != nullptr && reader.peek()->restype != kPointCode &&
         reader.peek()->restype != 1001) {
    // Taking the item by its own code moves the reader on; the 1001 test stops the loop at the
    // next application's group, so that group's points are not taken for this label's.
    reader.take(reader.peek()->restype);
  }
  // Without the room point the second read is not tried; the label is still returned, with
  // pointsRead false.
  label.pointsRead =
      reader.point(kPointCode, label.roomPoint) && reader.point(kPointCode, label.insertionPoint);
  return label;
}

std::optional<RoomLabelData> readRoomLabel(const ads_name entity) {
  ResbufPtr data = readAllData(entity);
  return data ? parseRoomLabel(data.get()) : std::nullopt;
}

std::optional<RoomPolylineLink> readRoomPolylineLink(const ads_name entity) {
  XdataReader reader(entity, xdata::kRoomPolyline);
  int mode = 0;
  if (!reader.found() || !reader.integer(mode)) return std::nullopt;
  const resbuf* handle = reader.take(1005);
  if (handle == nullptr) return std::nullopt;
  // The handle is copied into the link's own string, so the result does not depend on the reader's
  // list.
  return RoomPolylineLink{mode > 0, handle->resval.rstring};
}

ResbufPtr buildRoomLabelXdata(const std::string& modelName, const std::vector<LabelValue>& values,
                              double leaderFlag, bool heightFromDefinition,
                              const Point3& roomPoint, const Point3& insertionPoint,
                              const RoomPolylineLink* link) {
  // last starts at the model name, the second node, so the values follow it.
  ResbufPtr head(acutBuildList(1001, xdata::kRoomLabel, 1000, modelName.c_str(), 0));
  resbuf* last = head->rbnext;
  for (const LabelValue& v : values) {
    last = append(last, v.isText ? acutBuildList(1000, v.text.c_str(), 0)
                                 : acutBuildList(1040, v.real, 0));
  }
  // append answers the first of these four nodes, so the loop below walks on to the insertion
  // point before a polyline group is linked; linking straight after last would cut off the other
  // three.
  last = append(last, acutBuildList(1040, leaderFlag, 1070, heightFromDefinition ? 1 : 0,
                                    kPointCode, &roomPoint.x, kPointCode, &insertionPoint.x, 0));
  while (last->rbnext != nullptr) last = last->rbnext;
  if (link != nullptr) {
    append(last, acutBuildList(1001, xdata::kRoomPolyline, 1070, link->fromPolyline ? 1 : 0,
                               1005, link->handle.c_str(), 0));
  }
  return head;
}

}  // namespace trlv
