// The floor walls model: its settings, its lists and their freeing, and the building of its
// faces from what the readers read.
#include "walls/model/floor_walls_model.h"

#include <utility>

#include "core/floors/floor_table.h"
#include "core/geometry/tolerance.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "walls/entity_names.h"
#include "walls/model/face_lists.h"
#include "walls/model/read_segment_index.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

// Loads one floor's settings and turns the wall lines, arcs and opening tags that the readers
// gather into wall faces. Records move along a fixed path: the readers fill readSegments and
// readArcs, chaining takes records out of those lists into a face, and a summary pass then
// condenses the face's records into its own flags. Opening tags are collected before chaining,
// since faces are joined across openings and only point at the tags.
constexpr int kFloorElevationVar = 0;    // SQPAV
constexpr int kMaxWallThicknessVar = 4;  // DISCMURO
constexpr int kUnitFactorVar = 5;        // SFTMTCM
constexpr double kDefaultMaxWallThickness = 60.0;
constexpr double kJointToleranceFactor = 100.0;  // wall faces join across gaps this many tolerances wide

bool holdsEntity(const WallFace* face, const ads_name entity) {
  for (const FaceSegment* s = face->segments; s != nullptr; s = s->next) {
    if (sameEntityName(s->entity, entity)) return true;
  }
  for (const FaceArc* a = face->arcs; a != nullptr; a = a->next) {
    if (sameEntityName(a->entity, entity)) return true;
  }
  return false;
}

}  // namespace

FaceSegment* freeFaceSegments(FaceSegment* head) {
  return freeNodes(head, [](FaceSegment* s) {
    freeStringList(s->upperLinks);
    freeStringList(s->lowerLinks);
  });
}
FaceArc* freeFaceArcs(FaceArc* head) {
  return freeNodes(head);
}
OpeningRef* freeOpeningRefs(OpeningRef* head) {
  return freeNodes(head);
}
WallFace* freeWallFaces(WallFace* head) {
  return freeNodes(head, [](WallFace* f) {
    freeFaceSegments(f->segments);
    freeFaceArcs(f->arcs);
    freeOpeningRefs(f->openings);
  });
}
FaceRef* freeFaceRefList(FaceRef* head) {
  return freeNodes(head);
}

bool faceHasOpening(const WallFace* face, const OpeningTag* tag) {
  for (const OpeningRef* r = face->openings; r != nullptr; r = r->next) {
    if (r->tag == tag) return true;
  }
  return false;
}

void addOpeningRef(WallFace* face, OpeningTag* tag) { appendNode(face->openings, new OpeningRef{tag, nullptr}); }

// Here `end` is the address of the link to fill next, first the head and then each new node's
// next, so the copy keeps the order and an empty list gives null.
OpeningRef* copyOpeningRefs(const OpeningRef* head) {
  OpeningRef* copy = nullptr;
  OpeningRef** end = &copy;
  for (; head != nullptr; head = head->next) {
    *end = new OpeningRef{head->tag, nullptr};
    end = &(*end)->next;
  }
  return copy;
}

// Must run after chaining, when the records are in the face. Values are only set, not reset: one
// linked segment marks the whole face, and the last positive mesh kind wins, arcs after segments.
// Kinds 2, 0, 3 give 3.
void setFaceSummary(WallFace* face) {
  for (const FaceSegment* s = face->segments; s != nullptr; s = s->next) {
    if (s->upperLinkKind != 0 || s->lowerLinkKind != 0 || s->upperLinks != nullptr || s->lowerLinks != nullptr) {
      face->slabLinked = 1;
    }
    if (s->autoMeshKind > 0) face->autoMeshKind = s->autoMeshKind;
  }
  for (const FaceArc* a = face->arcs; a != nullptr; a = a->next) {
    if (a->autoMeshKind > 0) face->autoMeshKind = a->autoMeshKind;
  }
}

CFACCIATE::CFACCIATE() {
  // The elevation has to be read first, because the height and the option are looked up by it.
  getSetupReal(kFloorElevationVar, elevation);
  floorHeight = getFloorHeight(elevation);
  floorOption = getFloorOption(elevation);
  readSettings();
}

