// The girder settings kept in drawing variables: size, distances, number, layer and the
// rotate and recess choices shared by GIRDER, RGIRDER and their dialog.
#pragma once

#include <string>

namespace trlv {

inline constexpr int kGirderWidthVar = 184;     // SETTRA_LARGHEZ
inline constexpr int kGirderHeightVar = 185;    // SETTRA_ALTEZZA
inline constexpr int kGirderDistanceVar = 186;  // SETTRA_DISTANZ, gap under the slab
inline constexpr int kGirderLayerVar = 187;     // SETTRA_LAYEREN, the layer prefix
inline constexpr int kGirderCountVar = 218;     // SETTRA_NUMTRAV
inline constexpr int kGirderStartVar = 219;     // SETTRA_DISTINI
inline constexpr int kGirderEndVar = 220;       // SETTRA_DISTFIN
inline constexpr int kGirderRotateVar = 221;    // SETTRA_RUOTARE
inline constexpr int kGirderRecessVar = 293;    // SETTRA_RIENTRANZA

struct GirderSettings {
  double width = 10.0;
  double height = 18.0;
  double distance = 80.0;
  std::string layer = "GIRDER";
  int count = 10;
  double start = 20.0;
  double end = 20.0;
  bool rotate = false;
  double recess = 0.0;  // positive inward at the picked edge, negative outward
};

// [working drawing] The settings from the drawing variables.
GirderSettings readGirderSettings();
// [working drawing] Writes every setting back.
void writeGirderSettings(const GirderSettings& settings);

}  // namespace trlv
