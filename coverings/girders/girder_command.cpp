// The command GIRDER: a row of girders under a slab, perpendicular to a picked edge or to a
// typed angle, each cut by the slab's contour.
#include <cstring>
#include <optional>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "coverings/girders/girder_dialog.h"
#include "coverings/girders/girder_footprint.h"
#include "coverings/girders/girder_row.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kEdgePrompt =
    "\nSelect the edge of a slab that will be perpendicular to the girders or [Options/Angle]:";
constexpr const char* kRecessEdgePrompt =
    "\nSelect the edge of a slab from which calculate recess/protusion or [Options]:";
constexpr const char* kAnglePrompt = "\nSpecify the angle perpendicular to the girders:";
constexpr std::size_t kKeywordSize = 32;

struct GirderRun {
  std::optional<double> angle;
  bool with2D = false;
  ads_name slab = {0, 0};
  ads_point picked = {0, 0, 0};
};

// The slab pick with its options; false when the command ends.
bool askSlab(GirderRun& run) {
  for (;;) {
    const int status = pickSlab(run.angle ? kRecessEdgePrompt : kEdgePrompt,
                                run.angle ? "Options" : "Options Angle", run.slab, run.picked);
    if (status == RTNORM) return true;
    if (status != RTKWORD) return false;
    char word[kKeywordSize] = "";
    acedGetInput(word, sizeof word);
    if (std::strcmp(word, "Angle") == 0) {
      double angle = 0.0;
      if (acedGetAngle(nullptr, kAnglePrompt, &angle) != RTNORM) return false;
      run.angle = angle;
    } else if (!askGirderSettings(false, run.with2D)) {
      return false;
    }
  }
}

// The number of girders hung.
int hangRow(const SlabEdge& edge, PointNode* planContour, const GirderRow& row, const GirderSettings& settings,
            bool with2D) {
  int hung = 0;
  CFALDA girder;
  prepareGirderCovering(girder, settings, row.slope);
  const GirderRecess recess{edge.start, edge.end, row.direction + piValue / 2, settings.recess, false};
  for (int i = 0; i < settings.count; ++i) {
    Point3 axis[2];
    polarPoint(row.base, row.direction, row.first + row.width / 2 + i * row.spacing, axis[0]);
    polarPoint(axis[0], row.direction + piValue / 2, row.width, axis[1]);
    Point3 corners[4];
    // A girder that does not cross the contour properly is left out of the row.
    if (!girderFootprint(axis, planContour, row.width, corners)) continue;
    if (hangGirder(girder, corners, edge.plane, recess, settings.distance, settings.rotate, with2D)) ++hung;
  }
  return hung;
}

}  // namespace

void cmd_GIRDER() {
  GirderRun run;
  if (!askSlab(run)) return;
  const GirderSettings settings = readGirderSettings();
  SlabEdge edge;
  const SlabEdgeResult found = findSlabEdge(run.slab, run.picked, edge);
  if (found != SlabEdgeResult::Found) {
    acutPrintf("%s", slabEdgeMessage(found));
    return;
  }
  PointList planContour(copyPointList(edge.contour.get()));
  flatten(planContour.get());
  GirderRow row;
  if (!layOutGirderRow(edge, planContour.get(), run.angle, settings, row)) {
    acutPrintf("%s", kCannotInsertGirders);
    return;
  }
  // Every girder of the row may meet a slanted edge's line beyond the contour (a hip roof's
  // triangular pitch): the row is then empty, and the user is told.
  if (hangRow(edge, planContour.get(), row, settings, run.with2D) == 0) acutPrintf("%s", kNoGirderFits);
}

}  // namespace trlv
