// The floor walls model: the wall faces of one floor (runs of collinear wall LINEs or of
// ARCs of one circle, joined across the openings that interrupt them), the opening tags read
// for it, the pillars and functional lines that complete it, and the walks over it.
//
// Ownership: the model owns every list it holds; faces own their segments, arcs and opening
// references, references point into the model's tags without owning them. A face returned by
// buildLineFace or buildArcFace belongs to the caller (freeWallFaces). The model is built for
// one command and cleared or destroyed in it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "adsapi.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/point_list.h"
#include "core/geometry/segment_tree.h"
#include "core/geometry/string_list.h"
#include "walls/openings/opening_tags.h"

namespace trlv {

class DEFMURI;
class ReadSegmentIndex;
struct PillarTouch;
struct TouchDeleter {
  void operator()(PillarTouch* touches) const;
};
using TouchList = std::unique_ptr<PillarTouch, TouchDeleter>;

inline constexpr int kFaceCurved = 0;
inline constexpr int kFaceStraight = 1;

// What the readers keep of a wall side's data, shared by LINE and ARC records.
struct WallSideValues {
  std::int32_t edgeCode = 0;  // 0 both 3D edges visible, 1 bottom only, 2 top only, 3 none
  double topZ = 0.0;
  double bottomZ = 0.0;
  double keepHeightUnderSlabs = 0.0;
  std::string wallType;
  std::int32_t external = 0;
  ads_name entity = {0, 0};  // null for pieces the model makes up
  std::int32_t wallLayerIndex = -1;
  std::int32_t autoMeshKind = 0;
};

// One wall LINE of a straight face.
struct FaceSegment : WallSideValues {
  Point3 start, end;
  double upperLinkValue = 0.0;
  double lowerLinkValue = 0.0;
  std::int32_t upperLinkKind = 0;
  std::int32_t lowerLinkKind = 0;
  StringNode* upperLinks = nullptr;  // owned
  StringNode* lowerLinks = nullptr;  // owned
  double rectangleNumber = 0.0;
  bool rectangleLine = false;  // it carries the rectangle wall group
  FaceSegment* next = nullptr;
};

// One wall ARC of a curved face (an ARC's external flag is never read: always 0).
struct FaceArc : WallSideValues {
  ArcData arc;
  FaceArc* next = nullptr;
};

struct OpeningRef {
  OpeningTag* tag = nullptr;  // not owned: a tag of the model's list
  OpeningRef* next = nullptr;
};

struct WallFace {
  WallFace* next = nullptr;
  std::int32_t kind = kFaceStraight;
  std::int32_t functional = 0;
  std::int32_t reversed = 0;  // curved: the last contour ran it from its end angle back
  std::uint8_t slabLinked = 0;
  std::int32_t autoMeshKind = 0;
  Point3 start, end;  // straight
  ArcData arc;        // curved
  FaceSegment* segments = nullptr;
  FaceArc* arcs = nullptr;
  OpeningRef* openings = nullptr;
};

struct FaceRef {
  WallFace* face = nullptr;
  Point3 start, end;  // filled for the start face of a trace only
  FaceRef* next = nullptr;
};

// Free routines of the Part's lists; each returns null.
FaceSegment* freeFaceSegments(FaceSegment* head);
FaceArc* freeFaceArcs(FaceArc* head);
OpeningRef* freeOpeningRefs(OpeningRef* head);
// Frees the faces with their segments, arcs and references; not the tags.
WallFace* freeWallFaces(WallFace* head);
FaceRef* freeFaceRefList(FaceRef* head);

// Reader modes of readLineWalls.
inline constexpr int kReadNonRectangleLines = -1;
inline constexpr int kReadAllLines = 0;
inline constexpr int kReadRectangleLines = 1;

class CFACCIATE {
 public:
  // [working drawing] The model of the current floor (drawing variable SQPAV).
  CFACCIATE();
  // [working drawing] The model of the given floor.
  CFACCIATE(double floorHeight, double elevation, int floorOption);
  virtual ~CFACCIATE();
  CFACCIATE(const CFACCIATE&) = delete;
  CFACCIATE& operator=(const CFACCIATE&) = delete;

  // Frees every list and leaves it empty; the model may be built again.
  void clear();
  // [working drawing] Reads the wall LINEs (and, unless linesOnly, ARCs) and the opening tags
  // of the floor and chains them into faces. The wall model, when given, takes the rectangle
  // lines and pairs them; null reads every LINE.
  void build(bool linesOnly, bool allFloorTags, DEFMURI* wallModel);
  // [working drawing] The straight face holding the wall LINE, owned by the caller; null when
  // the entity is no wall LINE of the floor. Meant for a fresh model.
  WallFace* buildLineFace(const ads_name entity);
  // [working drawing] The curved face holding the wall ARC (its other side is not built).
  WallFace* buildArcFace(const ads_name entity);
  // The face of `faces` whose segments or arcs hold the entity; null when none.
  WallFace* findFace(const ads_name entity) const;

  // [working drawing] The readers: the record of the requested entity (null request: the
  // head of readSegments for LINEs, null for ARCs). Zero-length wall LINEs are erased.
  FaceSegment* readLineWalls(const ads_name requested, int mode);
  FaceArc* readArcWalls(const ads_name requested);
  // [working drawing] Every opening tag of the drawing (of this floor unless allFloors) onto
  // openingTags.
  void collectOpeningTags(bool allFloors);
  // Moves first out of readSegments into face and grows the face both ways.
  void chainStraightFace(FaceSegment* first, WallFace* face, bool allFloorTags);
  // Moves first out of readArcs into face and grows it; returns the other side's face (owned
  // by the caller) or null.
  WallFace* chainCurvedFace(FaceArc* first, WallFace* face);

