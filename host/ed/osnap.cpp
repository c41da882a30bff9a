// acedOsnap: the snap point of the given modes nearest the point, on the entities within
// PICKBOX of it (entities inside block references included).
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ed/editor_vars.h"
#include "ed/pick_geometry.h"
#include "ed/pick_scene.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// One row per accepted mode. parseModes compares the prefix with an upper-case word, so the
// prefixes must be in capitals.
struct ModeName {
  const char* prefix;  // the first three letters the platform reads
  SnapMode mode;
};
constexpr ModeName kModes[] = {
    {"NEA", SnapMode::Near}, {"END", SnapMode::End}, {"MID", SnapMode::Mid},
    {"INT", SnapMode::Int},  {"CEN", SnapMode::Cen}, {"PER", SnapMode::Per},
};

// The modes of a list like "_END,_MID"; nothing when a mode is unknown.
std::optional<std::vector<SnapMode>> parseModes(const char* text) {
  std::vector<SnapMode> modes;
  std::string word;
  auto flush = [&]() -> bool {
    // Empty words are passed over, so "END,,MID" and a trailing comma are accepted.
    if (word.empty()) return true;
    for (const ModeName& m : kModes) {
      // Letters after the third are not looked at: ENDPOINT is taken as END, while EN is too short
      // and fails the whole list.
      if (word.size() >= 3 && word.compare(0, 3, m.prefix) == 0) {
        modes.push_back(m.mode);
        word.clear();
        return true;
      }
    }
    return false;
  };
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == ',' || *c == ' ') {
      if (!flush()) return std::nullopt;
    } else if (*c != '_') {
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
  }
  // The last word has no separator after it and is flushed here. A text of separators alone gives
  // no modes and is refused too.
  if (!flush() || modes.empty()) return std::nullopt;
  return modes;
}

// The pieces of what lies within the aperture of p.
std::vector<Piece> piecesNear(const AcGePoint3d& p, double aperture) {
  std::vector<Piece> near;
  for (const SceneItem& item : currentSpaceItemsNear(true, p, aperture)) {
    for (const DrawnPrimitive& prim : item.primitives) {
      for (const Piece& piece : piecesOf(prim)) {
        AcGePoint3d nearest;
        // Each piece is measured by itself, so a long polyline contributes just the segments close
        // to the pick.
        if (planDistance(piece, p, nearest) <= aperture) near.push_back(piece);
      }
    }
  }
  return near;
}

double planGap(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace
}  // namespace trlvhost

using namespace trlvhost;

// Gathers the candidates of every mode and keeps the one nearest pt in plan. The modes have no
// rank; on an equal gap the candidate found first stays. result is written on RTNORM alone.
int acedOsnap(const ads_point pt, const char* mode, ads_point result) {
  if (pt == nullptr || mode == nullptr || result == nullptr) return RTERROR;
  const auto modes = parseModes(mode);
  if (!modes) return RTERROR;
  const AcGePoint3d p(pt[0], pt[1], pt[2]);
  const double aperture = editorReal("PICKBOX");
  const std::vector<Piece> near = piecesNear(p, aperture);
  const AcGePoint3d from = editorPoint("LASTPOINT");

  std::optional<AcGePoint3d> best;
  double bestGap = std::numeric_limits<double>::max();
  auto consider = [&](const AcGePoint3d& candidate) {
    const double gap = planGap(candidate, p);
    if (gap < bestGap) {
      best = candidate;
      bestGap = gap;
    }
  };
  for (SnapMode m : *modes) {
    for (std::size_t i = 0; i < near.size(); ++i) {
      if (m != SnapMode::Int) {
        for (const AcGePoint3d& s : snapPoints(near[i], m, m == SnapMode::Near ? p : from)) consider(s);
        continue;
      }
      // Starting at i + 1 takes each pair once and no piece with itself.
      for (std::size_t j = i + 1; j < near.size(); ++j) {
        for (const AcGePoint3d& s : intersections(near[i], near[j])) {
          // Two pieces can both pass near the pick and yet cross far from it, so a crossing must
          // lie within the aperture itself.
          if (planGap(s, p) <= aperture) consider(s);
        }
      }
    }
  }
  if (!best) return RTERROR;
  result[0] = best->x;
  result[1] = best->y;
  result[2] = best->z;
  return RTNORM;
}
