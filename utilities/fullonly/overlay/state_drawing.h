// What the overlay draws: lines and hatches on its layers, and the guard that draws the
// opening copies at 1:200 with the "*_m" layer groups only.
#pragma once

#include <string>

#include "core/geometry/point_list.h"
#include "core/records/text_list_filing.h"
#include "utilities/fullonly/overlay/state_segments.h"

namespace trlv {

// [working drawing] A LINE from the points on the layer, colour BYLAYER.
void makeStateLine(const std::string& layer, const Point3& from, const Point3& to);

// How the overlay hatches.
struct StateHatchStyle {
  bool makeHatches = false;
  std::string pattern;
  double scale = 1.0;
};

// [working drawing] A hatch of the closed outline (at least three points) on the layer, at
// the elevation of its first point, when hatches are made; one the host cannot evaluate is
// left out with "\nHatch is too tight, use a bigger scale factor".
void makeStateHatch(const PointNode* outline, const std::string& layer, const StateHatchStyle& style);

// Gives mark 1 (drawn) to every segment equal to the line a-b, either way round.
void markDrawnLine(StateSegment* segments, const Point3& a, const Point3& b);

// [working drawing] While it lives, SFATSCALA is 200 and the layer groups generated are
// "*_m" alone, none excluded; the values before come back when it goes.
class OpeningDetailOff {
 public:
  OpeningDetailOff();
  ~OpeningDetailOff();
  OpeningDetailOff(const OpeningDetailOff&) = delete;
  OpeningDetailOff& operator=(const OpeningDetailOff&) = delete;

 private:
  int m_plotScale = 0;
  bool m_groupsSaved = false;
  TextList m_generate;
  TextList m_dontGenerate;
};

}  // namespace trlv
