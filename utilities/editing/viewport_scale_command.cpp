// TRLVVPSCALE: the plot scale of layout viewports, set through their view height.
#include "core/commands/command_handlers.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/common/selection_set.h"

namespace trlv {
namespace {

constexpr int kUnitFactor = 5;  // SFTMTCM
// A plot scale factor s shows 10 / u drawing units of the model per sheet unit as 1 / s.
constexpr double kSheetUnits = 10.0;

// Back into the viewport left for paper space, when one was.
class PaperSpaceForTheCommand {
 public:
  PaperSpaceForTheCommand() : m_left(swapIntSysVar("CVPORT", -1) != 1) {
    if (!m_left) return;
    acutPrintf("\nTemporary setting on paper space");
    (void)runQuietCommand(RTSTR, "_PSPACE");
  }
  ~PaperSpaceForTheCommand() {
    if (m_left) (void)runQuietCommand(RTSTR, "_MSPACE");
  }
  PaperSpaceForTheCommand(const PaperSpaceForTheCommand&) = delete;
  PaperSpaceForTheCommand& operator=(const PaperSpaceForTheCommand&) = delete;

 private:
  bool m_left;
};

void scaleViewport(const ads_name entity, double factor) {
  AcDbObjectId id;
  AcDbViewport* viewport = nullptr;
  if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(viewport, id, AcDb::kForWrite) != Acad::eOk) return;
  (void)viewport->setViewHeight(viewport->height() * factor);  // a positive height is always taken
  viewport->close();
}

}  // namespace

void cmd_VPSCALE() {
  if (swapIntSysVar("TILEMODE", -1) == 1) {
    acutPrintf("\nThis command cannot be used in model space");
    return;
  }
  PaperSpaceForTheCommand paper;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  double scale = 0.0;
  if (acedGetReal("\nPlot scale factor:", &scale) != RTNORM) return;
  const char* prompts[2] = {"Select the window to which apply the plot scale factor:", "Remove object from selection set:"};
  SelectionSet set;
  if (acedSSGet(":$", prompts, nullptr, nullptr, set.fill()) != RTNORM) return;
  set.held();
  const double factor = scale / (kSheetUnits / setupReal(kUnitFactor));
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    AcDbObjectId id;
    if (!set.at(i, entity) || acdbGetObjectId(id, entity) != Acad::eOk) continue;
    AcDbEntity* probe = nullptr;
    if (acdbOpenObject(probe, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool isViewport = AcDbViewport::cast(probe) != nullptr;
    probe->close();
    if (isViewport) scaleViewport(entity, factor);
  }
}

}  // namespace trlv