CFACCIATE::CFACCIATE(double height, double floorElevation, int option)
    : floorOption(option), elevation(floorElevation), floorHeight(height) {
  readSettings();
}

CFACCIATE::~CFACCIATE() { clear(); }

void CFACCIATE::readSettings() {
  if (!getSetupReal(kMaxWallThicknessVar, maxWallThickness)) maxWallThickness = kDefaultMaxWallThickness;
  if (!getSetupReal(kUnitFactorVar, unitFactor)) unitFactor = 1.0;
  chordLength = getScaleValue(0);
  jointTolerance = kJointToleranceFactor * drawingTolerance;
}

// A face handed out by buildLineFace is in none of these lists and survives, but its opening
// references then point at freed tags: it may still be freed, not have its openings read.
void CFACCIATE::clear() {
  openingTags = freeOpeningTags(openingTags);
  faces = freeWallFaces(faces);
  pillarFaces = freeWallFaces(pillarFaces);
  chainScratch = freeWallFaces(chainScratch);
  readSegments = freeFaceSegments(readSegments);
  readArcs = freeFaceArcs(readArcs);
  contourTrail = freeFaceRefList(contourTrail);
}

void CFACCIATE::build(bool linesOnly, bool allFloorTags, DEFMURI* wallModel) {
  // The wall model pairs the rectangle lines itself; the faces are made of the others.
  if (wallModel != nullptr) {
    readLineWalls(nullptr, kReadRectangleLines);
    // The exchange gives the rectangle lines away and empties readSegments, so the second read
    // starts a new list and these lines are neither chained nor freed here.
    wallModel->pairRectangleLines(std::exchange(readSegments, nullptr));
  }
  readLineWalls(nullptr, wallModel != nullptr ? kReadNonRectangleLines : kReadAllLines);
  collectOpeningTags(allFloorTags);
  chainReadSegments(allFloorTags);
  if (linesOnly) return;
  readArcWalls(nullptr);
  // Each pass ends with at least the head arc moved into a face, which is what ends the loop.
  while (readArcs != nullptr) {
    auto* face = new WallFace;
    face->kind = kFaceCurved;
    face->next = faces;
    faces = face;
    WallFace* other = chainCurvedFace(readArcs, face);
    setFaceSummary(face);
    if (other == nullptr) continue;
    setFaceSummary(other);
    // The other side comes back unlinked and must be put in the list here to be owned by the
    // model. It lands in front of the face it was made from.
    other->next = faces;
    faces = other;
  }
}

WallFace* CFACCIATE::buildLineFace(const ads_name entity) {
  FaceSegment* segment = readLineWalls(entity, kReadAllLines);
  if (segment == nullptr) return nullptr;
  collectOpeningTags(false);
  auto* face = new WallFace;
  // Made only once the reading is done, because the index covers the list as it stands at this
  // moment. The new face is not linked into `faces`, and the lines it does not take stay in
  // readSegments.
  m_readIndex = std::make_unique<ReadSegmentIndex>(readSegments, jointTolerance);
  chainStraightFace(segment, face, false);
  m_readIndex.reset();
  setFaceSummary(face);
  return face;
}

void CFACCIATE::chainReadSegments(bool allFloorTags) {
  // One index serves all the faces: lines taken by one face leave it, so the next face searches
  // only what remains.
  m_readIndex = std::make_unique<ReadSegmentIndex>(readSegments, jointTolerance);
  while (readSegments != nullptr) {
    auto* face = new WallFace;
    face->next = faces;
    faces = face;
    chainStraightFace(readSegments, face, allFloorTags);
    setFaceSummary(face);
  }
  m_readIndex.reset();
}

// Faces set aside in pillarFaces or chainScratch are not searched.
WallFace* CFACCIATE::findFace(const ads_name entity) const {
  for (WallFace* face = faces; face != nullptr; face = face->next) {
    if (holdsEntity(face, entity)) return face;
  }
  return nullptr;
}

}  // namespace trlv
