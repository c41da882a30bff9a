// Finding and setting groups in result-buffer lists.
#include "core/geometry/resbuf_helpers.h"

#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Searches and edits singly linked resbuf lists in place. The integer, real and point setters go
// through groupToSet, which reuses the first node with the code or splices in a new one.
// replaceGroup and appendXDataApp link in nodes of their own, and a non-null head stays the head
// throughout.
constexpr int kApplicationNameCode = 1001;

// The last node before the first negative code after the head: where a new group goes.
resbuf* insertionPoint(resbuf* list) {
  // Starting at the head leaves its own negative code untested: codes -1, 0, 8, -3 give the 8
  // node, and -1, -3 give the head.
  resbuf* previous = list;
  for (resbuf* node = list->rbnext; node != nullptr && node->restype >= 0; node = node->rbnext)
    previous = node;
  return previous;
}

void insertAfter(resbuf* at, resbuf* node) {
  node->rbnext = at->rbnext;
  at->rbnext = node;
}

// The node of the code, found or inserted as a new one.
resbuf* groupToSet(resbuf* list, int code) {
  if (resbuf* found = findGroup(list, code)) return found;
  resbuf* node = acutNewRb(code);
  insertAfter(insertionPoint(list), node);
  return node;
}

}  // namespace

resbuf* findGroup(resbuf* list, int code) {
  for (resbuf* node = list; node != nullptr; node = node->rbnext) {
    if (node->restype == code) return node;
  }
  return nullptr;
}

resbuf* findXDataApp(resbuf* list, const char* appName) {
  for (resbuf* node = list; node != nullptr; node = node->rbnext) {
    // The code is tested first because resval is a union, and rstring means something only in a
    // string group.
    if (node->restype == kApplicationNameCode && node->resval.rstring != nullptr &&
        xdata::sameApplication(node->resval.rstring, appName))
      return node;
  }
  return nullptr;
}

void setIntGroup(resbuf* list, int code, int value) {
  groupToSet(list, code)->resval.rint = static_cast<short>(value);
}

void setRealGroup(resbuf* list, int code, double value) {
  groupToSet(list, code)->resval.rreal = value;
}

resbuf* setPointGroup(resbuf* list, int code, const ads_point point) {
  resbuf* node = groupToSet(list, code);
  for (int i = 0; i < 3; ++i) node->resval.rpoint[i] = point[i];
  return node;
}

resbuf* replaceGroup(resbuf* list, int code, const char* text) {
  resbuf* made = acutBuildList(code, text, 0);
  // If the new node could not be built, the list comes back unchanged.
  if (list == nullptr || made == nullptr) return list != nullptr ? list : made;
  resbuf* previous = list;
  resbuf* node = list->rbnext;
  while (node != nullptr && node->restype != code && node->restype >= 0) {
    previous = node;
    node = node->rbnext;
  }
  previous->rbnext = made;
  if (node != nullptr && node->restype == code) {
    made->rbnext = node->rbnext;
    // acutRelRb frees the whole chain from the node it is given, so the old node must be cut loose
    // first or the rest of the list would go with it.
    node->rbnext = nullptr;
    acutRelRb(node);
  } else {
    made->rbnext = node;
  }
  return list;
}

resbuf* lastNode(resbuf* list) {
  while (list->rbnext != nullptr) list = list->rbnext;
  return list;
}

void appendXDataApp(resbuf* list, const char* appName, resbuf* run) {
  resbuf* last = lastNode(list);
  if (findGroup(list, -3) == nullptr) {
    last->rbnext = acutNewRb(-3);
    last = last->rbnext;
  }
  last->rbnext = acutNewRb(1001);
  last->rbnext->resval.rstring = acutNewString(appName);
  // The run is linked, not copied, so the caller must not release it; a null run leaves the name
  // without groups.
  last->rbnext->rbnext = run;
}

}  // namespace trlv
