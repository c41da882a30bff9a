// A triangle mesh with neighbours, made from a Delaunay triangulation, into which segments
// between its vertices are inserted as chains of edges (a constrained Delaunay mesh).
#pragma once

#include <vector>

#include "utilities/fullonly/terrain/delaunay.h"

namespace trlv {

class TerrainMesh {
 public:
  struct Triangle {
    int v[3];          // counter-clockwise
    int next[3];       // the neighbour across the edge opposite v[i]; -1 on the hull
    bool fixed[3];     // that edge belongs to an inserted segment
  };

  TerrainMesh(const std::vector<Point3>& vertices, const std::vector<TriangleIndices>& triangles);

  // Makes the segment from vertex a to vertex b a chain of edges: the triangles it crosses
  // are replaced by the constrained Delaunay triangles of the two sides; a vertex lying on
  // it splits it. False, with the mesh as it was from the last whole piece, when the segment
  // would cross an edge of a segment inserted before (crossing break lines meet at no
  // vertex).
  bool insertSegment(int a, int b);

  const std::vector<Triangle>& triangles() const { return m_triangles; }

 private:
  struct Step;
  struct Cavity;
  Step firstStep(int a, int b) const;
  bool walk(int a, int b, const Step& step, Cavity& cavity) const;
  bool retriangulate(const Cavity& cavity, std::vector<Triangle>& made) const;
  void commit(const Cavity& cavity, std::vector<Triangle>& made);
  void fixEdge(int t, int a, int b);
  int edgeIndex(int t, int from, int to) const;

  const std::vector<Point3>& m_vertices;
  std::vector<Triangle> m_triangles;
  std::vector<int> m_vertexTriangle;  // one triangle at each vertex, -1 when none
};

}  // namespace trlv
