// Finding the head items of an object's parameters group in place.
#include "objects/parameters/stored_parameters.h"

#include "core/geometry/resbuf_helpers.h"

namespace trlv {
namespace {

// The node when it is of that code within the group, else null; item moves past it.
resbuf* takeItem(resbuf*& item, int code) {
  // On a mismatch item stays put, so the next call can try the same node for another code.
  if (item == nullptr || item->restype == 1001 || item->restype != code) return nullptr;
  resbuf* found = item;
  item = item->rbnext;
  return found;
}

}  // namespace

StoredParameterItems findStoredParameters(resbuf* data, const char* application) {
  StoredParameterItems items;
  items.application = data != nullptr ? findXDataApp(data, application) : nullptr;
  if (items.application == nullptr) return items;
  resbuf* item = items.application->rbnext;
  items.file = takeItem(item, 1000);
  // The second string is required but not handed out; without it the search ends here with only
  // application and file set.
  if (items.file == nullptr || takeItem(item, 1000) == nullptr) return items;
  items.type = takeItem(item, 1070);
  // Has the same code as type, so the two are told apart by order alone.
  items.fixedPointIndex = takeItem(item, 1070);
  items.fixedPoint = takeItem(item, 1010);
  // The 1070 between the points is likewise stepped over, and dimensions and flags are looked for
  // only behind it.
  if (items.fixedPoint == nullptr || takeItem(item, 1070) == nullptr) return items;
  items.dimensions = takeItem(item, 1010);
  items.flags = takeItem(item, 1010);
  // This may be null or already the next application's 1001 node when no pairs follow;
  // findStoredPair stops on both.
  if (items.flags != nullptr) items.pairs = item;
  return items;
}

ResbufPtr readAllData(const ads_name entity) {
  ResbufPtr apps(acutBuildList(RTSTR, "*", 0));
  return ResbufPtr(acdbEntGetX(entity, apps.get()));
}

resbuf* findStoredPair(resbuf* first, int number) {
  for (resbuf* rb = first; rb != nullptr && rb->restype != 1001; rb = rb->rbnext) {
    // A number that ends the group has no value node, so it does not count as a pair.
    if (rb->restype == 1070 && rb->resval.rint == number && rb->rbnext != nullptr &&
        rb->rbnext->restype != 1001) {
      return rb->rbnext;
    }
  }
  return nullptr;
}

const char* storedFile(const StoredParameterItems& items) {
  // The result points into the data list and lasts only as long as that list does.
  return items.file != nullptr && items.file->resval.rstring != nullptr ? items.file->resval.rstring
                                                                         : "";
}

}  // namespace trlv
