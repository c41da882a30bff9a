// FIXP, DRAG and ISLANDH: the fixed points, the drag outline and the hatch islands.
#include <vector>

#include "adsapi.h"
#include "core/number_text.h"
#include "edapi.h"
#include "objects/definitions/section_points.h"
#include "objects/draw/draw_primitives.h"
#include "objects/placement/placement_sections.h"

namespace trlv {
namespace {

// One group per line until the end word: points (with their codes when withCode) appended
// in file order. False on a bad group or when the lines end first.
bool readPointLines(ObjectContext& context, const char* endWord, bool withCode,
                    PointList& list) {
  // The end word is only looked at, not consumed: on success the cursor still stands on that line.
  while (!cursorLineBegins(context, endWord)) {
    std::string group;
    Point3 point;
    int code = 0;
    if (readGroup(group, *context.lines) < 0) return false;
    int read = withCode ? parsePointWithCode(group, point, code, context)
                        : parsePointTokens(group, point, context);
    // One group is taken from each line; the cursor then goes on to the next line before the end
    // word is tested again.
    if (read < 0 || !skipToNextLine(*context.lines)) return false;
    // The scale is applied here, once, so the stored points are already scaled and keep their code
    // as the node's second number.
    appendPointNode(list, scaledPoint(context, point), 0, code);
  }
  return true;
}

// Puts the new buffer in front of next, so a chain built by repeated calls runs from the last
// point to the first.
resbuf* pointBuffer(const Point3& point, resbuf* next) {
  resbuf* rb = acutNewRb(RT3DPOINT);
  rb->resval.rpoint[0] = point.x;
  rb->resval.rpoint[1] = point.y;
  rb->resval.rpoint[2] = point.z;
  rb->rbnext = next;
  return rb;
}

}  // namespace

int parseFixpSection(ObjectContext& context, bool resetIndex) {
  context.fixedPoints.reset();
  if (!findSectionAnew(context, "FIXP")) {
    // Without the section the object gets a single fixed point at the origin, and the index goes
    // to 1 even when resetIndex is false.
    pushPointFront(context.fixedPoints, {}, 0, 0);
    context.fixedPointIndex = 1;
    return 1;
  }
  // A section that is present but holds no point fails like a bad group; the partial list is
  // dropped and the index keeps its value.
  if (!readPointLines(context, "END_FIXP", true, context.fixedPoints) ||
      context.fixedPoints == nullptr) {
    context.fixedPoints.reset();
    return -1;
  }
  if (resetIndex) context.fixedPointIndex = 1;
  return 1;
}

int parseIslandhSection(ObjectContext& context) {
  context.islandPoints.reset();
  // A missing section is a valid case with no islands, while a section found without points
  // returns -1.
  if (!findSectionAnew(context, "ISLANDH")) return 1;
  if (!readPointLines(context, "END_ISLANDH", false, context.islandPoints) ||
      context.islandPoints == nullptr) {
    context.islandPoints.reset();
    return -1;
  }
  return 1;
}

int parseDragSection(ObjectContext& context) {
  context.dragOutline.reset();
  if (!findSectionAnew(context, "DRAG")) return 1;
  int counts[2] = {0, 0};
  // The first count is the number of points, the second the number of edges that join them.
  if (!readCountLine(context, counts, 2)) return -1;
  if (counts[0] > kMostDragPoints) {
    acutPrintf("\nToo many points in DRAG section(max allowed 70)");
    return -1;
  }
  // A negative count becomes zero here; converted directly to size_t it would ask for a huge
  // vector.
  std::vector<Point3> points(static_cast<std::size_t>(std::max(counts[0], 0)));
  for (Point3& point : points) {
    if (readPointGroup(point, context) != 1) return -1;
  }
  resbuf* outline = nullptr;
  for (int e = 0; e < counts[1]; ++e) {
    std::string group;
    bool ok = readGroup(group, *context.lines) >= 0;
    std::string_view numbers = group;
    // A number that cannot be read becomes 0, which the range test below refuses because the file
    // counts points from 1.
    const int i = ok ? scanInt(numbers).value_or(0) : 0;
    const int j = i != 0 ? scanInt(numbers).value_or(0) : 0;
    ok = ok && i >= 1 && j >= 1 && i <= counts[0] && j <= counts[0];
    if (!ok) {
      // The chain belongs to the context only after the final reset, so an early return must
      // release it here.
      acutRelRb(outline);
      return -1;
    }
    // Each edge adds two buffers in front: edges 1-2 and 2-3 give the chain 3, 2, 2, 1.
    // Neighbouring pairs still describe the edges, in reverse order.
    outline = pointBuffer(scaledPoint(context, points[static_cast<std::size_t>(i - 1)]), outline);
    outline = pointBuffer(scaledPoint(context, points[static_cast<std::size_t>(j - 1)]), outline);
  }
  context.dragOutline.reset(outline);
  return 1;
}

}  // namespace trlv
