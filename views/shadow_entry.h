// The shadow polygons that fall on one receiving face group.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

struct ShadowEntry {
  ShadowEntry* next = nullptr;
  ContourNode* polygons = nullptr;  // owned
  int number = 0;                   // the receiving group's number, or the entry's position
};

ShadowEntry* freeShadowEntries(ShadowEntry* head);

}  // namespace trlv
