// The overlay's lines, hatches and opening-detail guard.
#include "utilities/fullonly/overlay/state_drawing.h"

#include <memory>
#include <vector>

#include "core/geometry/layer_helpers.h"
#include "core/geometry/points.h"
#include "core/geometry/working_database.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/fullonly/overlay/overlay_settings.h"

namespace trlv {
namespace {

constexpr int kDetailOffScale = 200;
constexpr const char* kDetailOffGroup = "*_m";
constexpr int kByLayer = 256;
constexpr std::size_t kPathLength = 512;

bool isCustomPattern(const std::string& pattern) {
  char found[kPathLength] = {};
  return acedFindFile((pattern + ".pat").c_str(), found, sizeof found) == RTNORM;
}

bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

}  // namespace

void makeStateLine(const std::string& layer, const Point3& from, const Point3& to) {
  const ads_point a = {from.x, from.y, from.z};
  const ads_point b = {to.x, to.y, to.z};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, kByLayer, 10, a, 11, b, 0));
  // A refused line is left out; the overlay goes on with the others.
  (void)acdbEntMake(line.get());
}

void makeStateHatch(const PointNode* outline, const std::string& layer, const StateHatchStyle& style) {
  if (!style.makeHatches || countNodes(outline) < 3) return;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults(workingDatabase());
  hatch->setPatternScale(style.scale);
  hatch->setPatternAngle(0.0);
  hatch->setHatchStyle(AcDbHatch::kNormal);
  hatch->setLayer(layer.c_str());
  hatch->setAssociative(false);
  hatch->setElevation(outline->point.z);
  hatch->setPattern(isCustomPattern(style.pattern) ? AcDbHatch::kCustomDefined : AcDbHatch::kPreDefined,
                    style.pattern.c_str());
  std::vector<AcGePoint2d> loop;
  for (const PointNode* v = outline; v != nullptr; v = v->next) loop.emplace_back(v->point.x, v->point.y);
  loop.push_back(loop.front());
  hatch->appendLoop(AcDbHatch::kExternal, loop, {});
  if (hatch->evaluateHatch() != Acad::eOk) {
    acutPrintf("\nHatch is too tight, use a bigger scale factor");
    return;
  }
  AcDbObjectId id;
  if (appendToModelSpace(hatch.get(), id) == Acad::eOk) hatch.release();
}

void markDrawnLine(StateSegment* segments, const Point3& a, const Point3& b) {
  for (StateSegment* s = segments; s != nullptr; s = s->next)
    if ((same(s->start, a) && same(s->end, b)) || (same(s->start, b) && same(s->end, a))) s->mark = kSegmentDrawn;
}

OpeningDetailOff::OpeningDetailOff() : m_plotScale(setupInt(overlayvar::kPlotScale)) {
  setSetupInt(overlayvar::kPlotScale, kDetailOffScale);
  TRLV_GENGRUPPO* groups = openGroupLists();
  if (groups == nullptr) return;
  m_generate = groups->generate();
  m_dontGenerate = groups->dontGenerate();
  m_groupsSaved = true;
  groups->generate() = {kDetailOffGroup};
  groups->dontGenerate().clear();
  groups->close();
}

OpeningDetailOff::~OpeningDetailOff() {
  setSetupInt(overlayvar::kPlotScale, m_plotScale);
  if (!m_groupsSaved) return;
  TRLV_GENGRUPPO* groups = openGroupLists();
  if (groups == nullptr) return;
  groups->generate() = m_generate;
  groups->dontGenerate() = m_dontGenerate;
  groups->close();
}

}  // namespace trlv
