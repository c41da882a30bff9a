// The hidden-line steps, in the order the view command runs them: registerFace for every
// face of the collection, splitSegmentsAtFaces, distributeLineSegments (when lines take
// part), resolveVisibility. The visible pieces end in the view's final segment list.
#pragma once

#include "core/geometry/point3.h"
#include "views/face_node.h"
#include "views/view_segments.h"

namespace trlv {

class CSezione;

// The face's drawn edges become segments, its triangles hiders (unless seen edge-on), and
// with faceIntersections the lines where it cuts through earlier faces are added.
void registerFace(CSezione& view, const FaceNode& face);
// Splits every segment where it pierces a hider.
void splitSegmentsAtFaces(CSezione& view);
// The collected line pieces join the segment lists.
void distributeLineSegments(CSezione& view);
// Cuts away what lies behind the hiders; the rest goes to the final list, duplicates merged.
void resolveVisibility(CSezione& view);

// The part of the segment the hider covers is cut away: hidden is set when nothing of it is
// left; a piece beyond the covered part comes back as a new segment.
ViewSegment* clipSegmentByFace(CSezione& view, bool& hidden, const HidingFace& hider,
                               ViewSegment& segment);
// In plan, P lies in the triangle when the areas of the three triangles it makes with the
// sides add up to the triangle's within the relative tolerance.
bool pointInTriangle(const Point3& p, const Point3& a, const Point3& b, const Point3& c,
                     double tolerance);
bool pointInHidingFace(const Point3& p, const HidingFace& hider, double tolerance);

}  // namespace trlv
