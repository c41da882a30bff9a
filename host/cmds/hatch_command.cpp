// The host command HATCH: a pattern (from the pattern files, SOLID, or user defined lines),
// its scale and angle, and the boundary: closed polylines and circles selected, or points
// given for a boundary of its own. The hatch goes into the current space, evaluated.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cmds/cmd_common.h"
#include "cmds/edit_prompts.h"
#include "cmds/hatch_evaluation.h"
#include "ed/host_commands.h"
#include "edapi.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Runs the HATCH dialogue and turns its answers into one hatch entity. cmdHatch works on a copy of
// the remembered choice: askPattern picks the pattern, askUserLines or askScaleAndAngle fills in
// its numbers, and the boundaries come from selected entities or, if selecting ends without a set,
// from typed points. Both sources give the same Loop form, which makeHatch hands to the entity.
// The hatch is evaluated before it joins the drawing, and the choice is stored only after
// everything succeeded, so a cancelled or failed run leaves the remembered values alone.
constexpr const char* kTooTight = "\nHatch is too tight, use a bigger scale factor";
constexpr std::size_t kAnswer = 256;

// What the last HATCH used: the next one offers it (as the platform's HPNAME, HPSCALE, HPANG).
struct HatchChoice {
  std::string pattern = "ANSI31";
  double scale = 1.0;
  double angle = 0.0;
  double spacing = 1.0;   // user defined lines
  bool isDouble = false;  // user defined: crossed lines
};
// One instance lives for the whole session and is shared by every run and both command names; it
// is not kept per drawing.
HatchChoice& lastChoice() {
  static HatchChoice choice;
  return choice;
}

// bulges[i] belongs to the segment from vertices[i] to the next vertex, the last one leading back
// to the first, so both vectors must have the same length.
struct Loop {
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  double elevation = 0.0;
};

void listPatterns() {
  std::string path;
  // Without the file there is nothing to list, and the caller simply prompts again.
  if (acdbHostApplicationServices()->findFile(path, "acadiso.pat") != Acad::eOk) return;
  std::string line;
  for (const std::string& name : patternNames(path)) line += "\n" + name;
  commandMessage(line + "\n");
}

// The pattern prompt; false when the command ends (cancel or a pattern no file has).
bool askPattern(HatchChoice& choice) {
  for (;;) {
    char answer[kAnswer];
    std::string prompt = "\nEnter a pattern name or [?/Solid/User defined] <" + choice.pattern + ">: ";
    if (acedGetString(0, prompt.c_str(), answer, sizeof answer) != RTNORM) return false;
    std::string name = upperAscii(answer);
    // Enter takes the remembered name, which may be _USER or SOLID from an earlier run, so it
    // passes through the same tests as a typed one.
    if (name.empty()) name = choice.pattern;
    if (name == "?") {
      listPatterns();
      continue;
    }
    if (name == "S") name = "SOLID";
    if (name == "U") name = "_USER";
    // _USER skips the lookup because its lines are built in makeHatch rather than read from a
    // pattern file.
    if (name != "_USER" && !findPattern(name).ok()) {
      commandError("\nUnknown pattern name \"" + name + "\".\n");
      return false;
    }
    choice.pattern = name;
    return true;
  }
}

bool askUserLines(HatchChoice& choice) {
  // The answers go into locals first, so that a cancel at a later prompt leaves choice as it was.
  double angle = choice.angle, spacing = choice.spacing;
  int status = acedGetAngle(nullptr, ("\nSpecify angle for crosshatch lines <" + promptDegrees(angle) + ">: ").c_str(), &angle);
  if (!givenOrDefault(status)) return false;
  // These bits hold for the next input call only, which is why they are set again before each
  // prompt that needs them. A zero spacing would give parallel lines that never advance.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  status = acedGetDist(nullptr, ("\nSpecify spacing between the lines <" + promptNumber(spacing) + ">: ").c_str(), &spacing);
  if (!givenOrDefault(status)) return false;
  acedInitGet(0, "Yes No");
  char answer[kAnswer] = "";
  status = acedGetKword("\nDouble hatch area? [Yes/No] <N>: ", answer, sizeof answer);
  if (status == RTCAN) return false;
  choice.angle = angle;
  choice.spacing = spacing;
  // Enter means No, whatever the last hatch used; unlike the angle and the spacing, this answer is
  // not offered again.
  choice.isDouble = status == RTNORM && std::string(answer) == "Yes";
  return true;
}

