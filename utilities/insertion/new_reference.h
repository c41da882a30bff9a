// The block an insertion uses, the block reference it has just made, and what the module sets
// on that reference.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"

namespace trlv {

// [working drawing] True when the drawing defines a block of the name.
bool blockDefined(const std::string& name);

// The last entity before an insertion, to tell the reference it makes.
struct LastEntity {
  ads_name name = {0, 0};
  bool any = false;
};

// [working drawing] The last main entity of the drawing now.
LastEntity lastEntity();

// [working drawing] The new last entity when it is a block reference made after before
// (not a piece of an exploded block, not an older entity); false otherwise.
bool newBlockReference(const LastEntity& before, ads_name reference);

// [working drawing] The attributes of the reference, in order.
std::vector<std::string> attributeTags(const ads_name reference);

// [working drawing] Gives the reference's attributes the values in order; attributes past
// the values keep theirs.
void setAttributeValues(const ads_name reference, const std::vector<std::string>& values);

// What the module changes on a new reference.
struct ReferenceChange {
  std::string layer;                  // empty: unchanged
  std::optional<double> elevation;    // the z of the insertion point
  std::optional<double> symbolScale;  // tags the reference as a symbol of that scale
};

// [working drawing] Applies the change through one entity modification; false when the
// host refused it.
bool changeReference(const ads_name reference, const ReferenceChange& change);

}  // namespace trlv
