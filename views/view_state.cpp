// CSezione: the settings of one view computation, and the lists it owns.
#include "views/view_state.h"

#include <algorithm>
#include <limits>

#include "core/geometry/user_break.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "views/face_layer_map.h"
#include "views/face_node.h"
#include "views/hidden_line_index.h"
#include "views/shadow_entry.h"
#include "views/view_segments.h"

namespace trlv {
namespace {

// Sets up, tracks and tears down the state of one view computation. The constructor reads the
// drawing's settings and scales the lengths by the unit factor; collection then widens the
// extents, and long steps report through the progress call, which also raises the shared cancel
// flag. The destructor releases the raw lists.
constexpr double kFarExtent = std::numeric_limits<float>::max();

// SFTMTCM, the unit factor: a drawing never holds a value that is not positive, and without
// one the default (1) keeps the cell size and the tolerances usable.
double unitFactor() {
  double value = setupReal(5);
  return value > 0.0 ? value : 1.0;
}

}  // namespace

CSezione::CSezione()
    : colourFromLayer(setupInt(179)),
      looseLines(setupInt(180) == 0),
      breakOverhang(setupReal(292)),
      faceIntersections(setupInt(3) & 1),
      cellSize(unitFactor() * 10.0),
      minLength(unitFactor() * 0.01),
      shadowColour(setupInt(262)),
      shadowGradient(setupInt(268)),
      shadowHatch(setupInt(263)),
      shadowPattern(setupText(264)),
      shadowHatchScale(setupReal(265)),
      shadowHatchAngle(setupReal(266)),
      wallThickness(setupReal(4)),
      sectionHatchScale(setupReal(274)),
      sectionHatchAngle(setupReal(275)),
      cleanSection(setupInt(272)),
      hatchSection(setupInt(273)),
      addLines(setupInt(291)),
      sectionHatchLayer(setupText(276)),
      sectionPattern(setupText(277)) {
  // With a factor of 1 the cell is 10, the minimum length 0.01 and both tolerances 0.001; a factor
  // of 2 doubles them all.
  double unit = unitFactor();
  tolerance.setEqualPoint(unit * 0.001);
  tolerance.setEqualVector(unit * 0.001);
  double light[3] = {0.0, 0.0, 0.0};
  getSetupPoint(267, light);
  lightDirection = {light[0], light[1], light[2]};
  identityMatrix(viewMatrix);
  identityMatrix(axonometricMatrix);
  identityMatrix(sectionInverse);
  resetExtents();
  loadFaceLayerMap(faceLayerMap);
}

// The bodies of the lists go first and the line index, a member, only afterwards, so its
// destructor must not follow pointers into them. It is defined here because the unique_ptr needs
// the complete index type.
CSezione::~CSezione() {
  freeFaceList(faces);
  for (HidingFace*& head : hiders) freeHidingFaces(head);
  for (ViewSegment*& head : segments) freeViewSegments(head);
  freeViewSegments(lines);
  freeViewSegments(finalSegments);
  freeShadowEntries(shadowEntries);
}

void CSezione::resetExtents() {
  // Low above high marks the empty state, so the first point sets both ends: x = 5 gives min(far,
  // 5) = 5 and max(-far, 5) = 5.
  extents = {kFarExtent, kFarExtent, kFarExtent, -kFarExtent, -kFarExtent, -kFarExtent};
}

void CSezione::widenExtents(const Point3& p) {
  const double c[3] = {p.x, p.y, p.z};
  for (int i = 0; i < 3; ++i) {
    extents[i] = std::min(extents[i], c[i]);
    extents[i + 3] = std::max(extents[i + 3], c[i]);
  }
}

void CSezione::showProgress(int position) {
  if (position != progress) {
    progress = position;
    acedSetStatusBarProgressMeterPos(position);
  }
  // Polled even when the position has not moved; the flag is only set here, never cleared.
  if (userBreak()) cancelled = true;
}

}  // namespace trlv
