// Multiline walls: a line inside each wall face at a fixed distance, mitred with the lines of
// the neighbouring faces and interrupted by openings, corner objects and pillars.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/geometry/point_list.h"

namespace trlv {

class CFACCIATE;
struct WallFace;

// The working mark of each straight face while the lines are drawn.
enum class FaceMark { Waiting = 0, Done = 1, PillarEdge = 2 };
using FaceMarks = std::map<const WallFace*, FaceMark>;

// Marks every straight face Waiting, or PillarEdge when it is one segment without an entity.
FaceMarks initialFaceMarks(const CFACCIATE& model);
// The next Waiting face whose nearest facing face lies between the thicknesses, with the angle
// from it towards that face; null when none is left. Every face looked at is marked Done.
WallFace* nextMultilineFace(double& crossAngle, double minimum, double maximum, const CFACCIATE& model,
                            FaceMarks& marks);
// The face's line at the distance towards the cross angle, mitred with the lines of the faces
// that meet its ends.
void offsetFaceLine(const WallFace* face, Point3& start, Point3& end, const CFACCIATE& model, const FaceMarks& marks,
                    double crossAngle, double distance);
// [working drawing] Draws the pieces of the line start-end on the layer between the face's
// openings and the pillar outlines.
void drawMultilineFace(const Point3& end, const std::string& layer, const WallFace* face, const Point3& start,
                       const std::vector<PointList>& pillars);
// Inserts the point after the last one not farther from the first point than itself.
void insertByDistance(const Point3& point, std::vector<Point3>& points);

}  // namespace trlv