bool askScaleAndAngle(HatchChoice& choice) {
  double scale = choice.scale, angle = choice.angle;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  int status = acedGetReal(("\nSpecify a scale for the pattern <" + promptNumber(scale) + ">: ").c_str(), &scale);
  if (!givenOrDefault(status)) return false;
  status = acedGetAngle(nullptr, ("\nSpecify an angle for the pattern <" + promptDegrees(angle) + ">: ").c_str(), &angle);
  if (!givenOrDefault(status)) return false;
  choice.scale = scale;
  choice.angle = angle;
  return true;
}

// A closed polyline or a circle as a loop; nothing for other entities.
std::optional<Loop> loopOf(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
  std::optional<Loop> loop;
  if (auto* polyline = AcDbPolyline::cast(entity); polyline != nullptr && polyline->isClosed()) {
    loop.emplace();
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0.0;
      polyline->getPointAt(i, p);
      polyline->getBulgeAt(i, bulge);
      loop->vertices.push_back(p);
      loop->bulges.push_back(bulge);
    }
    loop->elevation = polyline->elevation();
  } else if (auto* circle = AcDbCircle::cast(entity)) {
    AcGePoint3d c = circle->center();
    double r = circle->radius();
    // Two half circles: a bulge is the tangent of a quarter of the arc's sweep, and tan(180/4
    // degrees) = 1. A circle at (5,5) with radius 2 becomes the vertices (3,5) and (7,5), each
    // starting a counter-clockwise half turn.
    loop = Loop{{{c.x - r, c.y}, {c.x + r, c.y}}, {1.0, 1.0}, c.z};
  }
  entity->close();
  return loop;
}

bool selectBoundaries(std::vector<Loop>& loops) {
  std::vector<AcDbObjectId> ids;
  // False sends cmdHatch on to typed points. Once a set was selected the result is true, even if
  // no entity in it was usable, and the command then ends with the message about no closed
  // boundary.
  if (!selectObjects(ids)) return false;
  for (AcDbObjectId id : ids) {
    if (std::optional<Loop> loop = loopOf(id)) {
      loops.push_back(*loop);
    } else {
      commandMessage("\nAn object that is no closed polyline or circle is left out.");
    }
  }
  return true;
}

// Boundaries given as points, one after the other, until Enter at a new boundary.
bool directBoundaries(std::vector<Loop>& loops) {
  for (;;) {
    ads_point p;
    const char* first = loops.empty() ? "\nSpecify start point: "
                                      : "\nSpecify start point for new boundary or <apply hatch>: ";
    int status = acedGetPoint(nullptr, first, p);
    // Enter finishes only when a boundary exists already; at the very first prompt it ends the
    // command like a cancel.
    if (status == RTNONE && !loops.empty()) return true;
    if (status != RTNORM) return false;
    Loop loop;
    loop.elevation = p[2];
    loop.vertices.emplace_back(p[0], p[1]);
    for (;;) {
      acedInitGet(0, "Close");
      ads_point next;
      status = acedGetPoint(p, "\nSpecify next point or [Close]: ", next);
      if (status == RTCAN) return false;
      if (status != RTNORM) break;  // Enter or Close ends the boundary
      loop.vertices.emplace_back(next[0], next[1]);
      // The next prompt measures from the point just given, so p follows along the boundary.
      std::copy(next, next + 3, p);
    }
    // Typed boundaries have straight sides only. A loop left with one or two points is still added
    // here and dropped later by cmdHatch.
    loop.bulges.assign(loop.vertices.size(), 0.0);
    loops.push_back(std::move(loop));
  }
}

