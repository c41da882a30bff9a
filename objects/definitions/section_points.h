// The point readers the placement sections share: scaled points put in front of a list or
// appended to it, counts on their own lines.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// The point multiplied per axis by the context's scale.
Point3 scaledPoint(const ObjectContext& context, const Point3& point);
void pushPointFront(PointList& list, const Point3& point, int a, int b);
void appendPointNode(PointList& list, const Point3& point, int a, int b);
// count point groups, scaled when asked, each put in front of the list with a. False on a bad
// group.
bool readPointsFront(ObjectContext& context, int count, bool scaled, int a, PointList& list);
// The section found from the start of the file.
bool findSectionAnew(ObjectContext& context, const char* keyword);
// The line at the cursor begins with the text, without regard to case.
bool cursorLineBegins(const ObjectContext& context, const char* text);

}  // namespace trlv
