// A room label written from the calculator, and made again from its stored values.
#include "core/geometry/resbuf_helpers.h"
#include "edapi.h"
#include "objects/parameters/stored_parameters.h"
#include "rooms/labels/label_writer.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

constexpr int kHighlightParameter = 46;

}  // namespace

bool CCALCVANI::writeLabel() {
  LabelWriting writing;
  writing.modelName = modelName;
  writing.leaderFlag = leaderFlag;
  writing.heightFromDefinition = heightFromDefinition;
  writing.roomPoint = context->basePoint;
  writing.roomDataLayer = roomDataLayer;
  writing.labelScale = labelScale;
  const RoomPolylineLink link{polylineMode, polylineHandle};
  if (!polylineHandle.empty()) writing.polyline = &link;
  return writeRoomLabel(*context, writing);
}

RoomObjectRequest CCALCVANI::oldLabelPlace(const ads_name label, const RoomLabelData& stored) {
  RoomObjectRequest request;
  request.definition = blocks.label;
  request.elevation = floorElevation;
  request.insertionPoint = stored.insertionPoint;
  request.roomPointGiven = true;
  request.roomPoint = stored.roomPoint;
  request.roomPoint.z = floorElevation;
  ResbufPtr data = readAllData(label);
  for (const resbuf* g = data.get(); g != nullptr && g->restype != -3; g = g->rbnext) {
    if (g->restype == 8) roomDataLayer = g->resval.rstring;
    if (g->restype == 50) request.rotation = g->resval.rreal;
    if (g->restype >= 41 && g->restype <= 43) labelScale[g->restype - 41] = g->resval.rreal;
  }
  return request;
}

bool CCALCVANI::generateLabel(const RoomObjectRequest& request, bool highlightFixed) {
  const bool highlight = highlightFixed && (fixedArea || fixedWindowArea || fixedVentArea);
  const bool made = generate(request, [highlight](ObjectContext& c) {
                      if (highlight) setRoomParameter(c, kHighlightParameter, 1.0);
                    }) &&
                    writeLabel();
  context = freeObjectContext(std::move(context));
  return made;
}

bool CCALCVANI::rebuildLabel(const ads_name label, const std::string* newTableName,
                             const std::string* oldTableName, int newRoomNumber, int rowNumber,
                             bool highlightFixed) {
  // The link is kept: a rebuilt label still belongs to its polyline.
  readPolylineLink(label);
  const std::optional<RoomLabelData> stored = readRoomLabel(label);
  if (!stored || !readLabelModel(*stored)) return false;
  StoredLabelWalk walk;
  walk.newTableName = newTableName;
  walk.oldTableName = oldTableName;
  walk.newRoomNumber = newRoomNumber;
  if (!takeStoredValues(*stored, walk)) return false;
  const RoomObjectRequest request = oldLabelPlace(label, *stored);
  // A model without table blocks has no row to take.
  ads_name row;
  const bool tookRow = !blocks.row.empty() && takeTableRow(row, oldTableName, rowNumber);
  auto restoreRow = [&] {
    if (tookRow) acdbEntDel(row);  // erasing it again brings it back
  };
  if (!blocks.header.empty() && !findTableHeader()) {
    restoreRow();
    return false;
  }
  acdbEntDel(label);
  if (!generateLabel(request, highlightFixed)) {
    // The old label and its row stay: every label of a drawing is rebuilt at once by some
    // commands, and one missing definition file would otherwise lose them all.
    acdbEntDel(label);
    restoreRow();
    return false;
  }
  return !hasTableBlocks() || makeTableRow();
}

}  // namespace trlv
