// The 3D wall mesh: each face of the floor walls model filled with 3DFACEs between its
// bottom and top (its own heights, the slabs it is linked to, or the coverings above it),
// its openings cut out as splits, notches and holes; the chords of curved faces; the tops of
// pillars; and the record on each wall LINE or ARC of how its face was last meshed.
//
// Every mesh operation writes into the current drawing and erases nothing except through the
// erase operations. The caller owns and frees the covering lists it passes.
#pragma once

#include <string>
#include <vector>

#include "adsapi.h"
#include "coverings/model/covering_planes.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// The automatic 3D kind kept in "TRLV12CAD$_$TIPOM3DAUTOMATICO-".
inline constexpr int kMeshNever = 0;
inline constexpr int kMeshOwnHeights = 1;
inline constexpr int kMeshToCoverings = 2;

// [working drawing] Sets the kind on the entity: nothing when it holds it already, the value
// replaced when it holds another, else the group appended. False when the entity cannot be
// read or modified.
bool setAutoMeshKind(const ads_name entity, int kind);
// [working drawing] Registers the application and sets the kind on every LINE and ARC of the
// face that has an entity.
void markFaceAutoMesh(const WallFace& face, int kind);

// The base names (without floor prefix and suffix, compared without regard to case) of the
// layers the meshers write: only 3DFACEs on these are taken for a face's old mesh, so that a
// user's own face in the wall's plane on another layer stays.
using MeshLayerBases = std::vector<std::string>;

// [working drawing] Erases the 3DFACEs on a mesh layer of the floor at elevation (or without
// floor suffix) whose four corners, moved to the face start's z, lie on the face line.
void eraseStraightFaceMesh(const Point3& start, const Point3& end, double elevation,
                           const MeshLayerBases& layers);
// [working drawing] The same for a curved face: the first or second corner at the face radius
// and all four within its angular range.
void eraseCurvedFaceMesh(const ArcData& arc, double elevation, const MeshLayerBases& layers);

// [working drawing] Between the segments' own bottoms and tops (or the linked slabs); marks
// the face kind 1. Nothing for a face of zero length.
void meshStraightFace(WallFace& face, const char* layer, double elevation, double floorHeight);
// [working drawing] Up to the lowest covering over each stretch of the face; kind 2. The list
// is not empty.
void meshStraightFaceToCoverings(WallFace& face, const char* layer, double elevation, double floorHeight,
                                 const CoveringPlane* coverings);
// [working drawing] The chords of a curved face; kind 2 with toCoverings, else 1. False when
// the arc cannot be divided into chords of that length (nothing is written or marked).
bool meshCurvedFace(WallFace& face, const char* layer, bool toCoverings, double chordLength,
                    bool chordEdgesInvisible, double elevation, double floorHeight,
                    const CoveringPlane* coverings);

// Visibility of the edges of one vertical strip.
struct StripEdges {
  bool bottom = true;
  bool end = true;
  bool start = true;
};
// [working drawing] One vertical strip over start-end from the given points' z up to the
// lowest covering over each stretch (baseZ + height where none is). Nothing for a strip of
// no length.
void meshWallStrip(const Point3& start, const Point3& end, StripEdges edges, const char* layer, double baseZ,
                   double height, const CoveringPlane* coverings);

// [working drawing] Horizontal faces on the pillars of the floor at elevation.
void closePillarTops(const char* layer, double elevation);
// [working drawing] The pillars' tops closed, then one horizontal face of the colour over
// each wall (each pair of sides, a rectangle wall as one) at its first side's top; when the
// floor has no wall, says so.
void closeWallTops(const char* layer, int colour, double elevation);

// The segment split where covering outlines cross it: a new list from end to start.
PointNode* splitSegmentAtOutlines(const Point3& start, const Point3& end, const CoveringPlane* coverings);
// The covering whose outline holds the midpoint of a-b (edges count) and whose plane is the
// lowest there; the first plane when it has no outline; null when none holds it.
const CoveringPlane* lowestCoveringAt(const Point3& a, const Point3& b, const CoveringPlane* coverings);
// The plane's height over the point.
double planeHeightAt(const CoveringPlane& plane, const Point3& p);
// The lowest and highest z of the opening's cutB outline; false when it has none.
bool openingZRange(const OpeningTag& tag, double& lowest, double& highest);

}  // namespace trlv