// Builds the entity without adding it to a database, so the caller owns the result. loops must not
// be empty: the first one gives the elevation for the whole hatch, and the elevations of the
// others are not used.
AcDbHatch* makeHatch(AcDbDatabase& db, const HatchChoice& choice, const std::vector<Loop>& loops) {
  auto* hatch = new AcDbHatch();
  hatch->setDatabaseDefaults(&db);
  hatch->setElevation(loops.front().elevation);
  hatch->setAssociative(false);
  if (choice.pattern == "_USER") {
    hatch->setPattern(AcDbHatch::kUserDefined, "_USER");
    HatchPatternLine family;
    family.angle = choice.angle;
    // The offset is the step from one line to the next, at right angles to the lines. For angle 0
    // and spacing 2 it is (0,2); the crossed family below, at 90 degrees, gets (-2,0).
    family.offset = AcGeVector2d(-std::sin(choice.angle), std::cos(choice.angle)) * choice.spacing;
    // The vector holds its own copy, so family can be turned below to make the second set.
    std::vector<HatchPatternLine> families{family};
    if (choice.isDouble) {
      family.angle += std::numbers::pi / 2.0;
      family.offset = AcGeVector2d(-std::sin(family.angle), std::cos(family.angle)) * choice.spacing;
      families.push_back(family);
    }
    hatch->setPatternDefinitions(families);
  } else {
    hatch->setPattern(AcDbHatch::kPreDefined, choice.pattern.c_str());
    hatch->setPatternScale(choice.scale);
    hatch->setPatternAngle(choice.angle);
  }
  for (std::size_t i = 0; i < loops.size(); ++i) {
    // Only the first loop is marked as the outer one; the order in which boundaries were selected
    // or typed decides which that is.
    std::int32_t type = i == 0 ? AcDbHatch::kExternal : AcDbHatch::kDefault;
    hatch->appendLoop(type, loops[i].vertices, loops[i].bulges);
  }
  return hatch;
}

void cmdHatch() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  HatchChoice choice = lastChoice();
  if (!askPattern(choice)) return;
  // This reads as: for _USER, ask for its lines; otherwise, unless the pattern is SOLID, ask for
  // scale and angle. SOLID gets no further questions.
  if (choice.pattern == "_USER" ? !askUserLines(choice)
                                : choice.pattern != "SOLID" && !askScaleAndAngle(choice)) {
    return;
  }
  commandMessage("\nSelect objects to define hatch boundary or <direct hatch>,");
  std::vector<Loop> loops;
  bool selected = selectBoundaries(loops);
  if (!selected && !directBoundaries(loops)) return;
  // Two points make an area only with an arc between them (a circle).
  std::erase_if(loops, [](const Loop& loop) {
    bool curved = std::any_of(loop.bulges.begin(), loop.bulges.end(), [](double b) { return b != 0.0; });
    return loop.vertices.size() < (curved ? 2u : 3u);
  });
  if (loops.empty()) {
    commandError("\nNo closed boundary: nothing is hatched.\n");
    return;
  }
  AcDbHatch* hatch = makeHatch(*db, choice, loops);
  if (hatch->evaluateHatch() != Acad::eOk) {
    bool tight = computeHatchLines(hatch->hatchData()).why == HatchLinesError::TooTight;
    commandError(tight ? std::string(kTooTight) + "\n" : "\nThe boundary cannot be hatched.\n");
    // The hatch is in no database yet, so it has to be freed here.
    delete hatch;
    return;
  }
  AcDbObjectId id;
  if (appendToCurrentSpace(*db, hatch, id) != Acad::eOk) {
    commandError("\nThe hatch cannot be added to the drawing.\n");
    return;
  }
  lastChoice() = choice;
}

const HostCommand kHatch("HATCH", "HATCH", ACRX_CMD_MODAL, &cmdHatch);
const HostCommand kHatchLine("-HATCH", "-HATCH", ACRX_CMD_MODAL, &cmdHatch);

}  // namespace
}  // namespace trlvhost
