// The prompts the profile commands share: the path by points, the profile's base point, and
// the screen redrawn when the temporary vectors of the path go.
#pragma once

#include "core/geometry/point_list.h"

namespace trlv {

// [in a command] The path by points after the hint on closing it, with the keyword of the
// first prompt. RTNORM with two or more points; RTKWORD when the keyword was answered; RTNONE
// for no point, a cancel or one point (the message printed).
int inputPathPoints(const char* keyword, const char* firstPrompt, PointList& pathOut);

// [in a command] A point asked with the prompt, Enter refused; false on anything else.
bool askBasePoint(const char* prompt, Point3& out);

// Moves the polygon so that the base is its origin (z 0) and makes it counter-clockwise.
void placeAtBase(PointList& polygon, const Point3& base);

// Clears the temporary vectors and redraws when it goes.
class TemporaryVectors {
 public:
  TemporaryVectors() = default;
  ~TemporaryVectors();
  TemporaryVectors(const TemporaryVectors&) = delete;
  TemporaryVectors& operator=(const TemporaryVectors&) = delete;
};

}  // namespace trlv
