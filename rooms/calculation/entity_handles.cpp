// The handle of an entity from its data.
#include "rooms/calculation/entity_handles.h"

#include "core/geometry/resbuf_helpers.h"

namespace trlv {

std::string entityHandle(const ads_name entity) {
  ResbufPtr data(acdbEntGet(entity));
  const resbuf* handle = findGroup(data.get(), 5);
  return handle != nullptr && handle->resval.rstring != nullptr ? handle->resval.rstring : "";
}

}  // namespace trlv
