// Wall LINEs edited in place and cut into pieces.
#include "walls/editing/wall_line_edits.h"

#include "core/geometry/host_points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"

namespace trlv {

namespace {

// Reads a LINE's whole data list, overwrites its point groups, and hands the list back either to
// modify that line or to make a new one. Layer, colour and extended data carry over because the
// rest of the list is left untouched.
constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing

}  // namespace

ResbufPtr readWithAllXData(const ads_name entity) {
  resbuf apps{};
  apps.restype = RTSTR;
  // The wildcard asks for every application's extended data; without it copies would lose theirs.
  apps.resval.rstring = const_cast<char*>("*");
  return ResbufPtr(acdbEntGetX(entity, &apps));
}

bool setLinePoints(const ads_name line, const Point3* start, const Point3* end) {
  ResbufPtr data = readWithAllXData(line);
  if (!data) return false;
  ads_point p;
  if (start != nullptr) {
    toAdsPoint(*start, p);
    setPointGroup(data.get(), 10, p);
  }
  if (end != nullptr) {
    toAdsPoint(*end, p);
    setPointGroup(data.get(), 11, p);
  }
  return acdbEntMod(data.get()) == RTNORM;
}

bool makeLineFrom(resbuf* data, const Point3& from, const Point3& to, ads_name made) {
  // Cleared first so that a failed make leaves a null name. The name is then taken from the last
  // entity, as acdbEntMake does not return it.
  made[0] = made[1] = 0;
  ads_point p;
  toAdsPoint(from, p);
  setPointGroup(data, 10, p);
  toAdsPoint(to, p);
  setPointGroup(data, 11, p);
  return acdbEntMake(data) == RTNORM && acdbEntLast(made) == RTNORM;
}

bool copyLine(const ads_name source, const Point3& from, const Point3& to, ads_name made) {
  made[0] = made[1] = 0;
  ResbufPtr data = readWithAllXData(source);
  return data && makeLineFrom(data.get(), from, to, made);
}

int pickEntity(const char* prompt, ads_name entity, Point3& pick) {
  for (;;) {
    ads_point point;
    int status = acedEntSel(prompt, entity, point);
    if (status == RTNORM) {
      pick = {point[0], point[1], point[2]};
      return RTNORM;
    }
    if (status == RTNONE) return RTNONE;
    // ERRNO is consulted only after RTERROR, and only a missed pick loops.
    if (status != RTERROR || swapIntSysVar("ERRNO", -1) != kMissedPick) return RTCAN;
  }
}

}  // namespace trlv
