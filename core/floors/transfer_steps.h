// The steps of a floor transfer: entity lists taken from selections, one object or one
// stair moved (or copied) to another floor, and the current floor set.
//
// An entity is changed whole or not at all: one that cannot be opened for writing (or whose
// copy the host refuses) is reported on the command line and keeps its layer and place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "adsapi.h"
#include "core/layers/layer_catalogue.h"

namespace trlv {

using EntityRef = std::array<std::int64_t, 2>;  // an entity name, as a value
using EntityRefs = std::vector<EntityRef>;

// [working drawing] The main entities that the filter selects ("X"); empty when none.
EntityRefs selectEntities(const resbuf* filter);
// [working drawing] Appends the main entities on the layer of exactly that name.
void appendEntitiesOnLayer(const std::string& layer, EntityRefs& entities);
// [any] The entities of a selection set, in order.
EntityRefs selectionEntities(const ads_name selection);

// [in a command] An object of a floor layer ("TRLV" + base name + floor) goes to the layer of
// the same base on newElevation, made from the catalogue, raised by the difference of the
// floors; copy leaves a duplicate in its place first. Objects of no floor, or on a layer
// without the "TRLV" prefix, are left alone. False when the object could not be changed.
bool transferObject(const EntityRef& entity, double newElevation, bool copy,
                    const PXR_LAYERC& catalogue);
// [in a command] A stair goes to newElevation: its block's entities to the layers of the new
// floor, the reference raised (and, when it lies on a program floor layer, put on the layer
// of the same base on the floor raised as much), and its stored start and arrival
// elevations raised with it; copy leaves a duplicate (with a block of its own) on the old
// floor first. A block that other references use is copied for the stair first, so that
// they stay as they are. False when the stair could not be changed.
bool transferStair(const EntityRef& stair, double newElevation, bool copy,
                   const PXR_LAYERC& catalogue);
// [in a command] Raises the entity by shift, on its own layer; false when it could not.
bool moveOnItsLayer(const EntityRef& entity, double shift);

// [in a command] The elevation becomes the current floor (SQPAV and the host ELEVATION),
// shown on the status line.
void makeCurrentFloor(double elevation);

}  // namespace trlv
