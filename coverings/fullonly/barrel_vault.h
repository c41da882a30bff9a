// The barrel vault under construction: two springing lines in plan, one or two section
// profiles stood up across the vault, the ruled surface between the sections ended by two
// cut planes, written as one block (or two triangle blocks) per panel with the vault data.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"
#include "geapi.h"

namespace trlv {

// A panel of the intrados: A and D on cut plane 1, B and C on cut plane 2; A-B runs from the
// first section to the second, D-C beside it one sample further along the profile.
struct BarrelPanel {
  std::array<AcGePoint3d, 4> corners;  // A, B, C, D
};

// The two cut planes, each with the horizontal across its section (from the first definition
// line towards the second) that tells the outer side of the vault.
struct BarrelCutPlanes {
  std::array<AcGePlane, 2> planes;
  std::array<AcGeVector3d, 2> across;
};

class CVOLTEBOTTE {
 public:
  // Reads the segment count (SETBOT_NUMSAMP) and the layer key (SETBOT_LAYEREN); the rest clear.
  CVOLTEBOTTE();

  // Checks the definition lines and sets the axis: false when they do not face each other
  // (their projections do not overlap) or lie more than about 45 degrees apart.
  bool setAxis();
  // Samples the picked profiles and places them at the two sections; false when a profile
  // cannot be read or a section line misses a definition line.
  bool placeSections();
  // The same from profiles already sampled in plan (the second ignored with one profile).
  bool placeSampledSections(PointList first, PointList second);
  // Cuts the surface into panels and writes their blocks on the vault layer.
  void writePanels();

  // The cut planes of the placed sections, rotations applied.
  BarrelCutPlanes cutPlanes() const;
  // The intrados panels between the placed sections, in profile order.
  std::vector<BarrelPanel> panels(const BarrelCutPlanes& cut) const;

  int segmentCount = 12;
  std::string layerKey;
  PointList section1;
  PointList section2;
  ads_name firstLine = {0, 0};
  ads_name secondLine = {0, 0};
  ads_name firstProfile = {0, 0};
  ads_name secondProfile = {0, 0};
  bool oneProfile = false;
  std::array<Point3, 2> line1;  // start, end; flattened to z = 0 by setAxis
  std::array<Point3, 2> line2;
  double line1StartZ = 0.0;
  double line1EndZ = 0.0;
  std::array<Point3, 2> axis;
  std::array<Point3, 2> applyPoints;
  double rotation1 = 0.0;  // degrees
  double rotation2 = 0.0;
  double thickness = 0.0;

 private:
  // The first definition line's elevation at a point of it, interpolated from its two ends
  // along the coordinate in which it varies more.
  double springingElevation(const Point3& at) const;
  // Each section's ends S1 (on the first line) and S2 (on the second), at z = 0.
  std::array<std::array<Point3, 2>, 2> m_sectionEnds;
};

// The extrados corners A', B', C', D' of panel i: each intrados corner moved by the thickness
// in its cut plane, perpendicular to the panel's edge there, or along the bisector of the two
// edges at a joint with the neighbouring panel.
std::array<AcGePoint3d, 4> offsetPanel(const std::vector<BarrelPanel>& panels, std::size_t i,
                                       double thickness, const BarrelCutPlanes& cut);

}  // namespace trlv
