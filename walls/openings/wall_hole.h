// Wall holes of any profile: a closed contour drawn as the opening is seen in elevation
// (across is along the wall, up is the height) becomes a temporary object definition in the
// configuration folder, inserted through the object engine as an opening of a straight wall.
#pragma once

#include <cstdint>
#include <string>

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

inline constexpr const char* kHoleDefinitionName = "$$TEMP$$__$$";
inline constexpr const char* kHoleDefinitionFile = "$$TEMP$$__$$.TXT";

inline constexpr int kHoleInserted = 0;
inline constexpr int kHoleNoConfigFolder = -1;
inline constexpr int kHoleNotWritten = -2;
inline constexpr int kHoleTooManyVertices = -3;
// The four parameters of a vertex are numbered from 1000, 2000, 3000 and 4000 up: a profile of
// more vertices would write one vertex's numbers over the next group's.
inline constexpr int kHoleMaxVertices = 1000;

class CFOROMURO {
 public:
  // The picked contour (taken over) moved by minus the base point in plan, flat; a last vertex
  // repeating the first is dropped and sets the closed flag; vertices on the line between
  // their neighbours are removed and the profile made counter-clockwise.
  CFOROMURO(PointNode* contour, const Point3& base);

  const PointNode* vertices() const { return profile.get(); }
  std::int32_t closed = 0;

 private:
  PointList profile;
};

// The definition text of the profile, every line ending with a line feed.
std::string holeDefinitionText(const CFOROMURO& hole);

// [in a command] Writes the definition into the configuration folder, replacing the file of
// the run before, and inserts it through the object engine. kHoleInserted after inserting;
// kHoleNoConfigFolder or kHoleNotWritten, with a message naming the folder or the file and
// nothing inserted; kHoleTooManyVertices, with its message, nothing written, for a profile of
// more than kHoleMaxVertices vertices.
int WriteHoleDefinition(const CFOROMURO& hole);

}  // namespace trlv
