// The drag loop of the wall drawing commands: the user gives a first point and next points,
// each segment becoming two side lines (or arcs) of the current thickness, justification,
// layer and wall type, mitred with the one before; a wall may start on and end at an existing
// wall line, which is cut open, may hold arcs, be closed, or end with a head line.
#pragma once

#include <memory>
#include <vector>

#include "core/layers/catalogue_layer.h"
#include "edapi.h"
#include "walls/drawing/wall_segment.h"

namespace trlv {

class LineChangeWatch;

// An existing wall line the wall starts on or arrives at, its ends (the one nearer the pick
// first; reversed when that is the line's own end point) and, once split, the second piece.
struct ExistingWall {
  ads_name line = {0, 0};
  ads_name split = {0, 0};
  Point3 ends[2];
  bool reversed = false;
  bool known() const { return line[0] != 0 || line[1] != 0; }
  bool isSplit() const { return split[0] != 0 || split[1] != 0; }
};

class AJIG_MURO : public AcEdJig {
 public:
  enum State {
    kNextPoint = 0, kFinish = 1, kUndo = 2, kCancelled = 3, kOptions = 4, kChord = 5,
    kSelectArrive = 6, kTriangle = 7, kSagitta = 8, kRotation = 9, kCentre = 11,
    kCentreAngle = 12, kByCentre = 13, kArriveDistance = 14, kReverse = 15,
    kWallLength = 16, kDiagonal = 17,
  };

  // [in a command] Sets ANGDIR and ANGBASE to 0 until destroyed; one straight segment.
  AJIG_MURO();
  // Puts back ANGDIR and ANGBASE.
  ~AJIG_MURO() override;

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override;

  // [in a command] The whole run; showOptions shows the options dialog first.
  void run(bool showOptions);

 private:
  TRLV_MUROJ& dragged() const { return *m_segments.back(); }
  TRLV_MUROJ* previous() const;
  // The options dialog when asked (false when cancelled), then the options into the jig.
  bool loadOptions(TRLV_MUROJ& segment, bool showDialog);
  bool firstPoint();
  DragStatus dragWithElevation();
  void setStatePrompt();
  void act(DragStatus status);
  void actNextPoint(DragStatus status);
  void actArc(DragStatus status);
  void actSelectArrive();
  void actTriangle();
  bool diagonalEnd();
  void acceptPoint(const Point3& end, bool arcWritten);
  void writeAndContinue(const Point3& end);
  void reverse();
  void undo();
  void finish();
  void cancel();
  void updateArc();
  void updateCentreAngle();
  bool trianglePoint(const Point3& cursor, Point3& end) const;
  DragStatus samplePoint(const Point3& base);

  // Existing walls.
  bool findWallAt(const Point3& point, ExistingWall& wall, bool arrive);
  bool selectWall(ExistingWall& wall, bool arrive);
  void splitWall(ExistingWall& wall, const Point3& point);
  void joinWall(TRLV_MUROJ& segment, ExistingWall& wall, bool atStart);
  void restoreWall(ExistingWall& wall);

  int m_state = kNextPoint;
  int m_savedState = kChord;
  int m_segmentCount = 0;
  bool m_cleanup = false;
  bool m_arcAllowed = false;
  bool m_closeAllowed = true;
  double m_elevation = 0.0;
  WallJustification m_justification = WallJustification::Centre;
  Point3 m_acquired;
  Point3 m_previousAcquired;
  std::vector<std::unique_ptr<TRLV_MUROJ>> m_segments;  // oldest first; the last is dragged
  double m_distance = 0.0;
  double m_previousDistance = 0.0;
  ads_name m_headLine = {0, 0};
  ExistingWall m_start;
  ExistingWall m_arrive;
  Point3 m_distanceBase;
  LayerRecordList m_pendingLayers;
  double m_chord = 0.0;
  double m_sagitta = 0.0;
  double m_angle = 0.0;
  double m_direction = 0.0;  // of the chord
  Point3 m_chordMiddle;
  double m_savedAngBase = 0.0;
  int m_savedAngDir = 0;
  Point3 m_diagonalEnd;
  Point3 m_triangleEnd;
  bool m_triangleValid = false;
  double m_wallLength = 0.0;
};

// [in a command] Erases every wall line of the current floor shorter than EPS among the
// lines made or changed while the watch lived (the walls just drawn and those they split).
void DeleteZeroLengthWalls(const LineChangeWatch& made);

}  // namespace trlv
