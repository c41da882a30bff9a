// Duplicates of entities made from their data: the extended data of every application goes
// with them, and a complex entity (a heavy polyline with its vertices, a block reference
// with its attributes) comes whole, up to its SEQEND.
#pragma once

#include "adsapi.h"

namespace trlv {

// [working drawing] The entity's data with the extended data of every application, without
// the groups that name this entity (its name, handle, owner and reactors): what
// acdbEntMake takes to make a copy. Null when the entity cannot be read.
ResbufPtr copyableEntityData(const ads_name entity);

// [in a command] Makes a copy of the entity in the current space (or in the block being
// made), its sub-entities with it; data, when given, stands for the entity's own list (as
// copyableEntityData gives it, changed). A DIMENSION is copied with the host command COPY.
// copy receives the new main entity. False when the host refused a part; a complex entity
// refused half-way is ended so that the entity maker is left outside any sequence.
bool duplicateEntity(const ads_name entity, ads_name copy, ResbufPtr data = nullptr);

}  // namespace trlv
