// Deleting one wall: its two facing sides cut away where they face each other, the straight
// openings in that stretch erased, and the walls that met it healed (head lines erased,
// through lines joined again, corner lines brought to their crossing); the 3D faces of every
// changed face are erased and regenerated.
#pragma once

#include <vector>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// How far the erased stretch runs on past the span's end on one side: 3 × thickness when
// neither side has an end line there, else min(3 × thickness, 1.7 × thickness ×
// tan(cornerAngle)); a value not above 0 leaves the end where it is.
double spanLengthening(double thickness, double cornerAngle, bool anyEndLine);

// The deviation from square of a line meeting the wall face p-q at p, the line running away
// from p towards away: 0 for a square joint.
double cornerDeviation(const Point3& p, const Point3& q, const Point3& away);

class CCANCMURO {
 public:
  // [working drawing] The model of the floor at elevation, straight faces only.
  explicit CCANCMURO(double elevation);
  CCANCMURO(const CCANCMURO&) = delete;
  CCANCMURO& operator=(const CCANCMURO&) = delete;

  // [in a command] Deletes the wall whose side holds the LINE, from the point on it. False,
  // with "\nI cannot find the other wall side" printed and nothing changed, when no face
  // lies opposite within the maximum wall thickness.
  bool deleteWall(const ads_name line, const Point3& pick);

 private:
  struct Change {
    WallFace* face;
    ads_name entity;
  };
  void recordChange(const ads_name entity);
  void findSpan();
  void eraseOpenings();
  void findEndLines();
  void eraseSide(WallFace& side, int atStart, int atEnd);
  void trimSide(WallFace& side, int atStart, int atEnd);
  void heal(int fromFace, int fromOpposite, const Point3& spanEnd);
  void regenerate();
  double along(const Point3& p) const;

  CFACCIATE model;
  std::vector<Change> erasedFaces;
  std::vector<Change> changedLines;
  ads_name endLine[4] = {};
  WallFace* face = nullptr;
  WallFace* opposite = nullptr;
  Point3 spanStart, spanEnd;
  double cornerAngle[4] = {};
  double thickness = 0.0;
};

}  // namespace trlv
