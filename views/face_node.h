// Face records: four corners in view coordinates with their edge visibility, reduced to a
// triangle or a quadrilateral whose plane faces the viewer.
//
// Edge i joins corner i to corner i + 1 (corner 3 to corner 0). A visibility int is non-zero
// when the edge is drawn, 0 when it is invisible, and -1 for a cut edge (in the section
// plane). A triangle is held as four corners with the last two equal.
#pragma once

#include <array>
#include <string>

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

class CSezione;

struct FaceNode {
  FaceNode* next = nullptr;
  std::array<Point3, 4> corners{};
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  std::array<int, 6> cellRange{};
  std::array<int, 4> visibility{};
  std::array<unsigned char, 4> marks{};
  int colour = 0;
  std::string layer;
  AcGePlane plane;
  bool triangle = false;
  bool valid = false;
};

// Fills the record; the caller drops it when valid is false.
void makeFaceNode(FaceNode& face, const Point3 corners[4], const int visibility[4], int colour,
                  const char* layer);
// Each of the n faces (4 corners and 4 ints each), remapped for an axonometry of a section,
// made into a record and put at the front of the face list; the extents widen by its corners.
void addFaces(CSezione& view, const Point3* corners, const int* visibility, int n,
              const char* layer, int colour);
// The first i whose corner equals the next one (z included), or -1.
int coincidentEdgeIndex(const Point3 corners[4]);
int faceCoincidentEdgeIndex(const AcGePoint3d corners[4]);
// j is the corner after i in a triangle (0..2) or a quadrilateral (0..3).
bool isNextCorner(int i, int j, bool triangle);
void freeFaceList(FaceNode*& head);

}  // namespace trlv
