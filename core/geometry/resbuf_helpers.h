// Operations on the host's result-buffer lists (entity data, extended data): find a group,
// find an application's data, set or insert a group without disturbing the extended data.
//
// Inserted groups go before the first node with a negative code after the head (the -3 that
// opens the extended data), at the end when there is none: a group placed among the extended
// data would be taken as the last application's. The head itself (the -1 entity name) always
// stays first.
#pragma once

#include "adsapi.h"

namespace trlv {

// The last node of a non-empty list.
resbuf* lastNode(resbuf* list);

// The first node, from the head, whose code is code, extended data included; null when none.
resbuf* findGroup(resbuf* list, int code);

// The first 1001 node whose application name equals appName without regard to case; the
// application's groups follow it. Null when none.
resbuf* findXDataApp(resbuf* list, const char* appName);

// Overwrite the value of the group found by findGroup, or insert a new group (see above).
// The list must not be empty.
void setIntGroup(resbuf* list, int code, int value);
void setRealGroup(resbuf* list, int code, double value);
// As the other two; answers the node that holds the point.
resbuf* setPointGroup(resbuf* list, int code, const ads_point point);

// Puts a text group of that code (1, 2, 6, 7, 8) in place of the first one found after the
// head, or inserts it before the first negative code after the head (or at the end). The old
// node is released. A null list gives the new node alone. Answers the head; the list is the
// caller's as before.
resbuf* replaceGroup(resbuf* list, int code, const char* text);

// Appends the application's name and its groups (run, taken over) after the last node of the
// entity's data, opening the extended data with -3 when the list has none. The list must not
// be empty and must not already hold the application.
void appendXDataApp(resbuf* list, const char* appName, resbuf* run);

}  // namespace trlv
