// The straight skeleton of the eave polygon and the pitch faces traced on it.
#include "coverings/roofs/roof_skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "coverings/roofs/roof_wavefront.h"

namespace trlv {

namespace {

using skeleton::dot;
using skeleton::leastSquares;
using skeleton::Node;
using skeleton::Row;
using skeleton::Vec;
using skeleton::Wavefront;

// The work runs on the polygon scaled to a unit extent, so that these act alike at any size.
// Perturbation of each vertex: far below any edge the roof keeps (drawingTolerance is about
// 1e-6 of a building's extent) and far above the round-off of the fastest vertex (about
// 1e-16 / kPerturbation of the extent).
constexpr double kPerturbation = 1e-8;

// A deterministic offset in [-1, 1) per coordinate.
double jitter(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Nodes that fell together (an event the perturbation split in two, recomputed on the same
// planes) are one corner of the face: the later goes, the eave edge at its end stays. A node
// on a straight run stays: a neighbouring face may turn there.
void tidyFace(std::vector<Point3>& face) {
  bool removed = true;
  while (removed && face.size() > 3) {
    removed = false;
    const std::size_t k = face.size();
    for (std::size_t i = 0; i + 2 < k; ++i) {
      if (distance2d(face[i], face[(i + k - 1) % k]) <= drawingTolerance ||
          distance2d(face[i], face[i + 1]) <= drawingTolerance) {
        face.erase(face.begin() + static_cast<long>(i));
        removed = true;
        break;
      }
    }
  }
}

// Every node of the faces on the unperturbed planes. Where they leave a line of points (two
// of them one plane, as collinear eaves give), the node lies on the arc between those two
// coplanar faces from a determined neighbour: an arc square to their common eave line.
std::vector<Node> placeNodes(const Wavefront& wave, const std::vector<std::vector<int>>& cycles,
                             const std::vector<std::vector<int>>& nodeFaces) {
  const int n = static_cast<int>(cycles.size());
  std::vector<Node> placed(nodeFaces.size());
  std::vector<bool> determined(nodeFaces.size(), true);
  std::vector<std::vector<int>> neighbours(nodeFaces.size());
  for (int e = 0; e < n; ++e) {
    std::vector<int> ring = cycles[e];
    ring.push_back(e);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      neighbours[ring[i]].push_back(ring[(i + 1) % ring.size()]);
      neighbours[ring[(i + 1) % ring.size()]].push_back(ring[i]);
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    placed[i] = wave.node(static_cast<int>(i));
    bool known = static_cast<int>(i) < n;
    if (!known && nodeFaces[i].size() >= 3) placed[i] = leastSquares(wave.planeRows(nodeFaces[i]), placed[i], known);
    determined[i] = known;
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (determined[i] || nodeFaces[i].size() < 3) continue;
    for (int j : neighbours[i]) {
      Vec along;
      if (!determined[j] || !wave.coplanarPair(nodeFaces[i], nodeFaces[j], along)) continue;
      std::vector<Row> rows = wave.planeRows(nodeFaces[i]);
      rows.push_back({{along.x, along.y, 0.0}, dot(along, placed[j].at)});
      bool known = false;
      placed[i] = leastSquares(rows, placed[i], known);
      break;
    }
  }
  return placed;
}

}  // namespace

std::vector<std::vector<Point3>> hipRoofSkeleton(const std::vector<Point3>& eaves, double slope, unsigned variant,
                                                 SplitSearch search) {
  const int n = static_cast<int>(eaves.size());
  if (n < 3) return {};
  double minX = eaves[0].x, maxX = minX, minY = eaves[0].y, maxY = minY;
  for (const Point3& p : eaves) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double extent = std::max(maxX - minX, maxY - minY);
  if (!(extent > 0.0)) return {};
  std::vector<Vec> exact, perturbed;
  std::uint32_t state = 2166136261u + 16777619u * variant;
  for (const Point3& p : eaves) {
    const Vec at{(p.x - minX) / extent, (p.y - minY) / extent};
    exact.push_back(at);
    const double dx = jitter(state), dy = jitter(state);
    perturbed.push_back(at + kPerturbation * Vec{dx, dy});
  }
  Wavefront wave(perturbed, exact, search);
  if (!wave.run()) return {};
  std::vector<std::vector<int>> cycles(n);
  for (int e = 0; e < n; ++e)
    if (!wave.faceCycle(e, cycles[e])) return {};
  std::vector<std::vector<int>> nodeFaces;
  for (int e = 0; e < n; ++e)
    for (int node : cycles[e]) {
      if (node >= static_cast<int>(nodeFaces.size())) nodeFaces.resize(node + 1);
      nodeFaces[node].push_back(e);
    }
  const std::vector<Node> placed = placeNodes(wave, cycles, nodeFaces);
  const double z = eaves[0].z;
  const auto place = [&](int node) {
    if (node < n) return eaves[node];
    const Node& p = placed[node];
    return Point3{p.at.x * extent + minX, p.at.y * extent + minY, z + slope / 100.0 * p.t * extent};
  };
  std::vector<std::vector<Point3>> faces;
  for (int e = n - 1; e >= 0; --e) {
    std::vector<Point3> face;
    // The cycle runs from the edge's end: its points after the end, then start and end.
    // A node of fewer than three faces is no corner: the point where a ridge vertex stood
    // when its wavefront closed, on the ridge between two nodes.
    for (std::size_t i = 1; i < cycles[e].size(); ++i)
      if (nodeFaces[cycles[e][i]].size() >= 3) face.push_back(place(cycles[e][i]));
    face.push_back(eaves[e]);
    face.push_back(eaves[(e + 1) % n]);
    tidyFace(face);
    faces.push_back(std::move(face));
  }
  return faces;
}

}  // namespace trlv
