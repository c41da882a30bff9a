// The points the plan and room dimensioning commands gather: the ends and openings of wall
// faces, the crossings of a user-drawn fence with lines, the faces of a facade from its first
// to its last line, and the faces of a room along a line drawn through it.
//
// Lists are PointNode lists owned by the caller; points are added with addUniquePoint (a
// point equal to one listed within drawingTolerance in x, y and z is not added again).
#pragma once

#include "core/geometry/point_list.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// Adds the face's two ends (a curved face's are its arc's), then, for the openings options
// midline and shoulder, the points of its openings: a straight-wall opening whose jambs run
// at |cos| 0.1 or more to the angle adds the middle of its jambs' last points (midline) or
// both (shoulder); a corner opening adds the middle of each leg at |cos| above 0.8 to the
// angle (midline), or the last point of the jamb on the face's line (shoulder). Returns the
// list.
PointNode* AddFaceDimensionPoints(PointNode* list, const WallFace* face, int openingsOption, double angle);

// [in a command] The crossings of a point sequence the user draws (its points at the floor
// elevation) with the lines of the drawing (intersectionOption not 0) or the wall lines of the
// floor (0) that are visible and run at more than 45 degrees to the angle. Null when no
// sequence was drawn, when it has a single point ("\nI cannot draw dimensions. There are not
// enough points"), when there is no line (the selection's message) and when it crosses none
// (the message of too few points to dimension).
PointNode* CollectFenceIntersections(int intersectionOption, double elevation, double angle);

// [in a command] The points of the facade from the first to the last wall line the user picks,
// walking face to face from the end of the first face nearer to the last line. line: two points
// of the dimension line. elevation receives the first line's floor. Null on cancel, and when
// the walk comes back to the first face.
PointNode* CollectFacadePoints(const Point3 line[2], double& elevation, int openingsOption);

// The points of the room the line (p0 to p1) runs through: the crossings nearest to its middle
// on both halves, then the faces walked from one crossing face towards the other. Null when
// either half crosses no straight face.
PointNode* CollectRoomSectionPoints(const WallFace* faces, const Point3 line[2], int openingsOption);

// The two ends of a face: a straight face's, or its arc's.
void faceEnds(const WallFace& face, Point3 ends[2]);

}  // namespace trlv
