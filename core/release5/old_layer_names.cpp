// The layer names of release 5: floor elevations with an underscore for the decimal point,
// and slab layer prefixes that began with "3D".
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "adsapi.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/release5/release5_conversion.h"

namespace trlv {

namespace {

constexpr const char* kFloorPrefix = "TRLV";
constexpr std::size_t kFloorPrefixLength = 4;
constexpr const char* kOld3DPrefix = "3D";
constexpr std::size_t kOld3DPrefixLength = 2;
constexpr int kTextCode = 1000;

// Cuts "3D" from the text node when it begins with it and holds more; true when cut.
bool cut3DPrefix(resbuf* node) {
  if (node == nullptr || node->restype != kTextCode || node->resval.rstring == nullptr) {
    return false;
  }
  const char* text = node->resval.rstring;
  if (std::strlen(text) <= kOld3DPrefixLength) return false;
  if (strncasecmp(text, kOld3DPrefix, kOld3DPrefixLength) != 0) return false;
  char* shorter = acutNewString(text + kOld3DPrefixLength);
  // The host allocates resbuf strings with malloc and frees them with the list.
  std::free(node->resval.rstring);
  node->resval.rstring = shorter;
  return true;
}

void strip3DPrefixOf(const ads_name entity) {
  ResbufPtr allApplications(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  ResbufPtr data(acdbEntGetX(entity, allApplications.get()));
  if (!data) return;
  resbuf* application = findXDataApp(data.get(), xdata::kCovering);
  if (application == nullptr) return;
  cut3DPrefix(application->rbnext);
  // A refused write leaves the entity with its old prefix, which the slab code still reads.
  (void)acdbEntMod(data.get());
}

}  // namespace

bool convertOldFloorLayerName(std::string& name) {
  bool floorLayer = name.size() >= kFloorPrefixLength &&
                    strncasecmp(name.c_str(), kFloorPrefix, kFloorPrefixLength) == 0;
  if (!floorLayer) return false;
  std::size_t dollar = name.find('$', kFloorPrefixLength);
  if (dollar == std::string::npos) return false;
  std::size_t underscore = name.find('_', dollar + 1);
  if (underscore == std::string::npos) return false;
  name[underscore] = '.';
  return true;
}

void stripSlab3DPrefix() {
  ResbufPtr filter(acutBuildList(-3, 1001, xdata::kCovering, 0));
  ads_name found;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), found) != RTNORM) return;
  std::int32_t length = 0;
  if (acedSSLength(found, &length) == RTNORM) {
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      if (acedSSName(found, i, entity) == RTNORM) strip3DPrefixOf(entity);
    }
  }
  acedSSFree(found);
}

}  // namespace trlv
