// The writing of a triangle list as 3DFACE entities.
#include "core/geometry/face_writer.h"

#include "core/geometry/host_services.h"

namespace trlv {

namespace {

// Turns each triangle of a contour list into a 3DFACE entity. writeFaces owns the list from its
// first line and walks it by cutting off the head, building its entity list, making the entity and
// freeing the node.
constexpr int kColourByLayer = 256;

}  // namespace

ResbufPtr faceEntityList(const char* layer, const ContourNode& triangle) {
  const PointNode* c[4] = {};
  const PointNode* n = triangle.head;
  for (int i = 0; i < 4; ++i, n = n->next) {
    if (n == nullptr) return nullptr;
    c[i] = n;
  }
  ads_point corner[4];
  for (int i = 0; i < 4; ++i) {
    corner[i][0] = c[i]->point.x;
    corner[i][1] = c[i]->point.y;
    corner[i][2] = c[i]->point.z;
  }
  // Edge codes 1, 0, 0, 1 give 1 + 8 = 9, which hides the first and fourth edges.
  const int invisible =
      c[0]->edgeCode + 2 * c[1]->edgeCode + 4 * c[2]->edgeCode + 8 * c[3]->edgeCode;
  return ResbufPtr(acutBuildList(RTDXF0, "3DFACE", 8, layer, 62, kColourByLayer, 10, corner[0],
                                 11, corner[1], 12, corner[2], 13, corner[3], 70, invisible, 0));
}

bool writeFaces(const char* layer, ContourNode* triangles) {
  ContourList list(triangles);
  bool allMade = true;
  while (list) {
    ResbufPtr face = faceEntityList(layer, *list);
    // allMade stands last so that an earlier failure does not stop the later faces from being
    // made.
    allMade = face && makeEntity(face.get()) && allMade;
    ContourNode* next = list->next;
    // Cut the link first, so that reset frees this triangle and not the rest of the list.
    list->next = nullptr;
    list.reset(next);
  }
  return allMade;
}

}  // namespace trlv
