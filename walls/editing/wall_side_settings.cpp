// Reading and writing the 3D settings group of a wall side by the position of its values.
#include "walls/editing/wall_side_settings.h"

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {
namespace {

// The settings of the group whose application node is app: by position, each value of the
// type it should have, else 0.
WallSideSettings settingsAfter(const resbuf* app) {
  const resbuf* v[5] = {};
  const resbuf* node = app->rbnext;
  for (int i = 0; i < 5 && node != nullptr && node->restype != 1001; ++i, node = node->rbnext) v[i] = node;
  auto real = [&](int i) { return v[i] != nullptr && v[i]->restype == 1040 ? v[i]->resval.rreal : 0.0; };
  auto integer = [&](int i) { return v[i] != nullptr && v[i]->restype == 1070 ? v[i]->resval.rint : 0; };
  return {real(0), real(1), integer(2), static_cast<int>(real(3))};
}

ResbufPtr groupValues(const WallSideSettings& s) {
  return ResbufPtr(acutBuildList(1040, s.height, 1040, s.offset, 1070, s.edges, 1040, s.keepHeight != 0 ? 1.0 : 0.0,
                                 1070, 0, 0));
}

// Replaces the values after the application node, up to the next application, by values.
void replaceValues(resbuf* app, ResbufPtr values) {
  resbuf* rest = app->rbnext;
  resbuf* old = rest;
  resbuf* oldLast = nullptr;
  for (; rest != nullptr && rest->restype != 1001; rest = rest->rbnext) oldLast = rest;
  if (oldLast != nullptr) {
    oldLast->rbnext = nullptr;
    acutRelRb(old);
  }
  resbuf* last = lastNode(values.get());
  app->rbnext = values.release();
  last->rbnext = rest;
}

}  // namespace

bool readWallSideSettings(const ads_name entity, WallSideSettings& settings) {
  ResbufPtr data = readWithAllXData(entity);
  if (!data) return false;
  const resbuf* app = findXDataApp(data.get(), xdata::kWallSide);
  settings = app != nullptr ? settingsAfter(app) : WallSideSettings{};
  return true;
}

bool writeWallSideSettings(const ads_name entity, const WallSideSettings& settings, const WallSideChanges& changes) {
  xdata::registerApplication(xdata::kWallSide);
  ResbufPtr data = readWithAllXData(entity);
  if (!data) return false;
  resbuf* app = findXDataApp(data.get(), xdata::kWallSide);
  WallSideSettings merged = app != nullptr ? settingsAfter(app) : WallSideSettings{};
  if (changes.height) merged.height = settings.height;
  if (changes.offset) merged.offset = settings.offset;
  if (changes.edges) merged.edges = settings.edges;
  if (changes.keepHeight) merged.keepHeight = settings.keepHeight;
  if (app == nullptr) {
    // -3 opens the extended data only on an entity that carries none yet.
    resbuf* group = findGroup(data.get(), -3) == nullptr ? acutBuildList(-3, 1001, xdata::kWallSide, 0)
                                                         : acutBuildList(1001, xdata::kWallSide, 0);
    lastNode(data.get())->rbnext = group;
    app = lastNode(group);
  }
  replaceValues(app, groupValues(merged));
  return acdbEntMod(data.get()) == RTNORM;
}

}  // namespace trlv
