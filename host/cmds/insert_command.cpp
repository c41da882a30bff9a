// The host command -INSERT (and INSERT, which has no dialog here): a block of the drawing, a
// drawing file on the support path, "name=file" and "*" for exploded; insertion point with
// the preset options, scales, rotation, and the attribute values on the command line when
// ATTREQ is 1 and ATTDIA 0 (else the defaults).
#include <optional>
#include <string>
#include <vector>

#include "cmds/cmd_common.h"
#include "cmds/edit_prompts.h"
#include "cmds/insert_block.h"
#include "db/symbol_lookup.h"
#include "docapi.h"
#include "ed/ads_points.h"
#include "ed/host_commands.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Runs the insertion dialogue in a fixed order: a typed name is resolved to a block definition,
// the placement is gathered, and then a reference or the exploded entities are added to the
// drawing. The exploded flag of the resolution steers the point and scale prompts and decides
// whether attributes are asked for. Values given early at the point prompt travel in Presets, so
// the later prompts skip them. The prompt helpers return false on cancel, and cmdInsert then
// returns without inserting. The last resolved block name outlives the command and becomes the
// next default.
constexpr std::size_t kAnswer = 512;

// The function static is made on first use and lives as long as the process, so the default
// carries over from one run to the next. It is empty until a name has been resolved.
std::string& lastBlockName() {
  static std::string name;
  return name;
}

// Collects the names into one string and sends it as a single message after the table is closed.
// Anonymous blocks and layouts are left out, and a record that cannot be opened is passed over.
void listBlocks(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  if (db.getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
  std::string text = "\nDefined blocks.";
  for (AcDbObjectId id : table->recordIds()) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, id, AcDb::kForRead) != Acad::eOk) continue;
    if (!block->isAnonymous() && !block->isLayout()) text += "\n  \"" + block->name() + "\"";
    block->close();
  }
  table->close();
  commandMessage(text + "\n");
}

// What the insertion point prompt may preset before the point.
struct Presets {
  // An empty optional means the value was not preset and must still be asked for. A preset of 1 or
  // 0 is thereby told apart from no preset.
  std::optional<double> x, y, z, rotation;
  // Kept as picked. It can become an insertion position only when the scale and rotation are
  // known, near the end of cmdInsert.
  std::optional<AcGePoint3d> base;
};

// A factor for a preset or scale prompt; false on cancel.
bool askFactor(const std::string& prompt, double& value, bool enterKeeps = true) {
  // The settings hold for the next get call alone, so this must stay directly before acedGetReal.
  // Zero is refused because a zero factor would flatten the block.
  acedInitGet(RSG_NOZERO | (enterKeeps ? 0 : RSG_NONULL), nullptr);
  // Starts as the present value, so an Enter that leaves it untouched hands the default back. The
  // caller's value is written only after the status is accepted, so a cancel does not change it.
  double read = value;
  int status = acedGetReal(prompt.c_str(), &read);
  if (!givenOrDefault(status)) return false;
  value = read;
  return true;
}

bool askRotation(const AcGePoint3d& at, double& rotation) {
  // The angle is measured from this point, so an answer given by picking is the direction from it
  // to the pick. The value is in radians; the prompt shows degrees.
  ads_point base = {at.x, at.y, at.z};
  double read = rotation;
  int status = acedGetAngle(base, ("\nSpecify rotation angle <" + promptDegrees(rotation) + ">: ").c_str(), &read);
  if (!givenOrDefault(status)) return false;
  rotation = read;
  return true;
}

