// Shared point readers of the placement sections.
#include "objects/definitions/section_points.h"

#include <strings.h>

#include <cstring>

#include "core/geometry/matrix4.h"
#include "objects/draw/draw_readers.h"

namespace trlv {

// Scales points, keeps them in owned node lists and locates sections for the section parsers. A
// list is released to a raw head, changed and taken back, so PointList stays the only owner
// between calls. The section helpers work on the cursor in context.lines; cursorLineBegins needs
// those lines to be present, whereas findSectionAnew tests for them.
Point3 scaledPoint(const ObjectContext& context, const Point3& point) {
  Point3 out;
  scalePoint({context.scale[0], context.scale[1], context.scale[2]}, point, out);
  return out;
}

void pushPointFront(PointList& list, const Point3& point, int a, int b) {
  PointNode* node = newPointNode(point.x, point.y, point.z, a, b, 0, 0);
  node->next = list.release();
  list.reset(node);
}

void appendPointNode(PointList& list, const Point3& point, int a, int b) {
  PointNode* head = list.release();
  appendPoint(&head, point, a, b, 0);
  list.reset(head);
}

bool readPointsFront(ObjectContext& context, int count, bool scaled, int a, PointList& list) {
  for (int i = 0; i < count; ++i) {
    Point3 point;
    if (readPointGroup(point, context) != 1) return false;
    // Points read as 1, 2, 3 end up as 3, 2, 1; those added before a bad group stay in the list.
    pushPointFront(list, scaled ? scaledPoint(context, point) : point, a, 0);
  }
  return true;
}

bool findSectionAnew(ObjectContext& context, const char* keyword) {
  return context.lines != nullptr && findSection(keyword, *context.lines, true) == 1;
}

bool cursorLineBegins(const ObjectContext& context, const char* text) {
  const DefinitionLines& lines = *context.lines;
  if (atEndOfLines(lines)) return false;
  // Only a prefix is compared, from the start of the line and whatever cursorPos is, so longer
  // words with the same beginning match too.
  return strncasecmp(lines.lines[lines.cursorLine].c_str(), text, std::strlen(text)) == 0;
}

}  // namespace trlv
