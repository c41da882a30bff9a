// The dimension line: its angle, its layer and its chain.
#include "rooms/dimensions/dimension_line.h"

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/resource_strings.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "utilities/common/picks.h"
#include "walls/editing/wall_line_edits.h"
#include "rooms/dimensions/dialogs/vertex_dimensions_dialog.h"
#include "rooms/dimensions/dimension_chain.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {

// Turns gathered points into a request for one dimension chain, and supplies the angle, keyword
// and layer such a chain needs. drawDimensionLine projects the points, shifts them off the line
// toward the objects, works out the line point and the outward angle, and hands everything to
// drawDimensionChain. The angle can be typed or taken from a picked line.
const char* const kNotConsistentMessage = "\nPoints and dimension line angle are not consistent";

namespace {

constexpr const char* kAnglePromptWithOptions =
    "\nDimension line angle, Enter if you want select a reference line or [layer and style Options]:";
constexpr const char* kAnglePrompt = "\nDimension line angle or Enter if you want select a reference line:";
constexpr const char* kParallelLinePrompt = "\nSelect a line parallel to the dimension line:";
constexpr const char* kNotALine = "\nThe selected entity is not a line";
constexpr const char* kKeywords[] = {"_HOR", "_VER", "_ALI"};
constexpr int kTypeGroup = 0;

// The angle of a LINE the user picks; false when the user gave up.
bool angleOfPickedLine(double& angle) {
  // A wrong entity only prints a message and asks again; a pick that does not succeed is the way
  // out.
  for (;;) {
    ads_name entity;
    Point3 at;
    if (pickEntity(kParallelLinePrompt, entity, at) != RTNORM) return false;
    Point3 ends[2];
    if (entityText(entity, kTypeGroup) == "LINE" && getLinePoints(entity, ends)) {
      angle = planAngle(ends[0], ends[1]);
      return true;
    }
    acutPrintf(kNotALine);
  }
}

void showVertexOptions() {
  ModuleResourceScope resources;
  CDlgQV dialog;
  (void)dialog.DoModal();  // its OK stores the options; Cancel keeps them
}

}  // namespace

bool AskDimensionLineAngle(double& angle, bool withOptions) {
  for (;;) {
    // The keyword list holds for the next input call only, so it is set again on each turn of the
    // loop.
    if (withOptions) acedInitGet(0, "Options");
    const int status = acedGetAngle(nullptr, withOptions ? kAnglePromptWithOptions : kAnglePrompt, &angle);
    if (status == RTNORM) return true;
    if (status == RTKWORD) {
      showVertexOptions();
      continue;
    }
    if (status == RTNONE) return angleOfPickedLine(angle);
    return false;
  }
}

const char* orientationKeyword(int orientation) {
  return orientation == dimvar::kHorizontal ? kKeywords[0]
         : orientation == dimvar::kVertical ? kKeywords[1]
                                            : kKeywords[2];
}

double orientationAngle(int orientation) { return orientation == dimvar::kVertical ? piValue / 2.0 : 0.0; }

std::string makeDimensionLayer(int layerVariable, double elevation) {
  PXR_LAYERC catalogue;
  (void)catalogue.load("LAYERC.DEF");  // without it the key is the layer name
  std::string layer = setupText(layerVariable);
  (void)makeCatalogueLayer(layer, catalogue, true, elevation, true, nullptr);  // always true
  return layer;
}

void drawDimensionLine(PointList points, DimensionLine line) {
  // The projection may reorder the list and remove its head, so ownership is given up here and
  // taken back with the new head.
  PointNode* head = points.release();
  double direction = 0.0;
  PointList sources(projectPointsOnDimensionLine(&head, line.unitFactor, line.ends, line.angle, direction));
  points.reset(head);
  // Counted after projection, since points sharing a foot have merged: three points on one
  // perpendicular leave a single node.
  if (countNodes(points.get()) < 2) {
    acutPrintf(kNotConsistentMessage);
    return;
  }
  // With a horizontal line at y 0, objects above it and extension 50, foot (100,0) becomes
  // (100,50); the computed line point goes back to (100,0).
  for (PointNode* p = points.get(); p != nullptr; p = p->next) {
    const Point3 projected = p->point;
    polarPoint(projected, direction, line.extension, p->point);
  }
  DimensionChainRequest request;
  request.layerName = line.layer;
  if (line.linePoint != nullptr) {
    request.linePoint = *line.linePoint;
  } else {
    polarPoint(points->point, direction + piValue, line.extension, request.linePoint);
  }
  request.points = points.get();
  request.sources = sources.get();
  request.keyword = line.keyword;
  // drawDimensionChain adds half a turn itself for "_VER", so direction goes in unturned there;
  // either way the angle used points away from the objects.
  request.angle = line.keyword == kKeywords[1] ? direction : direction + piValue;
  request.elevation = line.elevation;
  request.extension = line.extension;
  request.minimum = line.minimum;
  drawDimensionChain(line.style, request);
}

}  // namespace trlv
