// The wall model of one floor: the wall faces of the floor walls model merged into sides, and
// the sides paired into walls (two parallel sides facing each other across the thickness).
//
// Ownership: the model owns its sides, its pairs, both sides of each pair and the face lists
// of all of them. After a split several sides may hold the same face list; each list is freed
// once (freeSides, freePairs). Faces keep their opening references, which point into the
// CFACCIATE's tags: the floor walls model must outlive every reading of openings.
#pragma once

#include <cstdint>
#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "walls/types/wall_types.h"

namespace trlv {

struct WallFace;
struct FaceSegment;
class CFACCIATE;

struct WallSide {
  Point3 start, end;
  std::uint8_t external = 0;
  std::string typeName;
  double topZ = 0.0;
  std::int32_t priority = 0;
  std::int32_t colour = 7;
  double rectangleNumber = 0.0;
  WallFace* faces = nullptr;  // owned by the model, maybe shared with sides split from this one
  WallSide* next = nullptr;
};

struct WallPair {
  WallSide* side = nullptr;
  WallSide* partner = nullptr;
  WallPair* next = nullptr;
};

// What a side's extended data says of its type.
struct WallTypeData {
  std::string description;
  bool external = false;
};

// [working drawing] "TRLV5$_$DATITIPOMURO-" of the entity: the first 1000 is the description,
// the first 1070 above 0 sets the flag; "Generic wall" and not external without the group.
WallTypeData readWallTypeXData(const ads_name entity);

class DEFMURI {
 public:
  // [working drawing] Reads DISCMURO, SQPAV, SFTMTCM and SFATSCALA and names the floor's
  // build-up layer.
  DEFMURI();
  virtual ~DEFMURI();
  DEFMURI(const DEFMURI&) = delete;
  DEFMURI& operator=(const DEFMURI&) = delete;

  WallSide* newSide() const;
  // Gives the side the colour and priority of its type ("Generic wall" keeps the defaults)
  // and raises highestPriority.
  void lookUpType(WallSide* side);

  // [working drawing] Moves every face of the straight-faced model into sides; faces without
  // straight segments are freed.
  void buildSides(CFACCIATE& model);
  // The same, merging faces of equal top height instead of equal type; no pillars, no
  // separators.
  void buildSidesByHeight(CFACCIATE& model);
  // Moves the sides that find a partner into pairs, highest priority first.
  void pairSides(bool split);
  WallSide* findPartnerSide(const WallSide* side) const;
  void splitAtJunctions();
  // [working drawing] Splits the newest side where the floor's separators cross it.
  void splitAtSeparators();
  void makePair(WallSide* side, WallSide* partner);
  // [working drawing] Consumes the rectangle segments, one pair per rectangle.
  void pairRectangleLines(FaceSegment* segments);
  void freeSides();
  void freePairs();

  // The value of a layer's thickness expression from pos on (pos advances): "$" the wall
  // thickness, "sN" the N-th layer of the build-up, numbers (the first of a term times
  // unitFactor), "*", "/", "+", "-". With stopAtSign it returns at the first "+" or "-".
  // On a failure errorFlag is set and the value is 0; references deeper than 15 levels fail.
  // [working drawing] Erases the floor's drawn build-ups, then draws every pair's: an anonymous
  // block of the boundary lines and hatches inserted on buildUpLayer, or, at scale 199 and up
  // with the placeholder build-up, the lines alone on buildUpLayer.
  void drawBuildUps();

  double evalThicknessExpression(bool stopAtSign, int depth, std::size_t& pos, const std::string& text,
                                 const CListStrati& layers, double thickness);

  std::uint8_t errorFlag = 0;
  double maxThickness = 60.0;
  double floorElevation = 0.0;
  double unitFactor = 1.0;
  std::int32_t highestPriority = 0;
  std::int32_t scale = 0;
  CListMuri wallTypes;
  std::string currentTypeName;
  std::string buildUpLayer;
  WallSide* sides = nullptr;
  WallPair* pairs = nullptr;

 private:
  // A new side of the model's first face with straight segments, taken out of the model
  // (faces without them are freed on the way); null when none is left.
  WallSide* sideFromFirstFace(CFACCIATE& model) const;
  void mergeFaces(CFACCIATE& model, WallSide* side, bool byHeight);
  bool crossesWalls(const WallFace* faces, const Point3& p, const Point3& q) const;
  void retype(WallSide* side);
  WallSide* sideAt(WallFace* faces, const Point3& start, const Point3& end, const WallSide* like) const;
};

}  // namespace trlv
