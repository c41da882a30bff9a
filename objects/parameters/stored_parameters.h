// The items of an object's parameters group in an entity data list read with its extended
// data, found in place so that a command can change them and write the list back.
#pragma once

#include "adsapi.h"

namespace trlv {

// The nodes of the group's head, each null when the group lacks it or it is of another kind;
// pairs is the first node after the flags point, where the (1070 number, value) pairs start.
struct StoredParameterItems {
  resbuf* application = nullptr;
  resbuf* file = nullptr;
  resbuf* type = nullptr;
  resbuf* fixedPointIndex = nullptr;
  resbuf* fixedPoint = nullptr;
  resbuf* dimensions = nullptr;
  resbuf* flags = nullptr;
  resbuf* pairs = nullptr;
};

// The items of the application's group in data (null data gives none found).
StoredParameterItems findStoredParameters(resbuf* data, const char* application);

// [working drawing] The entity's data with the extended data of every application; null when
// it cannot be read.
ResbufPtr readAllData(const ads_name entity);

// The value node of the pair whose number is number, among the pairs from first up to the
// next application; null when none.
resbuf* findStoredPair(resbuf* first, int number);

// The definition file name of the group, empty when missing.
const char* storedFile(const StoredParameterItems& items);

}  // namespace trlv
