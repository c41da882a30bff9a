// Selection by geometry in the current space, for acedSSGet's window and polygon modes and
// for the editor's picks; and the editor's side of acedSSGet (its interactive modes and the
// pick-first set), which the editor installs.
#pragma once

#include <cstdint>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

enum class Containment { Inside, Crossing };

// The entities of the current space (not erased) whose outline lies inside the polygon
// (its edge counts as inside), or for Crossing lies inside it or crosses its boundary. The
// polygon is closed (last point back to the first) and taken in plan.
AcDbObjectIdArray selectByPolygon(const std::vector<AcGePoint2d>& polygon, Containment how);
// The window of two opposite corners.
AcDbObjectIdArray selectByWindow(const AcGePoint2d& corner1, const AcGePoint2d& corner2, Containment how);
// The entities under a pick: those crossing or inside the square of half size halfBox
// around the point (PICKBOX in drawing units), the last made first.
AcDbObjectIdArray selectAtPoint(const AcGePoint2d& point, double halfBox);

// The editor's part. ask runs acedSSGet's interactive modes: mode is the string given
// (null, ":$", ":S" ...), pt1 what acedSSGet got (":$": two prompts); it answers RTNORM with
// the picked entities, RTCAN when the user cancelled, RTERROR when nothing was picked.
// pickFirst names the pick-first set (false: there is none).
struct EditorSelection {
  int (*ask)(const char* mode, const void* pt1, AcDbObjectIdArray& picked) = nullptr;
  bool (*pickFirst)(std::int64_t* setName) = nullptr;
};
void setEditorSelection(const EditorSelection& editor);
const EditorSelection& editorSelection();

}  // namespace trlvhost
