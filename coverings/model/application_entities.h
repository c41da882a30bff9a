// The entities of the drawing that carry one application's data, in the host's selection order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "adsapi.h"

namespace trlv {

// An entity name held by value.
struct HeldEntityName {
  std::array<std::int64_t, 2> name{};
  const std::int64_t* ads() const { return name.data(); }
};

// [working drawing] Every entity (only INSERTs when asked) carrying the application's data;
// empty when there is none.
std::vector<HeldEntityName> entitiesWithApplication(const char* application, bool insertsOnly);

// [working drawing] The application's data of the entity, from its 1001 on (the list returned
// owns it); null when the entity carries none.
ResbufPtr applicationData(const ads_name entity, const char* application, const resbuf*& app);

}  // namespace trlv
