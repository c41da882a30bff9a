// A covering's anonymous block of 3D faces (side faces, bottom and top triangles, the 2D
// outline) and the data chain that describes it.
#include <cmath>
#include <cstddef>

#include "core/geometry/resbuf_chain.h"
#include "core/geometry/ring_ears.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/user_break.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/covering_faces.h"
#include "coverings/model/covering_model.h"
#include "edapi.h"

namespace trlv {
namespace {

// Builds the anonymous block of one covering from 3DFACE and LINE entities, and the extended data
// chain the covering is read back from. makeBlock drives the work: it opens the block, sends side
// faces, cover triangles and the optional 2D outline through a BlockPen, closes the block and
// fetches its name. The order is binding, because the host adds each entity made to the block
// definition that is open. The contours give the bottom surface, and the top is the same points
// raised by the vertical thickness.
constexpr std::size_t kBlockNameSize = 256;

// The arc codes take the form of the hide-approximation choice: 100/101 shown, 98/99 hidden.
void normaliseArcCodes(ContourNode* contours, bool hide) {
  for (ContourNode* c = contours; c != nullptr; c = c->next) {
    for (PointNode* p = c->head; p != nullptr; p = p->next) {
      // 100 becomes 98 and 101 becomes 99, and back again when shown; codes already in the wanted
      // form stay, so a repeated call changes nothing.
      if (hide && (p->edgeCode == 100 || p->edgeCode == 101)) p->edgeCode -= 2;
      if (!hide && (p->edgeCode == 98 || p->edgeCode == 99)) p->edgeCode += 2;
    }
  }
}

Point3 raised(const Point3& p, double h) { return {p.x, p.y, p.z + h}; }

// The flags can be added like separate bits because keyFlags touches just edges 1-2 and 3-4, while
// code -1 adds 2-3 and 4-1. Code 0 ignores the key.
int sideFlags(int code, int keyFlags) {
  switch (effectiveEdgeCode(code)) {
    case -2: return kHideAllEdges;
    case -1: return keyFlags + kHideEdge23 + kHideEdge41;  // the vertical edges hidden
    case 0: return kHideEdge12 + kHideEdge34;             // the horizontal edges hidden
    default: return keyFlags;
  }
}

void writeSideFaces(const CFALDA& covering, const int keyBits[2], double h, const BlockPen& pen) {
  for (const ContourNode* c = covering.contours; c != nullptr; c = c->next) {
    // The edge key acts on the first contour alone; the faces of later contours start from 0. The
    // bottom bit is itself the 3DFACE flag 1, first edge invisible.
    const int keyFlags = c == covering.contours ? keyBits[0] + kHideEdge34 * keyBits[1] : 0;
    for (const PointNode* v = c->head; v != nullptr; v = v->next) {
      const PointNode* w = v->next != nullptr ? v->next : c->head;
      // sideFlags relies on this corner order: edge 1-2 is the bottom one, 3-4 the top one, 2-3
      // and 4-1 the verticals.
      const Point3 corners[4] = {v->point, w->point, raised(w->point, h), raised(v->point, h)};
      pen.face(covering.sideLayer.c_str(), corners, sideFlags(v->edgeCode, keyFlags));
    }
  }
}

// The bottom triangle, and the top one when the covering has a thickness.
void writeTriangle(const CFALDA& covering, const int keyBits[2], double h, bool withTop,
                   const ContourNode* a, const ContourNode* b, const ContourNode* c,
                   const BlockPen& pen) {
  int flags[2];
  triangleEdgeFlags(flags, keyBits, a, b, c, covering.contours);
  // The fourth corner repeats the first, which makes the face a triangle: edge 3-4 is the side
  // c-a, and edge 4-1 has no length.
  const Point3 bottom[4] = {a->head->point, b->head->point, c->head->point, a->head->point};
  pen.face(covering.bottomLayer.c_str(), bottom, flags[0]);
  if (!withTop) return;
  const Point3 top[4] = {raised(bottom[0], h), raised(bottom[1], h), raised(bottom[2], h),
                         raised(bottom[3], h)};
  pen.face(covering.topLayer.c_str(), top, flags[1]);
}

// The first ear from the head, null when none.
ContourNode* firstEar(ContourNode* ring) {
  // The node returned is the vertex before the ear's tip; the caller cuts off the one after it.
  for (ContourNode* a = ring; a != nullptr; a = a->next) {
    if (isRingEar(ring, a)) return a;
  }
  return nullptr;
}

// Ear clipping restarted from the head after every ear, then a fan of what is left. False
// when the user broke off (the ring is freed either way).
bool writeCoverFaces(const CFALDA& covering, const int keyBits[2], double h, bool withTop,
                     ContourNode* ring, const BlockPen& pen) {
  VertexRing owner(ring);
  while (countNodes(owner.get()) >= 3) {
    ContourNode* a = firstEar(owner.get());
    if (a != nullptr) {
      ContourNode* b = nextRingNode(owner.get(), a);
      writeTriangle(covering, keyBits, h, withTop, a, b, nextRingNode(owner.get(), b), pen);
      // Ownership is released before the removal, since resetting a ring still owned would free
      // it. The result is stored because the removed node may have been the head, when a is the
      // last node.
      owner.reset(removeRingNode(owner.release(), b));
    }
    if (userBreak()) return false;
    if (a == nullptr) break;
  }
  // Reached with three or more nodes just when no ear was found. A rest of a, b, c, d, e gives
  // a-b-c, a-c-d and a-d-e, the node after the head going each time.
  while (countNodes(owner.get()) >= 3) {
    ContourNode* a = owner.get();
    writeTriangle(covering, keyBits, h, withTop, a, a->next, a->next->next, pen);
    owner.reset(removeRingNode(owner.release(), a->next));
  }
  return true;
}

// The pen subtracts the same elevation that makeBlock passes here, so the outline lies at z 0 of
// the block whatever the slope of the covering.
void write2dOutline(const CFALDA& covering, double elevation, const BlockPen& pen) {
  for (const ContourNode* c = covering.contours; c != nullptr; c = c->next) {
    for (const PointNode* v = c->head; v != nullptr; v = v->next) {
      const PointNode* w = v->next != nullptr ? v->next : c->head;
      pen.line(covering.layer2d.c_str(), {v->point.x, v->point.y, elevation},
               {w->point.x, w->point.y, elevation});
    }
  }
}

bool makeEntity(resbuf* list) {
  ResbufPtr owned(list);
  return acdbEntMake(owned.get()) == RTNORM;
}

}  // namespace

// The reader finds key, thickness and flags by their place directly after the prefix, so these
// four groups must stay adjacent and in this order. Each contour follows between its own braces, a
// vertex's edge code right behind its point. Group 1011 is a world position, which the host
// transforms along with the entity.
ResbufPtr coveringDataChain(const CFALDA& covering) {
  ResbufChain chain;
  chain.add(-3).text(1001, xdata::kCovering).text(1000, covering.layerPrefix.c_str());
  chain.text(1000, kEdgeKeyTexts[covering.edgeKey]).real(1040, covering.thickness);
  chain.integer(1070, covering.flagsWord());
  for (const ContourNode* c = covering.contours; c != nullptr; c = c->next) {
    chain.text(1002, "{");
    for (const PointNode* v = c->head; v != nullptr; v = v->next) {
      chain.point(1011, v->point).integer(1070, v->edgeCode);
    }
    chain.text(1002, "}");
  }
  return chain.release();
}

void BlockPen::face(const char* layer, const Point3 corners[4], int flags) const {
  // An empty layer name switches this part of the covering off: no entity is made.
  if (*layer == '\0') return;
  ads_point p[4];
  for (int i = 0; i < 4; ++i) {
    p[i][0] = corners[i].x;
    p[i][1] = corners[i].y;
    p[i][2] = corners[i].z - elevation;
  }
  makeEntity(acutBuildList(RTDXF0, "3DFACE", 8, layer, 62, 256, 10, p[0], 11, p[1], 12, p[2],
                           13, p[3], 70, flags, 0));
}

void BlockPen::line(const char* layer, const Point3& from, const Point3& to) const {
  if (*layer == '\0') return;
  const ads_point a = {from.x, from.y, from.z - elevation};
  const ads_point b = {to.x, to.y, to.z - elevation};
  makeEntity(acutBuildList(RTDXF0, "LINE", 8, layer, 62, 256, 39, 0.0, 10, a, 11, b, 0));
}

ResbufPtr CFALDA::makeBlock(std::string& blockName, ContourNode* ring, double elevation) {
  // The application must be registered before the host accepts extended data under its name.
  xdata::registerApplication(xdata::kCovering);
  // Comes before the faces and the data chain, since both read the edge codes.
  normaliseArcCodes(contours, hideApproximationEdges);
  const int keyBits[2] = {edgeKey == kKeyBottom || edgeKey == kKeyBoth ? 1 : 0,
                          edgeKey == kKeyTop || edgeKey == kKeyBoth ? 1 : 0};
  const ads_point origin = {0.0, 0.0, 0.0};
  makeEntity(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, 1, 2, "*U", 10, origin, 0));
  const BlockPen pen{elevation};
  const bool thick = std::fabs(thickness) > EPS;
  const double h = verticalThickness();
  if (thick) writeSideFaces(*this, keyBits, h, pen);
  if (!writeCoverFaces(*this, keyBits, h, thick, ring, pen)) {
    // The caller gets null and blockName keeps its old value; the ring has been freed by
    // writeCoverFaces.
    acdbEntMake(nullptr);  // the break key: the block definition is dropped
    return nullptr;
  }
  if (representation2d) write2dOutline(*this, elevation, pen);
  makeEntity(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameSize] = "";
  // The host chose the number behind *U. The name must be fetched right after ENDBLK, before
  // another call replaces the pending input.
  acedGetInput(name, sizeof name);
  blockName = name;
  return coveringDataChain(*this);
}

}  // namespace trlv
