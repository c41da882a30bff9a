// The commands TRLVDTMCONT and TRLVDTMDISC: the contour lines and the break lines of the
// terrain model drawn from point to point, snapping to the point blocks; Undo takes back the
// last line, a cancel takes back every line of the input.
#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "edapi.h"
#include "utilities/fullonly/terrain/terrain_input.h"

namespace trlv {
namespace {

constexpr int kInsertionSnap = 64;  // OSMODE: insertion points

enum TerrainLinesResult : int { kLinesFinished = 1, kLinesCancelled = 10, kLinesUndo = 100 };

bool makeLine(const std::string& layer, const ads_point from, const ads_point to, ads_name made) {
  ResbufChain line;
  line.text(0, "LINE").text(8, layer.c_str()).point(10, {from[0], from[1], from[2]}).point(11, {to[0], to[1], to[2]});
  line.real(39, 0.0);
  ResbufPtr list = line.release();
  return acdbEntMake(list.get()) == RTNORM && acdbEntLast(made) == RTNORM;
}

int inputTerrainLines(int depth, const ads_point from, const std::string& layer);

// The next point from the previous one: a line to it, then the input one level deeper.
int nextLine(int depth, const ads_point from, const std::string& layer) {
  for (;;) {
    acedInitGet(0, "Undo");
    ads_point to;
    const int status = acedGetPoint(from, "\nSpecify next point or [Undo], Enter to exit:", to);
    if (status == RTNONE) return kLinesFinished;
    if (status == RTKWORD) return kLinesUndo;
    if (status != RTNORM) return kLinesCancelled;
    ads_name line;
    if (!makeLine(layer, from, to, line)) return kLinesCancelled;
    const int deeper = inputTerrainLines(depth + 1, to, layer);
    if (deeper == kLinesFinished) return kLinesFinished;
    (void)acdbEntDel(line);  // just made: its erasure cannot be refused
    if (deeper == kLinesCancelled) return kLinesCancelled;
  }
}

int inputTerrainLines(int depth, const ads_point from, const std::string& layer) {
  if (depth > 0) return nextLine(depth, from, layer);
  acedInitGet(RSG_NONULL, nullptr);
  ads_point first;
  if (acedGetPoint(nullptr, "\nSpecify first point:", first) != RTNORM) return kLinesCancelled;
  return inputTerrainLines(1, first, layer);
}

void drawTerrainLines(const char* key) {
  ScopedIntSysVar snap("OSMODE", kInsertionSnap);
  PXR_LAYERC catalogue;
  (void)catalogue.load(kLayerCatalogueFile);  // without it the key is the layer name
  std::string layer = key;
  (void)makeCatalogueLayer(layer, catalogue, false, 0.0, true, nullptr);
  (void)inputTerrainLines(0, nullptr, layer);
}

}  // namespace

void cmd_DTMCONT() { drawTerrainLines(kTerrainContourLayer); }

void cmd_DTMDISC() { drawTerrainLines(kTerrainBreakLayer); }

}  // namespace trlv
