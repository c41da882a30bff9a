// The view's lines: joined, placed and written on the section layers.
#include "views/view_output.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "adsapi.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/host_services.h"
#include "core/geometry/point_list.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/layer_catalogue.h"
#include "views/section_contours.h"
#include "views/section_edges.h"
#include "views/segment_overlaps.h"
#include "views/shadow_entry.h"
#include "views/view_segments.h"
#include "views/view_state.h"
#include "views/wall_contours.h"

namespace trlv {
namespace {

constexpr double kFlat = 1.1920928955078125e-07;
constexpr int kByLayer = 256;
constexpr const char* kCatalogueFile = "LAYERC.DEF";

double planLength(const Point3& a, const Point3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Fills the layer name from its catalogue key.
void makeLayer(const PXR_LAYERC& catalogue, std::string& key) {
  makeCatalogueLayer(key, catalogue, false, 0.0, false, nullptr);
}

// The layers the output writes on, made the first time a line is written.
struct OutputLayers {
  std::string visible = "TRLVSECTION";
  std::string section = "TRLVSECTION_SEC";
  bool made = false;

  void make(CSezione& view) {
    // The keys are replaced by layer names in place, so a second pass would look up names instead
    // of keys.
    if (made) return;
    made = true;
    PXR_LAYERC catalogue;
    catalogue.load(kCatalogueFile);
    makeLayer(catalogue, visible);
    makeLayer(catalogue, section);
    if (view.shadows && view.shadowHatch) {
      makeLayer(catalogue, view.shadowHatchLayer);
      makeLayer(catalogue, view.shadowLineLayer);
    }
    if (view.hatchSection) makeLayer(catalogue, view.sectionHatchLayer);
    // This flag decides whether the commands keep the block and insert the view, so make is called
    // only when there is something to write.
    view.wroteLine = true;
  }
};

void writeLine(const std::string& layer, int colour, const Point3& from, const Point3& to) {
  const ads_point a = {from.x, from.y, 0.0};
  const ads_point b = {to.x, to.y, 0.0};
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, layer.c_str(), 62, colour, 10, a, 11, b, 0));
  makeEntity(list.get());
}

// Both ends of s on g's line (plan), and one end of s within the tolerance of one of g's.
bool continuesOnLine(const ViewSegment& g, const ViewSegment& s, double tolerance) {
  // Position 0 means off the line. Depth plays no part, since the output is flat.
  if (collinearPosition(g.start, g.end, s.start, true, tolerance) == 0 ||
      collinearPosition(g.start, g.end, s.end, true, tolerance) == 0)
    return false;
  const Point3* ge[2] = {&g.start, &g.end};
  const Point3* se[2] = {&s.start, &s.end};
  for (const Point3* a : ge)
    for (const Point3* b : se)
      if (planLength(*a, *b) < tolerance) return true;
  return false;
}

// g grows over s to the end of s farthest from g's other end.
void extendOver(ViewSegment& g, const ViewSegment& s) {
  // The ends are copied first because the loop overwrites g while still comparing. The farthest
  // pair wins: with g from 0 to 5 and s from 5 to 8, the distance 8 between 0 and 8 beats 5 and 3,
  // and g becomes 0 to 8.
  const Point3 ends[4] = {g.start, g.end, s.start, s.end};
  double best = -1.0;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (planLength(ends[i], ends[j]) > best) {
        best = planLength(ends[i], ends[j]);
        g.start = ends[i];
        g.end = ends[j];
      }
}

// Joins to the head every collinear piece of its colour touching it end to end.
void joinCollinear(ViewSegment& g, ViewSegment*& rest, double tolerance) {
  // Each join restarts the scan, because the longer g may now touch a piece passed over before.
  // With g 0-5 and the rest 8-10, 5-8, the first scan skips 8-10 and joins 5-8; the second then
  // joins 8-10.
  bool joined = true;
  while (joined) {
    joined = false;
    for (ViewSegment** link = &rest; *link != nullptr; link = &(*link)->next) {
      ViewSegment* s = *link;
      if (s->colour != g.colour || !continuesOnLine(g, *s, tolerance)) continue;
      extendOver(g, *s);
      *link = s->next;
      // The joined piece is unlinked and freed here; its length lives on in g.
      delete s;
      joined = true;
      break;
    }
  }
}

void writeSegments(CSezione& view, const ViewPlacement& placement, OutputLayers& layers) {
  while (view.finalSegments != nullptr) {
    ViewSegment* g = view.finalSegments;
    // The segment leaves the list before the join, so that it is never compared with itself and
    // the join can free pieces from the remaining list.
    view.finalSegments = g->next;
    if (planLength(g->start, g->end) >= view.minLength) {
      joinCollinear(*g, view.finalSegments, view.minLength);
      layers.make(view);
      const bool section = g->colour == kSectionColour;
      // Section segments are marked by a negative colour, which is turned positive for the LINE.
      writeLine(section ? layers.section : layers.visible, section ? -g->colour : g->colour,
                placement.place(g->start), placement.place(g->end));
    }
    delete g;
  }
}

void placePoints(PointNode* head, const ViewPlacement& placement) {
  // The points are changed in place, so a list may be placed only once.
  for (PointNode* n = head; n != nullptr; n = n->next) n->point = placement.place(n->point);
}

int shadowLineColour(const CSezione& view, int number) {
  // Colour 256 is ByLayer. With separate colours on, shadow 12 gets colour 12, while shadow 300
  // falls back to 256.
  return view.shadowColour == 0 || number > kByLayer ? kByLayer : number;
}

void writeShadowOutlines(CSezione& view, const ViewPlacement& placement) {
  for (ShadowEntry* entry = view.shadowEntries; entry != nullptr; entry = entry->next) {
    const int colour = shadowLineColour(view, entry->number);
    for (ContourNode* polygon = entry->polygons; polygon != nullptr; polygon = polygon->next) {
      // All points are placed before the first line is drawn, since each line joins two
      // neighbouring vertices. The shadow hatches later use the same placed points.
      placePoints(polygon->head, placement);
      for (PointNode* v = polygon->head; v != nullptr; v = v->next) {
        // The mark belongs to the edge that leaves this vertex; an edge with another mark than 0
        // gets no line.
        if (v->mark == 0) writeLine(view.shadowLineLayer, colour, v->point, nextVertex(polygon->head, v)->point);
      }
    }
  }
}

// A broken section's break: a vertical line through the break point, standing out of the
// collected extents by the overhang at both ends.
void writeBreakLine(const CSezione& view, const ViewPlacement& placement) {
  if (!view.brokenSection || std::fabs(view.breakOverhang) <= kFlat) return;
  Point3 at;
  // The break point is in world coordinates and needs the matrix the view is drawn with, which for
  // an axonometry is the second one.
  transformPoint(view.axonometricSection ? view.axonometricMatrix : view.viewMatrix, view.brokenPoint, at);
  PXR_LAYERC catalogue;
  catalogue.load(kCatalogueFile);
  std::string layer = "TRLVSECTION_BRK";
  makeLayer(catalogue, layer);
  // Entries 1 and 4 of the extents are the lowest and highest y. With y from 0 to 300 and an
  // overhang of 20, the line runs from -20 to 320 before placement.
  writeLine(layer, kByLayer, placement.place({at.x, view.extents[1] - view.breakOverhang, 0.0}),
            placement.place({at.x, view.extents[4] + view.breakOverhang, 0.0}));
}

// The scale of one side: the window's length over the view's, none for a view without it.
void fitSide(double window, double drawn, double& scale) {
  if (std::fabs(drawn) > kFlat) scale = std::min(scale, window / drawn);
}

void findSectionContours(CSezione& view) {
  // The edges are merged and split at their junctions before they are grouped, as both traces work
  // on these groups. Both are given the same contour list, so wall contours are hatched like the
  // others.
  mergeTouchingSectionEdges(view, true);
  splitSectionEdgesAtJunctions(view);
  std::vector<SectionGroup> groups = sectionGroups(view);
  traceSectionContours(groups, view.minLength, view.sectionContours);
  traceWallContours(groups, view.wallThickness, view.sectionContours);
}

}  // namespace

