// EDITSLABS and EZPROF: a covering read into the model and the contour jig, its dialog, one
// editing action and the rebuild in place. The two commands differ in what they accept,
// their dialog, their layer names and how their dialog's actions are numbered.
#pragma once

#include <memory>

#include "adsapi.h"
#include "coverings/contours/contour_jig.h"
#include "coverings/model/covering_model.h"

namespace trlv {

// The actions, numbered as "Roof edit" numbers them.
enum EditAction : int {
  kEditProperties = 0,
  kMoveVertices2d = 1,
  kTiltPlane = 2,
  kAddHole = 3,
  kRemoveHole = 4,
  kAddVertex = 5,
  kRemoveVertex = 6,
  kChangeSlope = 7,
  kToggleEdges = 8,
};

// One edit under way: the covering INSERT, its model and elevation, the jig holding its
// contours and plane, and the soffit and slope the dialog gave.
struct CoveringEdit {
  ads_name entity = {0, 0};
  std::unique_ptr<CFALDA> covering;
  double elevation = 0.0;
  AJIG_COP jig;
  bool horizontal = false;
  double soffit = 0.0;
  double slopePercent = 0.0;
};

// [in a command] Asks for the covering (the pick-first entity first) until one the command
// accepts is picked; false on cancel. profiles: Z-profiles only, else everything else.
bool pickCovering(CoveringEdit& edit, bool profiles);

// The one entity of the pick-first set, when it holds exactly one.
bool preselectedEntity(ads_name entity);

// [in a command] The vertices of the jig's move list dragged from a start point asked for,
// each kept on the jig's plane; false on cancel.
bool dragMovedVertices(AJIG_COP& jig);

// [in a command] Runs the action; false when the covering is to stay as it was.
bool runEditAction(CoveringEdit& edit, int action);

// [in a command] Rebuilds the covering from the jig's contours, its top faces at the
// thickness of the plane they now lie on.
void rebuildCovering(CoveringEdit& edit);

}  // namespace trlv
