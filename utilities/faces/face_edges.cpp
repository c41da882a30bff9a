// Switching the visibility of one edge of a 3DFACE.
#include "utilities/faces/face_edges.h"

#include "adsgeom.h"
#include "core/geometry/resbuf_helpers.h"
#include "utilities/common/entity_changes.h"

namespace trlv {
namespace {

// Column 3 of the matrix is the translation. p and out must be different arrays, since out[0] is
// written before the later rows read p[0].
void transformPoint(const ads_matrix m, const ads_point p, ads_point out) {
  for (int r = 0; r < 3; ++r) out[r] = m[r][0] * p[0] + m[r][1] * p[1] + m[r][2] * p[2] + m[r][3];
}

}  // namespace

int edgeNearest(const ads_point corners[4], const ads_point point) {
  int best = 0;
  double bestExcess = 0.0;
  for (int i = 0; i < 4; ++i) {
    const double* a = corners[i];
    const double* b = corners[(i + 1) % 4];
    // By the triangle inequality this is zero on the edge and grows away from it. For a square of
    // side 100 and the point (50,1), the bottom edge gives about 0.02 and the right edge about 61.
    const double excess = acutDistance(a, point) + acutDistance(b, point) - acutDistance(a, b);
    if (i == 0 || excess < bestExcess) {
      best = i;
      bestExcess = excess;
    }
  }
  return best;
}

bool toggleFaceEdge(const ads_point point, const ads_matrix xform, const ads_name face) {
  ResbufPtr data = entityDataWithXData(face);
  if (!data) return false;
  ads_point corners[4];
  for (int i = 0; i < 4; ++i) {
    const resbuf* corner = findGroup(data.get(), 10 + i);
    if (corner == nullptr) return false;
    transformPoint(xform, corner->resval.rpoint, corners[i]);
  }
  const resbuf* flags = findGroup(data.get(), 70);
  const int bit = 1 << edgeNearest(corners, point);
  // The exclusive or flips this edge's bit and keeps the other three; a face without group 70
  // counts as 0, all edges visible.
  setIntGroup(data.get(), 70, (flags != nullptr ? flags->resval.rint : 0) ^ bit);
  return acdbEntMod(data.get()) == RTNORM;
}

}  // namespace trlv
