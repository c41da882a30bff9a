// Rectangle walls and the command RWALL.
#include "walls/drawing/rectangle_walls.h"

#include <cmath>
#include <cstdio>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "walls/drawing/wall_layer_chooser.h"
#include "walls/drawing/wall_lines.h"
#include "walls/editing/wall_side_data.h"

namespace trlv {

namespace {

// Draws rectangles of four wall lines, from a diagonal or from a base and a thickness, until a
// prompt ends the command. The session reads the floor elevation, counter, wall type and layer at
// its start. The four lines of a rectangle carry the same counter value, which goes up by one
// afterwards. The counter is stored when the session is destroyed, so leaving at any prompt keeps
// it.
constexpr const char* kNoBaseLength = "\nThe base of the rectangle has no length";

// A side shorter than the tolerance would be a wall line of no length.
bool hasZeroSide(const ads_point corners[4]) {
  for (int i = 0; i < 4; ++i) {
    const double* a = corners[i];
    // The modulo pairs the last corner with the first, so the closing side is tested too. Only x
    // and y count; a difference in height does not make a side.
    const double* b = corners[(i + 1) % 4];
    if (std::hypot(b[0] - a[0], b[1] - a[1]) < EPS) return true;
  }
  return false;
}

}  // namespace

RectangleSession::RectangleSession() {
  getSetupReal(kFloorElevationIndex, m_elevation);
  getSetupReal(kRectangleCounterVar, m_counter);
  getSetupText(kLastWallTypeVar, m_wallType);
  std::string key;
  getSetupText(kWallLayerVar, key);
  (void)m_catalogue.load(kLayerCatalogueFile);  // a missing catalogue leaves keys as layer names
  // The elevation and the catalogue must already be loaded, as the floor layer is made from both.
  m_layer = floorWallLayer(key, m_catalogue, m_elevation);
  // AutoCAD takes extended data only under a registered application name, so this comes before the
  // first line is drawn.
  xdata::registerApplication(xdata::kRectangleLine);
  xdata::registerApplication(xdata::kWallType);
}

RectangleSession::~RectangleSession() { setSetupReal(kRectangleCounterVar, m_counter); }

void RectangleSession::useWallLayer(const std::string& key) {
  setSetupText(kWallLayerVar, key);
  m_layer = floorWallLayer(key, m_catalogue, m_elevation);
}

void RectangleSession::draw(const ads_point corners[4]) {
  // The test comes before the first line, so a refusal leaves no partial rectangle and uses up no
  // number.
  if (hasZeroSide(corners)) {
    acutPrintf(kNoBaseLength);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    makeWallLine(corners[i], corners[(i + 1) % 4], m_layer, wallSideXData(m_wallType, &m_counter));
  }
  m_counter += 1.0;
}

void RectangleSession::drawDiagonal(const ads_point first, const ads_point corner) {
  // The corners go round the rectangle, not across it: (0,0) and (50,30) give (0,0), (0,30),
  // (50,30), (50,0). The z of the picked points is replaced by the floor elevation.
  const ads_point corners[4] = {{first[0], first[1], m_elevation},
                                {first[0], corner[1], m_elevation},
                                {corner[0], corner[1], m_elevation},
                                {corner[0], first[1], m_elevation}};
  draw(corners);
}

namespace {

enum class Step { Drawn, End };

// The first corner, after as many wall layer choices as the user asks for; false when the
// command ends.
bool firstCorner(RectangleSession& session, ads_point first) {
  for (;;) {
    // The keywords hold for the next input call only, so they are set again on each pass.
    acedInitGet(0, "Layer");
    int status = acedGetPoint(nullptr, "\nSpecify the first endpoint of the diagonal or [Layer]:", first);
    if (status == RTNORM) return true;
    if (status != RTKWORD) return false;
    CDlgSelezLayer chooser;
    INT_PTR answer;
    {
      // The resource scope covers just the dialog and ends before the chosen layer is applied.
      ModuleResourceScope resources;
      answer = chooser.DoModal();
    }
    if (answer != IDOK) return false;
    session.useWallLayer(chooser.chosenLayer().GetString());
  }
}

// The rectangle of a thickness on a base from the first corner.
Step drawOnBase(RectangleSession& session, const ads_point first) {
  double thickness = 30.0;
  getSetupReal(kRectangleThicknessVar, thickness);
  char shown[kAdsUnitTextSize];
  acdbRToS(thickness, 2, -1, shown);
  char prompt[kAdsUnitTextSize + 64];
  std::snprintf(prompt, sizeof prompt, "\nEnter the thickness of the rectangle wall <%s>:", shown);
  // Enter returns RTNONE and counts as accepting the thickness shown in the prompt.
  int status = acedGetDist(nullptr, prompt, &thickness);
  if (status != RTNORM && status != RTNONE) return Step::End;
  ads_point second;
  if (acedGetPoint(first, "\nSecond endpoint of the rectangle base:", second) != RTNORM) return Step::End;
  // The thickness is stored only once the second point is given, so a cancel there leaves the
  // stored value as it was.
  setSetupReal(kRectangleThicknessVar, thickness);
  double dx = second[0] - first[0], dy = second[1] - first[1];
  double length = std::hypot(dx, dy);
  if (length == 0.0) {  // exactly: only a base without direction cannot be turned
    acutPrintf(kNoBaseLength);
    // Drawn rather than End keeps the command running after a refused base.
    return Step::Drawn;
  }
  // This is the left-hand normal of the base, scaled to the thickness. A base from (0,0) to
  // (100,0) with thickness 30 gives (0,30), so the far side runs at y = 30; picking the base the
  // other way round puts it at y = -30.
  double nx = -dy / length * thickness, ny = dx / length * thickness;
  const ads_point corners[4] = {{first[0], first[1], first[2]},
                                {second[0], second[1], second[2]},
                                {second[0] + nx, second[1] + ny, second[2]},
                                {first[0] + nx, first[1] + ny, first[2]}};
  session.draw(corners);
  return Step::Drawn;
}

}  // namespace

void cmd_RWALL() {
  RectangleSession session;
  ads_point first;
  while (firstCorner(session, first)) {
    // Enter is refused at this prompt, whereas at the first corner it ends the command.
    acedInitGet(RSG_NONULL, "Thickness");
    ads_point corner;
    int status = acedGetCorner(first, "\nSpecify the second endpoint of the diagonal or [Thickness]:", corner);
    if (status == RTNORM) {
      session.drawDiagonal(first, corner);
    } else if (status != RTKWORD || drawOnBase(session, first) == Step::End) {
      return;
    }
  }
}

}  // namespace trlv
