// The writing of a triangle list as 3DFACE entities.
#include "core/geometry/face_writer.h"

#include <utility>

#include "core/geometry/host_services.h"

namespace trlv {

namespace {

constexpr int kColourByLayer = 256;

// Appends result buffers of one group code each to a list.
class ListBuilder {
 public:
  void text(int code, const char* value) { add(code)->resval.rstring = acutNewString(value); }
  void integer(int code, int value) { add(code)->resval.rint = static_cast<short>(value); }
  void point(int code, const Point3& p) {
    resbuf* rb = add(code);
    rb->resval.rpoint[0] = p.x;
    rb->resval.rpoint[1] = p.y;
    rb->resval.rpoint[2] = p.z;
  }
  ResbufPtr take() { return std::move(m_head); }

 private:
  resbuf* add(int code) {
    resbuf* rb = acutNewRb(code);
    if (m_tail == nullptr) {
      m_head.reset(rb);
    } else {
      m_tail->rbnext = rb;
    }
    m_tail = rb;
    return rb;
  }
  ResbufPtr m_head;
  resbuf* m_tail = nullptr;
};

}  // namespace

ResbufPtr faceEntityList(const char* layer, const ContourNode& triangle) {
  const PointNode* c[4] = {};
  const PointNode* n = triangle.head;
  for (int i = 0; i < 4; ++i, n = n->next) {
    if (n == nullptr) return nullptr;
    c[i] = n;
  }
  ListBuilder list;
  list.text(0, "3DFACE");
  list.text(8, layer);
  list.integer(62, kColourByLayer);
  for (int i = 0; i < 4; ++i) list.point(10 + i, c[i]->point);
  list.integer(70, c[0]->edgeCode + 2 * c[1]->edgeCode + 4 * c[2]->edgeCode + 8 * c[3]->edgeCode);
  return list.take();
}

bool writeFaces(const char* layer, ContourNode* triangles) {
  ContourList list(triangles);
  bool allMade = true;
  while (list) {
    ResbufPtr face = faceEntityList(layer, *list);
    allMade = face && makeEntity(face.get()) && allMade;
    ContourNode* next = list->next;
    list->next = nullptr;
    list.reset(next);
  }
  return allMade;
}

}  // namespace trlv
