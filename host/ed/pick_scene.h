// What picks and snaps look at: the visible entities of the working drawing's current space,
// each with what it draws in world coordinates.
#pragma once

#include <vector>

#include "ed/drawn_geometry.h"

namespace trlvhost {

struct SceneItem {
  AcDbObjectId id;                         // the entity
  std::vector<AcDbObjectId> containers;    // the block references that hold it, innermost first
  AcGeMatrix3d toWorld;                    // its block's coordinates to the world
  std::vector<DrawnPrimitive> primitives;  // what it draws, in world coordinates
};

// The entities of the current space in drawing order, skipping erased and invisible ones
// and those on layers that are off or frozen. With nested, a block reference gives the
// entities of its block (through nested references) instead of itself.
std::vector<SceneItem> currentSpaceItems(bool nested);

// The items of currentSpaceItems that may come within reach of p in plan (every one that
// does is among them), in the same order: only the entities there are drawn.
std::vector<SceneItem> currentSpaceItemsNear(bool nested, const AcGePoint3d& p, double reach);

// The item nearest p (in plan) within PICKBOX; null for none. Later items (drawn on top) win ties.
const SceneItem* nearestItem(const std::vector<SceneItem>& items, const AcGePoint3d& p);

}  // namespace trlvhost
