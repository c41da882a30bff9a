// Hatch evaluation and the hatch's pattern lines as the entity serves them.
#include "cmds/hatch_evaluation.h"

namespace trlvhost {
// Refreshes a hatch's line families from the pattern files and tests that lines can be made of
// them; the lines computed for that test are discarded. The entity's own queries keep no result
// either: the count and the lookup by index both go through getHatchLinesData, which computes the
// whole hatch anew.
Acad::ErrorStatus evaluateHatchPattern(HatchData& hatch) {
  if (hatch.solidFill == 0) {
    PatternLookup found = findPattern(hatch.patternName);
    if (found.ok()) {
      hatch.patternLines = hatchPatternLines(found.pattern, hatch.patternScale, hatch.patternAngle,
                                             hatch.patternDouble != 0);
    } else if (hatch.patternLines.empty()) {
      return Acad::eKeyNotFound;
    }
  }
  return computeHatchLines(hatch).ok() ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace trlvhost

int AcDbHatch::numHatchLines() const {
  std::vector<AcGePoint2d> starts, ends;
  getHatchLinesData(starts, ends);  // a hatch that cannot be evaluated has no lines
  return static_cast<int>(starts.size());
}

// To walk through all lines, call getHatchLinesData once instead of this for each index. On
// failure start and end keep their values.
Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const {
  std::vector<AcGePoint2d> starts, ends;
  Acad::ErrorStatus es = getHatchLinesData(starts, ends);
  if (es != Acad::eOk) return es;
  if (index < 0 || index >= static_cast<int>(starts.size())) return Acad::eInvalidIndex;
  start = starts[index];
  end = ends[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getHatchLinesData(std::vector<AcGePoint2d>& starts,
                                               std::vector<AcGePoint2d>& ends) const {
  assertReadEnabled();
  trlvhost::HatchLines lines = trlvhost::computeHatchLines(hatchData());
  // A failed computation carries no lines, so both vectors come back empty then. A solid fill with
  // usable loops is also empty, but with eOk.
  starts = std::move(lines.starts);
  ends = std::move(lines.ends);
  return lines.ok() ? Acad::eOk : Acad::eInvalidInput;
}
