// The wall LINEs the line construction tools reshape: picked and checked, their endpoints
// asked about with a temporary highlight, new lengths prompted with the current one as the
// default, moved endpoints written back with every application's data, and the other wall
// lines that met a moved endpoint made to follow it.
#pragma once

#include "adsapi.h"

namespace trlv {

// Two points touch when they lie nearer than this (single-precision epsilon, as the module's
// other "same point" tests of entity data).
bool pointsTouch(const ads_point a, const ads_point b);

struct WallLine {
  ads_name name = {0, 0};
  ads_point start = {0, 0, 0};  // group 10
  ads_point end = {0, 0, 0};    // group 11
  double elevation = 0.0;       // the floor of its layer
};

enum class LinePick {
  Picked,
  Missed,     // the pick hit nothing (ERRNO 7)
  Refused,    // not a wall line (the reason printed), or on another floor
  Failed,     // another error
  Cancelled,
};

// [in a command] Asks for a wall LINE (Enter refused). With floor given the line must lie on
// that floor. pick receives the pick point.
LinePick pickWallLine(const char* prompt, const double* floor, WallLine& line, ads_point pick);

// The endpoint of the line nearer the point (ties: the start) into near, the other into far.
void splitAtNearerEnd(const WallLine& line, const ads_point point, ads_point nearEnd, ads_point farEnd);

// [in a command] A temporary XOR vector over the segment for the life of the scope: drawn
// again on leaving, which takes it back.
class SegmentHighlight {
 public:
  SegmentHighlight(const ads_point from, const ads_point to);
  ~SegmentHighlight();
  SegmentHighlight(const SegmentHighlight&) = delete;
  SegmentHighlight& operator=(const SegmentHighlight&) = delete;

 private:
  ads_point m_from, m_to;
};

// [in a command] Asks a positive length after the label, the current value shown with LUPREC
// decimals ("<label><12.5000>:"), from the base point. RTNORM with the answer in length;
// RTNONE for Enter (length unchanged) unless Enter is refused; the host's status otherwise.
int askLength(const char* label, const ads_point base, bool enterAllowed, double& length);

// [in a command] Prints "<label><value>" with LUPREC decimals.
void printLength(const char* label, double value);

// [working drawing] Writes the new point into the line's endpoint farther from its fixed
// endpoint: group 11 when the end lies farther from it than the start, else group 10.
void writeMovedEnd(const WallLine& line, const ads_point fixedEnd, const ads_point newPoint);

// [working drawing] Every LINE on the wall layers of the floor but the skipped ones (second
// may be null) whose start, or else end, touches the old point gets it moved to the new one.
void StretchTouchingLines(double floor, const ads_point oldPoint, const ads_point newPoint, const ads_name skip,
                          const ads_name secondSkip);

}  // namespace trlv
