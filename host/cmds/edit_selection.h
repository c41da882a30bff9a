// "Select objects:" as the host's editing commands and acedSSGet ask it: picks, windows ("W",
// and a pick in empty space followed by the opposite corner: left to right a window, right to
// left a crossing), crossings ("C"), polygons ("WP", "CP"), "L"ast, "P"revious, "ALL",
// "R"emove and "A"dd modes, entity names and selection sets given by code (acedCommand),
// Enter to end. Only visible entities of
// the current space are found; editing commands leave out those on locked layers.
#pragma once

#include <optional>

#include "cmds/edit_curve_geometry.h"
#include "dbapi.h"

namespace trlvhost {

struct SelectionRequest {
  const char* prompt = "\nSelect objects: ";
  const char* removePrompt = "\nRemove objects: ";
  bool skipLocked = true;  // editing commands cannot change objects on locked layers
  bool single = false;     // the first round that finds something ends the selection
};

struct Selection {
  AcDbObjectIdArray ids;
  // The last crossing window of the selection (STRETCH stretches what lies in it).
  std::optional<PlanWindow> crossing;
};

enum class SelectOutcome { Selected, Nothing, Cancelled };

// [in a command] Asks until Enter; the result becomes the previous selection ("P" here and
// in acedSSGet).
SelectOutcome selectObjects(AcDbDatabase* db, const SelectionRequest& request, Selection& out);
// [in a command] The editing commands' selection, with the default request: true when
// something was selected, false when nothing was or the user cancelled.
bool selectForEditing(AcDbDatabase* db, Selection& out);

// One object picked for a command that works on one ("Select object:"): a point picks the
// nearest visible object within PICKBOX (a miss asks again); an entity name given by code is
// taken without a pick point.
struct Pick {
  AcDbObjectId id;
  std::optional<AcGePoint3d> point;
};
enum class PickOutcome { Picked, Cancelled };
PickOutcome pickObject(AcDbDatabase* db, const char* prompt, Pick& out);

// The entities of the current space that a selection may find (not erased, on a layer that is
// on and thawed), in drawing order.
AcDbObjectIdArray selectableEntities(AcDbDatabase* db);

}  // namespace trlvhost
