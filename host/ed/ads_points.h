// Points between the prompt functions' ads_point arrays and AcGePoint3d.
#pragma once

#include "adsapi.h"
#include "geapi.h"

namespace trlvhost {

inline AcGePoint3d toPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

inline void toAds(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

}  // namespace trlvhost
