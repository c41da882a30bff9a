// The display-mode commands and the automatic mode after view commands.
#include "core/display/display_commands.h"

#include <strings.h>

#include <cmath>

#include "core/display/current_viewport.h"
#include "core/display/view_lists.h"
#include "core/display/view_mode.h"
#include "core/floors/layer_walk.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/status_line.h"
#include "core/geometry/tolerance.h"
#include "core/records/setup_record.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kFollowViewIndex = 204;  // SETMODVISTA
constexpr std::size_t kAnswerSize = 133;

struct ModeKeyword {
  const char* keyword;
  int mode;
};
constexpr ModeKeyword kModeKeywords[] = {
    {"2d", kViewMode2d}, {"3d", kViewMode3d}, {"Both", kViewModeBoth}};

// Model space keeps its mode in VXDSTATE; a layout's viewport keeps it in its frozen layers
// and is regenerated to show it.
void showMode(bool modelSpace, int mode) {
  applyViewMode(modelSpace, mode);
  if (modelSpace) setSetupInt(kViewModeIndex, mode);
}

// In model space each matching layer is switched at once; in a layout it is collected.
void switchMatchingLayers(const std::vector<std::string>& patterns, bool modelSpace, bool on,
                          AcDbObjectIdArray& collected) {
  for (const std::string& pattern : patterns) {
    forEachLayer(modelSpace ? AcDb::kForWrite : AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
      if (!matchesNoCase(layer.name(), pattern)) return;
      if (modelSpace) {
        layer.setIsOff(!on);
      } else {
        collected.push_back(layer.objectId());
      }
    });
  }
}

}  // namespace

void cmd_VXD() {
  bool modelSpace = inModelSpace();
  acedInitGet(RSG_NONULL, "2d 3d Both");
  char answer[kAnswerSize] = {};
  if (acedGetKword("\nView [2D/3D/Both]:", answer, sizeof answer) != RTNORM) return;
  int mode = 0;
  for (const ModeKeyword& k : kModeKeywords) {
    if (strcasecmp(answer, k.keyword) == 0) mode = k.mode;
  }
  if (mode == 0) return;
  showMode(modelSpace, mode);
  // A regeneration that fails leaves the drawing as it is shown; nothing else depends on it.
  if (!modelSpace) (void)regenQuietly();
  updateStatusLine();
}

void switchLayersFromList(const char* fileName, const char* prompt) {
  bool modelSpace = inModelSpace();
  if (paperSpaceCurrent()) {
    acutPrintf("\nThis command cannot be used in paper space");
    return;
  }
  acedInitGet(0, "On oFf");
  char answer[kAnswerSize] = {};
  int status = acedGetKword(prompt, answer, sizeof answer);
  if (status != RTNORM && status != RTNONE) return;
  bool on = status == RTNORM && strcasecmp(answer, "On") == 0;
  std::optional<std::vector<std::string>> patterns = readPatternList(fileName);
  if (!patterns) {
    acutPrintf("\n%s:%s\n", kFileNotFound, fileName);
    return;
  }
  AcDbObjectIdArray collected;
  switchMatchingLayers(*patterns, modelSpace, on, collected);
  if (modelSpace) return;
  AcDbViewport* viewport = openCurrentViewport(AcDb::kForWrite);
  if (viewport == nullptr) return;
  // The list holds only layer ids: the viewport takes them all.
  (void)(on ? viewport->thawLayersInViewport(collected)
            : viewport->freezeLayersInViewport(collected));
  viewport->close();
}

void cmd_FLOORV() { switchLayersFromList(kFloorSlabListFile, "\nFloor slabs [On oFf]<oFf>:"); }

void cmd_ROOFV() { switchLayersFromList(kRoofSlabListFile, "\nRoof slabs [On oFf]<oFf>:"); }

void autoSwitchViewMode() {
  int follow = 0;
  if (!getSetupInt(kFollowViewIndex, follow) || follow == 0) return;
  bool modelSpace = inModelSpace();
  resbuf direction{};
  if (acedGetVar("VIEWDIR", &direction) != RTNORM) return;
  bool plan = std::fabs(direction.resval.rpoint[0]) < EPS &&
              std::fabs(direction.resval.rpoint[1]) < EPS;
  showMode(modelSpace, plan ? kViewMode2d : kViewMode3d);
  // The shading and the regeneration only show the drawing: a host that refuses them
  // leaves the mode set all the same.
  if (plan) (void)runQuietCommand(RTSTR, "_SHADEMODE", RTSTR, "_2");
  if (!modelSpace) (void)regenQuietly();
  updateStatusLine();
  // Redrawing with no entity always succeeds.
  (void)acedRedraw(nullptr, 1);
}

}  // namespace trlv