// The insertion point, after any preset options; false on cancel.
bool askInsertionPoint(bool exploded, Presets& presets, AcGePoint3d& point) {
  // The words after the underscore are the global names, which acedGetInput returns and the
  // comparisons below use. An exploded insertion takes one factor for the three axes, so X, Y and
  // Z are not offered for it.
  const char* keywords = exploded ? "Basepoint Scale Rotate _Basepoint Scale Rotate"
                                  : "Basepoint Scale X Y Z Rotate _Basepoint Scale X Y Z Rotate";
  const char* prompt = exploded ? "\nSpecify insertion point or [Basepoint/Scale/Rotate]: "
                                : "\nSpecify insertion point or [Basepoint/Scale/X/Y/Z/Rotate]: ";
  for (;;) {
    // Set again on each pass because one get call uses it up. RSG_NONULL refuses Enter, which
    // leaves a point, a keyword or a cancel.
    acedInitGet(RSG_NONULL, keywords);
    ads_point p;
    int status = acedGetPoint(nullptr, prompt, p);
    if (status == RTNORM) {
      point = toPoint(p);
      return true;
    }
    if (status != RTKWORD) return false;
    char option[kAnswer];
    acedGetInput(option, sizeof option);
    std::string chosen = option;
    double value = 1.0;
    if (chosen == "Scale") {
      if (!askFactor("\nSpecify scale factor for XYZ axes <1>: ", value)) return false;
      // The latest answer wins per axis: Scale 2 followed by X 3 leaves 3, 2, 2, while X 3
      // followed by Scale 2 leaves 2, 2, 2.
      presets.x = presets.y = presets.z = value;
    } else if (chosen == "X" || chosen == "Y" || chosen == "Z") {
      if (!askFactor("\nSpecify " + chosen + " scale factor <1>: ", value)) return false;
      (chosen == "X" ? presets.x : chosen == "Y" ? presets.y : presets.z) = value;
    } else if (chosen == "Rotate") {
      double angle = 0.0;
      // The insertion point is not known yet, so the angle is measured from the origin.
      if (!askRotation(AcGePoint3d(0, 0, 0), angle)) return false;
      presets.rotation = angle;
    } else {
      // Basepoint is the one keyword left at this point.
      ads_point b;
      if (acedGetPoint(nullptr, "\nSpecify base point: ", b) != RTNORM) return false;
      presets.base = toPoint(b);
    }
  }
}

// The scale factors not preset; false on cancel.
bool askScales(bool exploded, Presets& presets, AcGeScale3d& scale) {
  // For an exploded insertion x stands for the three axes, since the presets offered there set
  // them alike.
  double x = presets.x.value_or(1.0);
  if (exploded) {
    if (!presets.x && !askFactor("\nSpecify scale factor for XYZ axes <1>: ", x)) return false;
    scale = AcGeScale3d(x, x, x);
    return true;
  }
  // Set by the XYZ keyword alone, and opens the Z prompt below. Otherwise an unset Z follows X
  // without a question.
  bool xyz = false;
  if (!presets.x) {
    // No opposite corner: the host draws no rubber box to show one against.
    acedInitGet(RSG_NOZERO, "XYZ _XYZ");
    double read = 1.0;
    int status = acedGetReal("\nEnter X scale factor or [XYZ] <1>: ", &read);
    if (status == RTKWORD) {
      xyz = true;
      read = 1.0;
      if (!askFactor("\nSpecify X scale factor <1>: ", read)) return false;
    } else if (!givenOrDefault(status)) {
      return false;
    }
    x = read;
  }
  // The X factor is the default for Y and Z. X 2 and Enter at Y give 2, 2, 2; X 2 and Y 3 give 2,
  // 3, 2.
  double y = presets.y.value_or(x);
  if (!presets.y && !askFactor("\nEnter Y scale factor <use X scale factor>: ", y)) return false;
  double z = presets.z.value_or(x);
  if (xyz && !presets.z && !askFactor("\nSpecify Z scale factor <use X scale factor>: ", z)) return false;
  scale = AcGeScale3d(x, y, z);
  return true;
}

// The attribute values: asked on the command line with ATTREQ 1 and ATTDIA 0, else the
// defaults. False on cancel.
bool askAttributes(AcDbObjectId block, std::vector<std::string>& values) {
  std::vector<AttributePrompt> prompts = attributePrompts(block);
  // Filled with the defaults first, index for index with the prompts, so the early return below
  // already leaves a complete list.
  for (const AttributePrompt& p : prompts) values.push_back(p.defaultValue);
  if (prompts.empty() || intVar("ATTREQ", 1) == 0 || intVar("ATTDIA", 0) != 0) return true;
  commandMessage("\nEnter attribute values");
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    std::string question = prompts[i].prompt.empty() ? prompts[i].tag : prompts[i].prompt;
    if (!prompts[i].defaultValue.empty()) question += " <" + prompts[i].defaultValue + ">";
    char answer[kAnswer];
    // The first argument lets the answer contain spaces, so Enter ends it and not the space bar.
    if (acedGetString(1, ("\n" + question + ": ").c_str(), answer, sizeof answer) != RTNORM) return false;
    // An empty answer keeps the default stored above.
    if (*answer != '\0') values[i] = answer;
  }
  return true;
}

