// Perimeter of the 3D wall settings dialog: the wall sides of the chain of faces through a
// picked side become the selection and the pick-first set.
#include "core/floors/floor_table.h"
#include "core/geometry/resource_strings.h"
#include "edapi.h"
#include "walls/drawing/ddwall_action.h"
#include "walls/drawing/ddwall_dialog.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/wall_picker.h"

namespace trlv {
namespace {

void printResString(UINT id) {
  std::string text;
  loadResString(text, id);
  acutPrintf("%s", text.c_str());
}

// A wall LINE or ARC picked, with its floor; false when the pick was cancelled or ended.
bool pickPerimeterSide(ads_name entity, double& elevation) {
  std::string prompt;
  loadResString(prompt, ddwall::kPerimeterPrompt);
  for (;;) {
    const int status = pickWallEntity("TUTTO", prompt.c_str(), entity, elevation, false, nullptr, nullptr);
    if (status == kPickFound) return true;
    if (status != kPickNoWall) return false;
    printResString(ddwall::kNotAWallEntity);
  }
}

void addEntity(const ads_name entity, ads_name set) {
  if (entity[0] != 0 || entity[1] != 0) acedSSAdd(entity, set, set);
}

}  // namespace

void CDlgDDMuro::OnPerimeter() {
  DrawingAction action;
  ads_name picked;
  double elevation = 0.0;
  if (!pickPerimeterSide(picked, elevation)) return;
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  model.build(false, false, nullptr);
  model.addPillars();
  WallFace* face = model.findFace(picked);
  if (face == nullptr) {
    printResString(ddwall::kNotAWallEntity);
    return;
  }
  double areaCorrection = 0.0;
  PointList points(model.traceFaceChain(face, areaCorrection, 0, true, -1.0));
  if (model.chainScratch == nullptr) {
    drawContour(points.get(), 1, true);
    return;
  }
  ensureSelection();
  for (const WallFace* f = model.chainScratch; f != nullptr; f = f->next) {
    for (const FaceSegment* s = f->segments; s != nullptr; s = s->next) addEntity(s->entity, m_selection);
    for (const FaceArc* a = f->arcs; a != nullptr; a = a->next) addEntity(a->entity, m_selection);
  }
  // The reactor refreshes the dialog from the new pick-first set.
  acedSSSetFirst(m_selection, nullptr);
}

}  // namespace trlv
