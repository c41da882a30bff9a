// One run of the renovation overlay: the current and the project state laid on one insertion
// point, drawn on eight catalogue layers as common, demolished and new wall lines, hatches of
// demolished and new wall parts, and plan copies of the openings.
#pragma once

#include <array>
#include <string>

#include "core/layers/layer_catalogue.h"
#include "utilities/fullonly/overlay/state_drawing.h"
#include "utilities/fullonly/overlay/state_opening_copy.h"
#include "utilities/fullonly/overlay/state_selection.h"

namespace trlv {

// The overlay's layers, by what they hold.
enum OverlayLayer {
  kHatchDemolished,
  kHatchNew,
  kLinesDemolished,
  kLinesNew,
  kLinesCommon,
  kOpeningsCurrent,
  kOpeningsProject,
  kOpeningsCommon,
  kOverlayLayerCount
};

class CStatoSovrap {
 public:
  // [in a command] Reads the settings and the layer catalogue.
  CStatoSovrap();
  // [in a command] Asks for both states and the insertion point, then draws the overlay.
  void run();

 private:
  // What a state's own pieces are: demolished for the current state, new for the project.
  struct Role {
    OverlayState& state;
    OverlayLayer openings;
    OverlayLayer hatch;
    OverlayLayer lines;
  };

  bool selectStates();
  void draw();
  void makeLayers();
  void copyOpening(const StateOpening& tag, const Role& role, OverlayLayer layer);
  void drawEqualOpenings();
  void drawChangedOpenings();
  void drawChangedSide(StateOpening& c, StateOpening& p, int side, const Role& role);
  void drawClosedOpenings(Role& role, Role& other, const StateSegment* common);
  void drawOpeningsInOwnWalls(Role& role);
  void drawOwnWalls(Role& role);
  void drawFaceLines(const Role& role, const Point3& a1, const Point3& b1, const Point3& a2, const Point3& b2);

  PXR_LAYERC m_catalogue;
  StateHatchStyle m_hatch;
  OpeningCopyStyle m_copies;
  double m_maxWallThickness = 0.0;
  bool m_noOpeningDetail = false;
  std::array<std::string, kOverlayLayerCount> m_layers;
  OverlayState m_current;
  OverlayState m_project;
  Role m_demolished{m_current, kOpeningsCurrent, kHatchDemolished, kLinesDemolished};
  Role m_new{m_project, kOpeningsProject, kHatchNew, kLinesNew};
  StateSegment* m_common = nullptr;
  Point3 m_insertion;
};

}  // namespace trlv