void reportResolution(const InsertResolution& r) {
  switch (r.why) {
    case InsertError::None:
      if (r.redefined) commandMessage("\nBlock \"" + r.source.blockName + "\" redefined");
      return;
    case InsertError::InvalidName: commandError("\nInvalid block name.\n"); return;
    case InsertError::FileNotFound:
      commandError("\n\"" + r.detail + "\": Can't find file in search path.\n");
      return;
    case InsertError::FileUnreadable:
      commandError("\nThe drawing file \"" + r.detail + "\" cannot be read.\n");
      return;
    case InsertError::NoSuchBlock:
      commandError("\nBlock \"" + r.detail + "\" not found.\n");
      return;
    case InsertError::HoldsItself:
      commandError("\nBlock \"" + r.source.blockName + "\" references itself: \"" + r.detail +
                   "\" inserts it. Nothing was inserted.\n");
      return;
    case InsertError::DatabaseRefused:
      commandError("\nThe block \"" + r.detail + "\" cannot be defined.\n");
      return;
  }
}

// Removes a block that was made from a file only to be inserted exploded.
void dropBlock(AcDbObjectId block) {
  AcDbObject* record = nullptr;
  // A definition that cannot be opened for write stays in the drawing; the entities already
  // inserted are not affected.
  if (acdbOpenObject(record, block, AcDb::kForWrite) != Acad::eOk) return;
  record->erase();  // unreferenced and open for write: cannot refuse
  record->close();
}

void cmdInsert() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  InsertResolution r;
  for (;;) {
    char answer[kAnswer];
    std::string last = lastBlockName();
    std::string prompt = "\nEnter block name or [?]" + (last.empty() ? "" : " <" + last + ">") + ": ";
    if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return;
    // Enter takes the remembered name. With none remembered the name stays empty and the command
    // ends.
    std::string name = *answer != '\0' ? answer : last;
    if (name.empty()) return;
    if (name == "?") {
      listBlocks(*db);
      continue;
    }
    r = resolveInsert(*db, name);
    reportResolution(r);
    // A failed resolution ends the command after its message; the name is not asked for again.
    if (!r.ok()) return;
    // Stores the resolved block name and not the typed text. This happens before the placement
    // prompts, so the name is remembered even when one of them is cancelled.
    lastBlockName() = r.source.blockName;
    break;
  }
  Presets presets;
  Placement at;
  if (!askInsertionPoint(r.source.exploded, presets, at.position)) return;
  if (!askScales(r.source.exploded, presets, at.scale)) return;
  at.rotation = presets.rotation.value_or(0.0);
  if (!presets.rotation && !askRotation(at.position, at.rotation)) return;
  // Must come after the scale and rotation are in the placement, because the shift from the base
  // point to the insertion position depends on both.
  if (presets.base) at.position = positionForBasePoint(r.block, at, *presets.base);
  if (r.source.exploded) {
    if (insertExploded(*db, r.block, at) != Acad::eOk) commandError("\nThe block cannot be inserted.\n");
    // Only a definition made by this run is dropped, whether or not the insertion succeeded. A
    // block the drawing already had is kept.
    if (r.definedNow) dropBlock(r.block);
    return;
  }
  std::vector<std::string> values;
  if (!askAttributes(r.block, values)) return;
  AcDbObjectId reference;
  if (insertReference(*db, r.block, at, values, reference) != Acad::eOk) {
    commandError("\nThe block cannot be inserted.\n");
  }
}

const HostCommand kInsert("-INSERT", "-INSERT", ACRX_CMD_MODAL, &cmdInsert);
const HostCommand kInsertDialog("INSERT", "INSERT", ACRX_CMD_MODAL, &cmdInsert);

}  // namespace
}  // namespace trlvhost
