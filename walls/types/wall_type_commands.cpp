// The commands DEFWALL (assign wall types, then draw the build-ups) and WALLATT (mark the
// outer sides of the building).
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "edapi.h"
#include "walls/drawing/wall_preview_entities.h"
#include "walls/editing/wall_side_data.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"
#include "walls/types/wall_type_assignment.h"
#include "walls/types/wall_type_choice_dialog.h"
#include "walls/wall_picker.h"

namespace trlv {
namespace {

constexpr const char* kNotAWallLine = "\nThe selected object is not a line representing a wall of the current floor";

// Shows the dialog over the model's preview; the button that closed it.
int chooseWallType(DEFMURI& model) {
  // The dialog edits this copy by reference, and the model takes the name over only after OK, so
  // Close leaves the earlier choice standing.
  std::string chosen = model.currentTypeName;
  ModuleResourceScope resources;
  CDlgDefMuri dialog(model.wallTypes, chosen);
  if (dialog.DoModal() != IDOK) return CDlgDefMuri::kClosed;
  model.currentTypeName = chosen;
  return dialog.result();
}

// The face of the picked line; null when the pick found no wall line of the floor (answer
// tells cancels and keywords apart).
WallFace* pickedFace(CFACCIATE& model, const char* prompt, std::string* keywords, int& answer) {
  ads_name line;
  double elevation = model.elevation;
  // The elevation goes in as a local copy, so the pick cannot alter the model's own. The line is
  // looked up only on kPickFound, and even then findFace can give null, so callers need both the
  // face and the answer.
  answer = pickWallEntity("LINE", prompt, line, elevation, true, keywords, nullptr);
  if (answer != kPickFound) return nullptr;
  return model.findFace(line);
}

// Marks a whole chain of faces from one pick. Cancel and error end silently, while any other
// answer without a face gets the message. Faces outside the chain keep the flag they had.
void markPerimeter(CFACCIATE& model) {
  int answer = 0;
  WallFace* face = pickedFace(model, "\nSelect the perimeter external side:", nullptr, answer);
  if (answer == kPickCancelled || answer == kPickError) return;
  if (face == nullptr) {
    acutPrintf(kNotAWallLine);
    return;
  }
  double area = 0.0;
  // The trace has to come before the loop below: the points it returns serve only to draw the
  // contour, while the flags are set by walking chainScratch.
  PointList chain(model.traceFaceChain(face, area, 0, true, -1.0));
  drawContour(chain.get(), 0, true);
  for (const WallFace* f = model.chainScratch; f != nullptr; f = f->next) SetExternalFlag(f, 1);
}

}  // namespace

void selectExternalSides(CFACCIATE& model) {
  // On the way in this string offers the keywords. After a keyword answer it is compared with the
  // one chosen, so the spellings here and in the tests below must agree.
  std::string keywords = "Remove Perimeter";
  int answer = 0;
  WallFace* face =
      pickedFace(model, "\nSelect the external side or [Remove external definitions/external Perimeter]:", &keywords,
                 answer);
  if (answer == kPickKeyword && keywords == "Remove") {
    for (const WallFace* f = model.faces; f != nullptr; f = f->next) SetExternalFlag(f, 0);
  } else if (answer == kPickKeyword && keywords == "Perimeter") {
    markPerimeter(model);
  } else if (face != nullptr) {
    // The last branch names its two answers, so that a cancelled or failed pick prints nothing.
    SetExternalFlag(face, 1);
  } else if (answer == kPickFound || answer == kPickNoWall) {
    acutPrintf(kNotAWallLine);
  }
}

void cmd_WALLATT() {
  CFACCIATE model;
  model.build(true, false, nullptr);
  // A null id means there is no preview to erase, so the command can stop at once. From here on
  // every path must reach eraseWallPreview.
  const AcDbObjectId preview = showWallPreview(model.faces, nullptr, nullptr);
  if (preview.isNull()) return;
  selectExternalSides(model);
  eraseWallPreview(preview);
}

// Each pass shows a preview and asks for a button. Assign goes round again with rebuilt faces, so
// several types can be assigned in one run; Draw and Close both erase the preview and leave.
void cmd_DEFWALL() {
  DEFMURI model;
  if (!model.wallTypes.loadWallTypes()) return;
  model.currentTypeName = kGenericWallType;
  // The types must be loaded by now, because build is handed the model that holds them.
  CFACCIATE faces;
  faces.build(true, false, &model);
  for (;;) {
    model.buildSides(faces);
    const AcDbObjectId preview = showWallPreview(nullptr, model.sides, model.pairs);
    if (preview.isNull()) return;
    acedRedraw(nullptr, 0);
    const int button = chooseWallType(model);
    if (button != CDlgDefMuri::kAssign) {
      if (button == CDlgDefMuri::kDraw) {
        model.pairSides(true);
        model.drawBuildUps();
      }
      eraseWallPreview(preview);
      return;
    }
    eraseWallPreview(preview);
    model.freeSides();
    AssignWallType(model);
    // The faces and pairs date from before the assignment. Both are dropped and the faces built
    // afresh, so the next buildSides and preview do not work from the old state.
    faces.clear();
    model.freePairs();
    faces.build(true, false, &model);
  }
}

}  // namespace trlv