  // [working drawing] Adds the pillars of the floor: the outline between walls that end on a
  // pillar becomes faces joined to them; a free-standing pillar's edges go to pillarFaces.
  void addPillars();
  // Splits each straight face where another straight face ends inside it (a T-junction).
  void splitFacesAtJunctions();
  // [working drawing] Adds the LINEs of the floor layer of 2DFUNL as functional faces, split
  // where they cross each other, and splits the wall faces on which they end.
  void addFunctionalLines();
  // The faces that meet the start face end to end, as a polygon when they close (its area
  // correction positive for a counter-clockwise result), else the open chain. Curved faces
  // give chord points: chordCount equal chords when above 1, else chords of chordLength (the
  // model's when negative). The chained faces stay in chainScratch when closed or with
  // keepOpen; an open chain without keepOpen gives them back to faces. Null when the start
  // face's arc cannot be approximated. Caller owns the points.
  PointNode* traceFaceChain(WallFace* start, double& areaCorrection, int chordCount, bool keepOpen,
                            double chordLength);
  // The contour of the room that the straight start face bounds, turning at each junction by
  // the reference angle (the direction from the face towards the room, as nearestFace gives
  // it). Closed: the polygon, with the faces that bound it left in contourTrail. Open (no
  // face goes on, a face met twice, an arc that cannot be approximated): the open trace, with
  // the trail freed. Caller owns the points.
  PointNode* traceClosedContour(WallFace* start, double& referenceAngle, double& areaCorrection,
                                bool withChordPoints);
  // Adds a curved face at the end of the chain head..tail that it touches: 1 added (atHead
  // says where), 0 it touches neither end, -1 its arc cannot be approximated.
  int stepCurvedFace(WallFace* face, PointNode*& head, PointNode*& tail, double& areaCorrection, bool& atHead,
                     bool withPoints, int chordCount, double chordLength);
  // The straight face whose perpendicular through the point meets it nearest, with the angle
  // from the crossing to the point; null when none, or when the point lies on a face.
  WallFace* nearestFace(const Point3& point, double& angle) const;
  // The nearest other straight face across the face through the point, with the distance and
  // angle to it; null when none, nearer than drawingTolerance or, withinThickness, farther
  // than maxWallThickness.
  WallFace* oppositeFace(const Point3& point, const WallFace* face, double& distance, double& angle,
                         bool withinThickness) const;

  WallFace* faces = nullptr;
  OpeningTag* openingTags = nullptr;
  WallFace* pillarFaces = nullptr;
  FaceRef* contourTrail = nullptr;
  WallFace* chainScratch = nullptr;
  FaceSegment* readSegments = nullptr;
  FaceArc* readArcs = nullptr;
  std::int32_t floorOption = 0;
  double elevation = 0.0;
  double floorHeight = 0.0;
  double unitFactor = 1.0;
  double chordLength = 0.0;
  double maxWallThickness = 60.0;
  double jointTolerance = 0.0;
  // While set, the LINE reader and the tag collector keep to the wall LINEs and tags that meet
  // this plan box (the lines found through the drawing's line index): a part of the floor. The
  // ARC reader and the pillars still read the whole floor.
  std::optional<PlanBox> readRegion;

 private:
  void readSettings();
  bool growStraight(WallFace* face, bool atStart, bool allFloorTags);
  // Takes the read line out of readSegments (through the index while one is made).
  void takeRead(FaceSegment* segment);
  // Chains the straight face from each read line in turn, the read lines under an index.
  void chainReadSegments(bool allFloorTags);
  bool bridgeStraight(WallFace* face, bool atStart, bool allFloorTags, bool& stop);
  void referenceTagsOnFace(WallFace* face, bool allFloorTags);
  void takeArcInto(FaceArc* first, WallFace* face);
  void restoreChain();
  double chordFor(const WallFace* face, int chordCount, double chordLength) const;
  PointNode* curvedFacePoints(const WallFace* face, int chordCount, double chordLength, double& area) const;
  WallFace* nextFaceAtJunction(const WallFace* current, const Point3& junction, const Point3& previous,
                               double& referenceAngle, Point3& farEnd) const;
  void addPillar(PointList& outline);
  WallFace* pillarEdgeFace(const Point3& a, const Point3& b) const;
  void mergePillarOutline(PointList& outline, TouchList& touches, WallFace*& made);
  void keepWalkedFaces(WallFace* walked, WallFace*& made) const;
  void capWallEnd(PointNode* outline, const Point3& p, const Point3& q, WallFace*& made) const;
  void extendCurved(WallFace* face);

  std::unique_ptr<ReadSegmentIndex> m_readIndex;  // the read lines while faces are chained
};

// Marks a face as linked to coverings and takes its automatic 3D kind from its records.
void setFaceSummary(WallFace* face);
// Whether the face references the tag.
bool faceHasOpening(const WallFace* face, const OpeningTag* tag);
// Adds a reference to the tag at the end of the face's references.
void addOpeningRef(WallFace* face, OpeningTag* tag);
// A copy of the references (same tags).
OpeningRef* copyOpeningRefs(const OpeningRef* head);

}  // namespace trlv
