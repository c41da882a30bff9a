// Reading opening tags from their extended data.
#include "walls/openings/opening_tags.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/floor_layer_names.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/entity_names.h"

namespace trlv {
namespace {

constexpr int kXDataInteger = 1070;
constexpr int kXDataReal = 1040;
// AutoCAD transforms points of this group together with their entity, so stored jambs and outlines
// follow a moved opening.
constexpr int kXDataPoint = 1011;
constexpr int kXDataBrace = 1002;
constexpr int kXDataApplication = 1001;

// A cursor over the groups of one application: it stops at the next application's name.
class GroupCursor {
 public:
  explicit GroupCursor(const resbuf* first) : m_node(first) {}
  // Null at the end of the list and at the next application's name; the other methods go through
  // this test and so stop there too.
  const resbuf* peek() const {
    return m_node != nullptr && m_node->restype != kXDataApplication ? m_node : nullptr;
  }
  bool at(int code) const { return peek() != nullptr && m_node->restype == code; }
  const resbuf* take() {
    const resbuf* node = peek();
    if (node != nullptr) m_node = m_node->rbnext;
    return node;
  }
  bool atBrace(char c) const { return at(kXDataBrace) && m_node->resval.rstring != nullptr && m_node->resval.rstring[0] == c; }

 private:
  const resbuf* m_node;
};

Point3 pointOf(const resbuf* node) {
  return {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
}

// The next value when it has the code; the fallback (and nothing taken) otherwise.
double takeReal(GroupCursor& cursor, double fallback) {
  // A value of another type stays in place for the next read, which is what makes single values
  // optional.
  return cursor.at(kXDataReal) ? cursor.take()->resval.rreal : fallback;
}
std::int32_t takeInteger(GroupCursor& cursor, std::int32_t fallback) {
  return cursor.at(kXDataInteger) ? cursor.take()->resval.rint : fallback;
}

// Appends the point unless it repeats the last one; a repeat gives its code to the last node.
void appendDistinct(PointNode*& head, PointNode*& last, const Point3& point, std::int32_t code) {
  // Merging repeats avoids an edge of no length. The later code wins because a node's code belongs
  // to the edge that starts there: A with code 1, A with code 2, then B gives one node A whose
  // edge to B has code 2.
  if (last != nullptr && samePoint(last->point, point, true)) {
    last->edgeCode = code;
    return;
  }
  // With last still null, appendPoint puts the new node into last itself and head takes it over;
  // later nodes are hung behind last, which then moves on.
  appendPoint(&last, point, code, 0, 0);
  if (head == nullptr) head = last;
  if (last->next != nullptr) last = last->next;
}

// A braced run of points (a jamb profile): every code 1.
PointNode* readJamb(GroupCursor& cursor) {
  // A missing brace gives a null jamb, for which readOpeningTagFromXData rejects the whole tag.
  if (!cursor.atBrace('{')) return nullptr;
  cursor.take();
  PointNode* head = nullptr;
  PointNode* last = nullptr;
  while (cursor.at(kXDataPoint)) appendDistinct(head, last, pointOf(cursor.take()), kEdgeStraight);
  if (cursor.atBrace('}')) cursor.take();
  return head;
}

// A run of (edge code, point) pairs ended by a 1002; an opening brace before it is skipped.
// False when no run is left.
bool readOutline(GroupCursor& cursor, PointNode*& out) {
  if (cursor.atBrace('{')) cursor.take();
  if (cursor.peek() == nullptr) return false;
  PointNode* head = nullptr;
  PointNode* last = nullptr;
  // The code holds for all following points until another integer replaces it.
  std::int32_t code = kEdgeStraight;
  while (cursor.peek() != nullptr && !cursor.at(kXDataBrace)) {
    const resbuf* node = cursor.take();
    if (node->restype == kXDataInteger) code = node->resval.rint;
    if (node->restype == kXDataPoint) appendDistinct(head, last, pointOf(node), code);
  }
  // Takes the closing 1002, so that the next call starts at the next run. An empty pair of braces
  // therefore yields a null outline but still counts as a run, and later outlines keep their
  // places.
  cursor.take();
  out = head;
  return true;
}

bool hasTwoPoints(const PointNode* jamb) { return jamb != nullptr && jamb->next != nullptr; }

// Needs both jambs non-empty, as it reads their first and last nodes unchecked.
void fillJambPoints(OpeningTag& tag, const Point3 corners[2]) {
  const Point3& firstA = tag.jambA->point;
  const Point3& lastA = lastNode(tag.jambA)->point;
  const Point3& firstB = tag.jambB->point;
  const Point3& lastB = lastNode(tag.jambB)->point;
  switch (tag.kind) {
    case kOpeningCurved:
      // For a curved opening P1 is no point: x and y hold the angles of the two jambs about the
      // insertion point and z the radius of the first jamb point. With the centre at the origin
      // and jambs starting at (0,5) and (5,0), it holds a quarter turn, zero and 5.
      tag.P1 = {vectorAngle(firstA.y - tag.insertion.y, firstA.x - tag.insertion.x),
                vectorAngle(firstB.y - tag.insertion.y, firstB.x - tag.insertion.x),
                distance2d(tag.insertion, firstA)};
      tag.P3 = firstA, tag.P5 = lastA, tag.P4 = firstB, tag.P6 = lastB;
      break;
    case kOpeningCorner:
      // P1-P2-P3 runs along one face of the corner through the jambs' last points, P4-P5-P6 along
      // the other through their first points.
      tag.P2 = corners[0], tag.P5 = corners[1];
      tag.P4 = firstA, tag.P1 = lastA, tag.P6 = firstB, tag.P3 = lastB;
      break;
    default:
      tag.P1 = lastA, tag.P2 = lastB, tag.P3 = firstA, tag.P4 = firstB;
      break;
  }
}

}  // namespace

// The tag owns these lists, so an outline handed out by openingOutlineOnFace must not be used
// after its tag is freed.
OpeningTag* freeOpeningTags(OpeningTag* head) {
  return freeNodes(head, [](OpeningTag* tag) {
    for (PointNode* list : {tag->jambA, tag->jambB, tag->cutA, tag->cutB, tag->cutC, tag->cutD, tag->points}) {
      freePoints(list);
    }
  });
}

// Returns null when the application's data is absent, does not start with an integer, or has a
// jamb of fewer than two distinct points. The caller owns the result.
OpeningTag* readOpeningTagFromXData(const resbuf* xdata, const Point3& insertion, const char* layerName,
                                    const ads_name entity) {
  const resbuf* app = findXDataApp(const_cast<resbuf*>(xdata), xdata::kCutProfiles);
  if (app == nullptr) return nullptr;
  GroupCursor cursor(app->rbnext);
  if (!cursor.at(kXDataInteger)) return nullptr;
  OpeningTagPtr tag(new OpeningTag);
  setEntityName(tag->entity, entity);
  tag->insertion = insertion;
  if (layerName != nullptr) layerFloorElevation(layerName, tag->elevation);
  // The groups are read in stored order and told apart by type alone: if only two reals stand
  // before the reserved integer, they fill value190 and value11015, and value192 stays 0.
  tag->kind = takeInteger(cursor, 0);
  tag->value191 = takeInteger(cursor, 0);
  tag->value190 = takeReal(cursor, 0.0);
  tag->value11015 = takeReal(cursor, 0.0);
  tag->value192 = takeReal(cursor, 0.0);
  tag->reserved = takeInteger(cursor, 0);
  tag->wallThickness = takeReal(cursor, 0.0);
  tag->value11016 = takeReal(cursor, tag->value11015);
  Point3 corners[2];
  for (int i = 0; i < 2 && cursor.at(kXDataPoint); ++i) corners[i] = pointOf(cursor.take());
  tag->jambA = readJamb(cursor);
  tag->jambB = readJamb(cursor);
  if (!hasTwoPoints(tag->jambA) || !hasTwoPoints(tag->jambB)) return nullptr;
  // The outlines are stored in the order B, A, D, C; data that ends early leaves the remaining
  // ones as they were constructed.
  PointNode** outlines[] = {&tag->cutB, &tag->cutA, &tag->cutD, &tag->cutC};
  for (PointNode** outline : outlines) {
    if (!readOutline(cursor, *outline)) break;
  }
  fillJambPoints(*tag, corners);
  return tag.release();
}

OpeningTag* readOpeningTag(const ads_name entity) {
  ResbufPtr data = readWithAllXData(entity);
  if (!data) return nullptr;
  const resbuf* layer = findGroup(data.get(), 8);
  const resbuf* insertion = findGroup(data.get(), 10);
  // Without an insertion group the default point is used; the layer name, when present, serves to
  // find the floor elevation.
  Point3 at = insertion != nullptr ? pointOf(insertion) : Point3{};
  return readOpeningTagFromXData(data.get(), at, layer != nullptr ? layer->resval.rstring : nullptr, entity);
}

}  // namespace trlv
