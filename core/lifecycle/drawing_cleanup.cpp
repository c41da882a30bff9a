// The "ASC_BOUNDS" clean-up of a loading drawing.
#include "core/lifecycle/drawing_cleanup.h"

#include <cstdint>
#include <cstring>

#include "adsapi.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv {
namespace {

constexpr const char* kApplication = "ACAD";
constexpr const char* kBoundsMarker = "ASC_BOUNDS";  // compared with case

bool holdsBoundsMarker(resbuf* list) {
  const resbuf* text = findGroup(list, 1000);
  return text != nullptr && text->resval.rstring != nullptr &&
         std::strcmp(text->resval.rstring, kBoundsMarker) == 0;
}

// The entity keeps the application's name and loses every group after it.
void dropApplicationData(resbuf* list) {
  resbuf* application = findXDataApp(list, kApplication);
  if (application == nullptr) return;
  acutRelRb(application->rbnext);
  application->rbnext = nullptr;
  // An entity the host refuses to change (on a locked layer) keeps its data.
  (void)acdbEntMod(list);
}

void cleanEntity(const ads_name entity, const resbuf* applications) {
  ResbufPtr list(acdbEntGetX(entity, applications));
  if (list != nullptr && holdsBoundsMarker(list.get())) dropApplicationData(list.get());
}

}  // namespace

void stripAscBoundsXdata() {
  ResbufPtr filter(acutBuildList(-3, 1001, kApplication, 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return;
  ResbufPtr applications(acutBuildList(RTSTR, kApplication, 0));
  std::int32_t count = 0;
  // A set the host just made answers its length.
  (void)acedSSLength(set, &count);
  for (std::int32_t i = 0; i < count; ++i) {
    ads_name entity;
    if (acedSSName(set, i, entity) == RTNORM) cleanEntity(entity, applications.get());
  }
  // The set was made above, so it is known to the host.
  (void)acedSSFree(set);
}

}  // namespace trlv
