// Writing and reading the hatch data.
#include "utilities/hatch/hatch_xdata.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Turns a hatch's values and loops into an extended data list and back. hatchXData writes the
// values in a fixed order and then each loop between braces; readHatchXData finds the
// application's section, walks the same order with a cursor and rebuilds the loops as a new list.
// Writer and reader agree only through that order and the group codes, so a change to one needs
// the same change in the other.
Point3 pointOf(const resbuf* node) {
  return {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
}

// The node after node when it has that code, else null (the cursor stays).
const resbuf* expect(const resbuf*& cursor, int code) {
  const resbuf* next = cursor == nullptr ? nullptr : cursor->rbnext;
  if (next == nullptr || next->restype != code) return nullptr;
  cursor = next;
  return next;
}

// The seven values after the kind, in table order; false when one is missing.
bool readValues(const resbuf*& cursor, HatchTag& tag) {
  // Each step runs only when the one before succeeded, so a gap anywhere leaves layer null and the
  // single test below covers all seven.
  const resbuf* scale = expect(cursor, 1040);
  const resbuf* angle = scale ? expect(cursor, 1040) : nullptr;
  const resbuf* pattern = angle ? expect(cursor, 1000) : nullptr;
  const resbuf* a = pattern ? expect(cursor, 1011) : nullptr;
  const resbuf* b = a ? expect(cursor, 1011) : nullptr;
  const resbuf* c = b ? expect(cursor, 1011) : nullptr;
  const resbuf* layer = c ? expect(cursor, 1000) : nullptr;
  if (layer == nullptr) return false;
  tag.scale = scale->resval.rreal;
  tag.angle = angle->resval.rreal;
  // A std::string cannot be built from a null pointer, so a missing text is read as empty.
  tag.pattern = pattern->resval.rstring ? pattern->resval.rstring : "";
  tag.a = pointOf(a);
  tag.b = pointOf(b);
  tag.c = pointOf(c);
  tag.layer = layer->resval.rstring ? layer->resval.rstring : "";
  // When there is no offset the cursor stays on the layer node, so the caller's next node is still
  // the first brace.
  const resbuf* offset = expect(cursor, 1040);
  tag.offset = offset ? offset->resval.rreal : 0.0;
  return true;
}

// Opening and closing braces are not told apart; readLoops relies on their alternating.
bool isBrace(const resbuf* node) { return node != nullptr && node->restype == 1002; }

// The loops that follow: from each 1002 to the next, its 1011 vertices with the 1070 after
// each as its edge code.
ContourNode* readLoops(const resbuf* node) {
  ContourList loops;
  ContourNode* last = nullptr;
  for (; node != nullptr; node = node->rbnext) {
    if (!isBrace(node)) continue;
    PointNode* points = nullptr;
    // The inner loop moves the outer one's node and stops on the closing brace, which the outer
    // increment then skips; otherwise that brace would open another loop.
    for (node = node->rbnext; node != nullptr && !isBrace(node); node = node->rbnext) {
      if (node->restype != 1011) continue;
      // The code is read by looking one node ahead. The 1070 itself is passed over on the next
      // turn because it is not a 1011.
      int code = node->rbnext != nullptr && node->rbnext->restype == 1070 ? node->rbnext->resval.rint : 0;
      appendPoint(&points, pointOf(node), code, 0, 0);
    }
    ContourNode* loop = newContour(points);
    if (last == nullptr) {
      loops.reset(loop);
    } else {
      last->next = loop;
    }
    last = loop;
    // The data ended without a closing brace: the loop read so far is kept, and leaving here
    // avoids the outer increment on a null node.
    if (node == nullptr) break;
  }
  return loops.release();
}

}  // namespace

ResbufPtr hatchXData(const HatchTag& tag, const ContourNode* loops, double elevation,
                     bool withEdgeCodes) {
  ResbufChain list;
  // The order of these calls is the order readValues expects; a value put in between would make
  // older and newer data unreadable to each other.
  list.text(1001, xdata::kParametricHatch)
      .integer(1070, tag.kind)
      .real(1040, tag.scale)
      .real(1040, tag.angle)
      .text(1000, tag.pattern.c_str())
      .point(1011, tag.a)
      .point(1011, tag.b)
      .point(1011, tag.c)
      .text(1000, tag.layer.c_str())
      .real(1040, tag.offset);
  // With elevation 300 a vertex at z 0 is stored at 300 without edge codes, and at 0 with them.
  double raise = withEdgeCodes ? 0.0 : elevation;
  for (const ContourNode* loop = loops; loop != nullptr; loop = loop->next) {
    list.text(1002, "{");
    for (const PointNode* p = loop->head; p != nullptr; p = p->next) {
      list.point(1011, {p->point.x, p->point.y, p->point.z + raise});
      if (withEdgeCodes) list.integer(1070, p->edgeCode);
    }
    list.text(1002, "}");
  }
  return list.release();
}

// The host refuses extended data of an unregistered application, so this has to run before a list
// from hatchXData is attached.
void registerHatchApplication() { xdata::registerApplication(xdata::kParametricHatch); }

ContourNode* readHatchXData(const ads_name entity, int& kind, double& scale, double& angle,
                            std::string& pattern, Point3& a, Point3& b, Point3& c,
                            std::string& layer, double& offset) {
  ResbufPtr data = getAppXData(entity, xdata::kParametricHatch);
  if (!data) return nullptr;
  // The cursor points into data, which owns the chain until this function returns; texts and
  // points are copied out of it.
  const resbuf* cursor = findXDataApp(data.get(), xdata::kParametricHatch);
  while (cursor != nullptr && cursor->restype != 1070) cursor = cursor->rbnext;
  if (cursor == nullptr) return nullptr;
  HatchTag tag;
  tag.kind = cursor->resval.rint;
  // Values are collected in tag first, so incomplete data leaves the caller's out-parameters as
  // they were.
  if (!readValues(cursor, tag)) return nullptr;
  kind = tag.kind;
  scale = tag.scale;
  angle = tag.angle;
  pattern = tag.pattern;
  a = tag.a;
  b = tag.b;
  c = tag.c;
  layer = tag.layer;
  offset = tag.offset;
  // The cursor stands on the offset, or on the layer when there is none. Data without loops gives
  // null here too, although the out-parameters are already set.
  return readLoops(cursor->rbnext);
}

}  // namespace trlv
