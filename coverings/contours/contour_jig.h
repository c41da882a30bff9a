// The contour jig of the covering commands: it acquires the vertices of a covering's outer
// contour and holes with a rubber band and a preview of everything drawn so far, and holds
// the vertex operations of the covering editors. The state table is in contour_jig.cpp; the
// input loop run around it in contour_input.h.
#pragma once

#include <memory>
#include <vector>

#include "core/geometry/contour_list.h"
#include "coverings/model/covering_preview_entities.h"
#include "coverings/roofs/gable_pitches.h"
#include "edapi.h"

namespace trlv {

class AJIG_COP : public AcEdJig {
 public:
  // The steps of the input; a drag leaves the state its answer leads to.
  enum State {
    kEnd = 0,
    kCancelled = 1,
    kDefinitionFirst = 2,
    kDefinitionSecond = 3,
    kDefinitionThird = 4,
    kHoleVertex = 5,
    kOuterVertex = 6,
    kInvisible = 7,
    kUndo = 8,
    kHoleContour = 9,
    kHoleObject = 10,
    kContourClosed = 11,
    kVertex = 12,
    kPickVertex = 14,
    kPickEdge = 15,
    kOnPlane = 16,
    kMoveVertices = 17,
  };
  // How a new vertex gets its z.
  enum Mode {
    kBaseHeight = 0,  // base height + z offset
    kGableRoof = 1,
    kRoofSlab = 2,    // the plane of the outer contour's first three vertices
    kJigPlane = 4,    // the jig's plane
    kProfile = 6,     // as kBaseHeight
  };

  AJIG_COP();
  // Restores OSMODE when the jig set it.
  ~AJIG_COP() override;

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override;

  // [in a command] One drag in the current state; then the state moves as the answer says
  // (the table in contour_jig.cpp). Returns the new state.
  int dragState();

  // The preview: shown from startPreview until dropPreview.
  void startPreview();
  void dropPreview();

  // Sets OSMODE for the life of the jig (the first call keeps the value to restore).
  void setOsmode(int value);

  // A new contour at the end of the list holding one rubber-band vertex (code 1, the current
  // contour number) at the point, its z as the current state gives it; it becomes the current
  // vertex and the point the last point.
  void startContour(const Point3& at);
  // Appends a rubber-band vertex at the point to the contour being drawn.
  void appendRubberBand(const Point3& at);
  // The contour being drawn: the last of the list.
  ContourNode* lastContour() const;

  // z = -(d + a x + b y) / c for every vertex; nothing when |c| is below the real epsilon.
  void setZFromPlane(double a, double b, double c, double d);
  void setZFromPlane() { setZFromPlane(plane[0], plane[1], plane[2], plane[3]); }
  // The z of the jig's plane at the point's x, y (the point's own z for a vertical plane).
  double planeZ(const Point3& at) const;
  // Roof slab: the plane of the outer contour from its first three vertices (with force
  // slope from the gutter line and the slope), all vertices put on it. False when the three
  // give no plane; nothing moves then.
  bool roofPlaneFromGutter();
  // Roof slab after its contours: asks for the plane and puts every vertex on it. False on
  // cancel or when the three points are aligned (alerted).
  bool definePlane(double slopePercent);

  // Gable mode: the preview contours of the gable's shape, and their points recomputed from
  // the definition points (the provisional ones while the gutter is given) in states 2-4.
  void gablePreviewInit();
  void gablePreviewUpdate();

  // The edge under a picked point changes visibility; false when the user cancelled.
  bool toggleEdgeVisibility();

  // Vertex operations of the covering editors.
  PointNode* findVertex(const Point3& at) const;
  PointNode* insertVertexOnEdge(const Point3& at);
  void removeVertex(PointNode* vertex);
  bool removeHoleByVertex();
  bool selectMovePoints();
  // Option -1 "Change", -2 "Insert", 0 points chosen.
  bool selectMovePointsOrOption(int& option);
  bool tiltPlane();

  int state = kOuterVertex;
  int previousState = kOuterVertex;
  int pointCount = 1;
  int contourNumber = 0;
  int mode = kBaseHeight;
  ContourList contours;
  Point3 basePoint;
  PointNode* current = nullptr;  // the rubber band: last node of the contour being drawn
  Point3 acquired;
  Point3 lastPoint;
  Point3 definitionPoints[3];
  double plane[4] = {0.0, 0.0, 1.0, 0.0};
  bool forceSlope = false;
  double zOffset = 0.0;
  double slope = 0.0;  // percent
  double baseHeight = 0.0;
  std::vector<PointNode*> moveList;
  GableSettings gable;
  int gableOutcome = kGableFits;

 private:
  void setInputForState();
  bool hasBasePoint() const;
  Point3 rubberBandBase() const;
  void placeSample(const Point3& point);
  void placeCurrent(const Point3& point);
  int stateAfter(DragStatus status) const;
  bool collectMovePoints(const char* prompt, const char* keywords, int* option);

  std::unique_ptr<TRLV_COPJ> m_preview;
  bool m_osmodeSaved = false;
  int m_osmode = 0;
};

// The messages of the jig's operations.
extern const char* const kAlignedDefinitionPoints;

}  // namespace trlv
