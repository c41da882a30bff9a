// The editor's side of acedSSGet: "Select objects:" answered from the input (picks, windows,
// polygons, Last, Previous, ALL, Add and Remove, ended by Enter), and the pick-first set.
#include <algorithm>
#include <string>
#include <vector>

#include "adsapi.h"
#include "ads/pick_selection.h"
#include "ads/selection_sets.h"
#include "docapi.h"
#include "ed/pickfirst.h"
#include "edapi.h"

namespace trlvhost {
namespace {

constexpr const char* kSelectKeywords =
    "Window Crossing WPolygon CPolygon Last Previous ALL Add Remove";

AcGePoint2d plan(const ads_point p) { return {p[0], p[1]}; }

double pickBox() {
  resbuf value{};
  return acedGetVar("PICKBOX", &value) == RTNORM ? value.resval.rint : 3.0;
}

// The entities of a named set; empty when it does not exist.
AcDbObjectIdArray namedSet(const char* mode) {
  ads_name set{};
  if (acedSSGet(mode, nullptr, nullptr, nullptr, set) != RTNORM) return {};
  const AcDbObjectIdArray* members = selectionSetMembers(set);
  AcDbObjectIdArray ids = members != nullptr ? *members : AcDbObjectIdArray();
  acedSSFree(set);
  return ids;
}

// A window given by its two corners; RTCAN when the user cancelled.
int window(const ads_point first, Containment how, AcDbObjectIdArray& found) {
  ads_point second{};
  int status = acedGetCorner(first, "\nSpecify opposite corner: ", second);
  if (status != RTNORM) return status;
  found = selectByWindow(plan(first), plan(second), how);
  return RTNORM;
}

int cornersWindow(Containment how, AcDbObjectIdArray& found) {
  ads_point first{};
  int status = acedGetPoint(nullptr, "\nSpecify first corner: ", first);
  return status == RTNORM ? window(first, how, found) : status;
}

int polygon(Containment how, AcDbObjectIdArray& found) {
  std::vector<AcGePoint2d> points;
  ads_point p{};
  int status = acedGetPoint(nullptr, "\nFirst polygon point: ", p);
  while (status == RTNORM) {
    points.push_back(plan(p));
    status = acedGetPoint(p, "\nSpecify endpoint of line: ", p);
  }
  if (status != RTNONE) return status;
  if (points.size() >= 3) found = selectByPolygon(points, how);
  return RTNORM;
}

// A pick takes the entity under the point; a pick on nothing starts a window, left to right
// inside, right to left crossing.
int pick(const ads_point at, AcDbObjectIdArray& found) {
  AcDbObjectIdArray under = selectAtPoint(plan(at), pickBox());
  if (!under.empty()) {
    found = {under.front()};
    return RTNORM;
  }
  ads_point second{};
  int status = acedGetCorner(at, "\nSpecify opposite corner: ", second);
  if (status != RTNORM) return status;
  found = selectByWindow(plan(at), plan(second),
                         second[0] >= at[0] ? Containment::Inside : Containment::Crossing);
  return RTNORM;
}

int byKeyword(const std::string& keyword, AcDbObjectIdArray& found) {
  if (keyword == "Window") return cornersWindow(Containment::Inside, found);
  if (keyword == "Crossing") return cornersWindow(Containment::Crossing, found);
  if (keyword == "WPolygon") return polygon(Containment::Inside, found);
  if (keyword == "CPolygon") return polygon(Containment::Crossing, found);
  if (keyword == "Previous") found = namedSet("_P");
  if (keyword == "Last") found = namedSet("_L");
  if (keyword == "ALL") found = namedSet("_X");
  return RTNORM;
}

void merge(AcDbObjectIdArray& set, const AcDbObjectIdArray& found, bool removing) {
  for (const AcDbObjectId& id : found) {
    auto at = std::find(set.begin(), set.end(), id);
    if (removing && at != set.end()) set.erase(at);
    if (!removing && at == set.end()) set.push_back(id);
  }
}

// One round of the prompt: RTNORM after a selection or a mode change, RTNONE at Enter.
int selectOnce(const char* prompt, AcDbObjectIdArray& set, bool& removing) {
  acedInitGet(0, kSelectKeywords);
  ads_point at{};
  int status = acedGetPoint(nullptr, prompt, at);
  AcDbObjectIdArray found;
  if (status == RTKWORD) {
    char keyword[64] = "";
    acedGetInput(keyword, sizeof keyword);
    if (std::string(keyword) == "Add" || std::string(keyword) == "Remove") {
      removing = std::string(keyword) == "Remove";
      return RTNORM;
    }
    status = byKeyword(keyword, found);
  } else if (status == RTNORM) {
    status = pick(at, found);
  }
  if (status != RTNORM) return status;
  acutPrintf("%zu found\n", found.size());
  merge(set, found, removing);
  return RTNORM;
}

// ":$" gives the two prompts to use in place of "Select objects:" and "Remove objects:".
int askObjects(const char* mode, const void* pt1, AcDbObjectIdArray& picked) {
  std::string selectPrompt = "\nSelect objects: ";
  std::string removePrompt = "\nRemove objects: ";
  std::string modeText = mode != nullptr ? mode : "";
  if (modeText.find(":$") != std::string::npos && pt1 != nullptr) {
    auto prompts = static_cast<const char* const*>(pt1);
    if (prompts[0] != nullptr) selectPrompt = prompts[0];
    if (prompts[1] != nullptr) removePrompt = prompts[1];
  }
  const bool single = modeText.find(":S") != std::string::npos;
  bool removing = false;
  int status = RTNORM;
  do {
    status = selectOnce((removing ? removePrompt : selectPrompt).c_str(), picked, removing);
  } while (status == RTNORM && !(single && !picked.empty()));
  if (status == RTCAN) return RTCAN;
  return picked.empty() ? RTERROR : RTNORM;
}

bool currentPickfirst(std::int64_t* setName) {
  const auto& set = pickfirst();
  if (!set) return false;
  setName[0] = set->name[0];
  setName[1] = set->name[1];
  return true;
}

const bool kInstalled = [] {
  setEditorSelection({&askObjects, &currentPickfirst});
  return true;
}();

}  // namespace
}  // namespace trlvhost
