// ST3DPLANE with its SERIES blocks: the outlines of the structure planes of roofs and slabs.
#include <strings.h>

#include "objects/definitions/section_points.h"
#include "objects/draw/draw_array.h"
#include "objects/draw/draw_primitives.h"
#include "objects/placement/placement_sections.h"

namespace trlv {
namespace {

// Collects the outlines of ST3DPLANE into context.structurePlanes, newest first.
// parseSt3dplaneSection looks at the cursor line and hands BEGIN lines to readBeginOutline and
// SERIES lines to parseSeriesBlock, which replays the same lines once per copy. The outline
// readers add an empty plane at the front and then append points to it, so no other plane may be
// inserted in between. After a failure in the section parser all planes are dropped, including the
// half-filled one.
void newPlaneFront(ObjectContext& context) {
  context.structurePlanes.insert(context.structurePlanes.begin(), StructurePlane{});
}

// A BEGIN outline: its count line, then its points scaled in file order.
bool readBeginOutline(ObjectContext& context) {
  int count = 0;
  // The cursor still stands on the BEGIN line, which must be passed before the count can be read.
  if (!skipToNextLine(*context.lines) || !readCountLine(context, &count, 1)) return false;
  newPlaneFront(context);
  for (int i = 0; i < count; ++i) {
    Point3 point;
    if (readPointGroup(point, context) != 1) return false;
    appendPointNode(context.structurePlanes.front().outline, scaledPoint(context, point), 0, 0);
  }
  return true;
}

// A CONTORNO outline of copy k: its points transformed, not scaled.
bool readSeriesOutline(ObjectContext& context, const ArrayStep& step) {
  // A flag of 0 leaves this outline out. Its remaining lines are not skipped here: readSeriesCopy
  // passes over them as lines it does not know.
  if (readGenerationFlag(context) == 0) return true;
  int count = 0;
  if (!readCountLine(context, &count, 1)) return false;
  newPlaneFront(context);
  for (int i = 0; i < count; ++i) {
    Point3 point, moved;
    if (readPointGroup(point, context) != 1) return false;
    arrayTransform(step, point, moved);
    appendPointNode(context.structurePlanes.front().outline, moved, 0, 0);
  }
  // The result can be ignored, because the caller's next read reports the end of the lines.
  skipToNextLine(*context.lines);
  return true;
}

// The lines of one copy up to END_ARRAY, their outlines drawn when collect is set.
bool readSeriesCopy(ObjectContext& context, const ArrayStep& step, bool collect) {
  std::string line;
  for (;;) {
    if (readDefinitionLine(line, kKeywordChars, *context.lines, true) == nullptr) return false;
    // The whole line must equal the word, apart from case; a trailing space is enough to prevent
    // the match.
    if (strcasecmp(line.c_str(), "END_ARRAY") == 0) return true;
    if (collect && strcasecmp(line.c_str(), "CONTORNO") == 0 &&
        !readSeriesOutline(context, step)) {
      return false;
    }
  }
}

}  // namespace

int parseSeriesBlock(ObjectContext& context) {
  int count = 0;
  double unused = 0.0;
  int none = 0;
  ArrayStep step;
  // The groups must come in this order: number of copies, centre, displacement, angle.
  if (readValueGroup(true, count, unused, context) != 1 ||
      readPointGroup(step.centre, context) != 1 ||
      readPointGroup(step.displacement, context) != 1 ||
      readValueGroup(false, none, step.angle, context) != 1) {
    return -1;
  }
  DefinitionLines& lines = *context.lines;
  // The lines after the header are read once per copy, so their start is kept to go back to.
  std::size_t remembered = lines.cursorLine;
  // With no copies the block is still read through END_ARRAY; otherwise the section loop would
  // meet its inner lines.
  if (count <= 0) return readSeriesCopy(context, step, false) ? 0 : -1;
  for (int k = 0; k < count; ++k) {
    lines.cursorLine = remembered;
    lines.cursorPos = 0;
    // Steps count from 0: a count of 3 gives steps 0, 1 and 2, and two outlines with non-zero
    // flags then leave six planes.
    step.step = k;
    if (!readSeriesCopy(context, step, true)) return -1;
  }
  return 0;
}

int parseSt3dplaneSection(ObjectContext& context) {
  context.structurePlanes.clear();
  if (!findSectionAnew(context, "ST3DPLANE")) return 1;
  for (;;) {
    bool ok = true;
    if (cursorLineBegins(context, "END_ST3DPLANE")) {
      // Reaching the end word without a plane is an error, also when flags of 0 left out every
      // outline.
      if (!context.structurePlanes.empty()) return 1;
      ok = false;
    } else if (cursorLineBegins(context, "SERIES")) {
      ok = parseSeriesBlock(context) >= 0;
    } else if (cursorLineBegins(context, "BEGIN")) {
      ok = readBeginOutline(context);
    } else {
      // Lines that are not recognised are passed over without a message.
      ok = skipToNextLine(*context.lines);
    }
    if (!ok) {
      context.structurePlanes.clear();
      return -1;
    }
  }
}

}  // namespace trlv