Point3 ViewPlacement::place(const Point3& p) const {
  return {insertion.x + (p.x - xmin) * scale, insertion.y + (p.y - ymin) * scale, 0.0};
}

ViewPlacement viewPlacement(const ViewSegment* segments, const Point3& insertion, const Point3* corner) {
  constexpr double kFar = std::numeric_limits<double>::max();
  double xmin = kFar, ymin = kFar, xmax = -kFar, ymax = -kFar;
  for (const ViewSegment* s = segments; s != nullptr; s = s->next) {
    for (const Point3* p : {&s->start, &s->end}) {
      xmin = std::min(xmin, p->x);
      ymin = std::min(ymin, p->y);
      xmax = std::max(xmax, p->x);
      ymax = std::max(ymax, p->y);
    }
  }
  ViewPlacement placement;
  placement.insertion = insertion;
  // Without segments the extents still hold the huge starting values, which must not reach the
  // placement.
  if (segments == nullptr) return placement;
  placement.xmin = xmin;
  placement.ymin = ymin;
  if (corner == nullptr) return placement;
  const double width = corner->x - insertion.x;
  const double height = corner->y - insertion.y;
  if (std::fabs(width) <= kFlat || std::fabs(height) <= kFlat) return placement;
  // The smaller ratio wins, so that both sides fit. A view 200 by 100 in a window 100 by 80 gives
  // 0.5 and 0.8, hence scale 0.5 and a drawn size of 100 by 50.
  double scale = kFar;
  fitSide(width, xmax - xmin, scale);
  fitSide(height, ymax - ymin, scale);
  // When the view is flat on both sides neither ratio was taken, and the scale stays 1.
  if (scale != kFar) placement.scale = scale;
  return placement;
}

void writeViewLines(CSezione& view, bool fit) {
  if (view.cleanSection) findSectionContours(view);
  mergeTouchingSectionEdges(view, false);
  removeSegmentOverlaps(view);
  if (view.cancelled) return;
  // The placement is computed while the list is complete: writeSegments empties it, and lines
  // dropped inside contours still count for the extents.
  const ViewPlacement placement =
      viewPlacement(view.finalSegments, view.insertionPoint, fit ? &view.windowCorner : nullptr);
  placePoints(view.dimensionPoints.get(), placement);
  if (view.cleanSection) {
    // The lines are compared with the contours while both are in view coordinates; the contours
    // are placed only afterwards.
    removeLinesInsideContours(view.finalSegments, view.sectionContours);
    for (PointList& contour : view.sectionContours) placePoints(contour.get(), placement);
  }
  OutputLayers layers;
  writeSegments(view, placement, layers);
  if (view.shadowEntries != nullptr) {
    // Shadow outlines alone also count as output, so the layers must exist even if no segment was
    // long enough to be written.
    layers.make(view);
    writeShadowOutlines(view, placement);
  }
  writeBreakLine(view, placement);
}

}  // namespace trlv
