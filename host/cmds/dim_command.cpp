// The legacy dimensioning commands: DIM (the "Dim:" prompt until EXit) and DIM1 (one
// dimensioning command, then back to "Command:"), with HORizontal, VErtical, ALigned,
// ANgular, TEdit and EXit; each dimension is drawn with the current style, layer and
// elevation and the text answered ("" for the measured one). DIM run by acedCommand stays in its
// mode between calls until EXit, or until the command that called it ends.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/dim_block.h"
#include "cmds/edit_prompts.h"
#include "ed/ads_points.h"
#include "ed/command_stack.h"
#include "ed/editor.h"
#include "ed/host_commands.h"
#include "edapi.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

constexpr std::size_t kAnswer = 512;

enum class DimOp { Horizontal, Vertical, Aligned, Angular, TextEdit, Exit, Unknown, Nothing };

// A dimensioning command by any abbreviation of at least three letters, "E" for EXit; the
// global "_" in front is taken off.
DimOp parseOp(std::string word) {
  if (!word.empty() && word[0] == '_') word.erase(0, 1);
  word = upperAscii(word);
  if (word == "E") return DimOp::Exit;
  struct Row {
    const char* name;
    DimOp op;
  };
  static const Row rows[] = {{"HORIZONTAL", DimOp::Horizontal}, {"VERTICAL", DimOp::Vertical},
                             {"ALIGNED", DimOp::Aligned},       {"ANGULAR", DimOp::Angular},
                             {"TEDIT", DimOp::TextEdit},        {"EXIT", DimOp::Exit}};
  if (word.size() < 3) return DimOp::Unknown;
  for (const Row& row : rows) {
    if (std::string(row.name).compare(0, word.size(), word) == 0) return row.op;
  }
  return DimOp::Unknown;
}

// A point that must be given, rubber-banded from base when there is one; false otherwise.
bool givenPoint(const char* prompt, AcGePoint3d& point, const AcGePoint3d* base = nullptr) {
  return askPoint(prompt, point, {RSG_NONULL, nullptr, base}) == RTNORM;
}

// "Dimension text <measured>:"; Enter keeps the measured text (the override stays empty).
bool askText(const std::string& measured, std::string& text) {
  char answer[kAnswer];
  std::string prompt = "\nDimension text <" + measured + ">: ";
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return false;
  text = answer;
  return true;
}

void reportFailure(DimensionError why) {
  switch (why) {
    case DimensionError::None: return;
    case DimensionError::CoincidentOrigins:
      commandError("\nThe extension line origins measure nothing: no dimension.\n");
      return;
    case DimensionError::NoAngle: commandError("\nThe lines make no angle: no dimension.\n"); return;
    case DimensionError::DatabaseRefused: commandError("\nThe dimension cannot be added.\n"); return;
  }
}

void linear(AcDbDatabase& db, DimOp op) {
  LinearDimension dim;
  if (!givenPoint("\nSpecify first extension line origin or <select object>: ", dim.origin1)) return;
  if (!givenPoint("\nSpecify second extension line origin: ", dim.origin2, &dim.origin1)) return;
  if (!givenPoint("\nSpecify dimension line location: ", dim.linePoint)) return;
  dim.aligned = op == DimOp::Aligned;
  dim.rotation = op == DimOp::Vertical ? std::numbers::pi / 2.0 : 0.0;
  std::string measured = measuredLinearText(db, dim);
  if (!askText(measured, dim.text)) return;
  reportFailure(makeLinearDimension(db, dim).why);
}

void angular(AcDbDatabase& db) {
  char answer[kAnswer];
  // Arcs, circles and lines picked are not offered: Enter goes to the vertex.
  if (acedGetString(0, "\nSelect arc, circle, line, or <specify vertex>: ", answer, sizeof answer) != RTNORM) {
    return;
  }
  AngularDimension dim;
  if (!givenPoint("\nSpecify angle vertex: ", dim.vertex)) return;
  if (!givenPoint("\nSpecify first angle endpoint: ", dim.end1, &dim.vertex)) return;
  if (!givenPoint("\nSpecify second angle endpoint: ", dim.end2, &dim.vertex)) return;
  if (!givenPoint("\nSpecify dimension arc line location: ", dim.arcPoint, &dim.vertex)) return;
  if (!askText(measuredAngularText(db, dim), dim.text)) return;
  ads_point at;
  int status = acedGetPoint(nullptr, "\nEnter text location (or press ENTER): ", at);
  if (status == RTCAN) return;
  DimensionResult made = makeAngularDimension(db, dim);
  reportFailure(made.why);
  if (made.ok() && status == RTNORM) moveDimensionText(db, made.dimension, toPoint(at));
}

void textEdit(AcDbDatabase& db) {
  ads_name ent;
  ads_point picked;
  if (acedEntSel("\nSelect dimension: ", ent, picked) != RTNORM) return;
  AcDbObjectId id;
  acdbGetObjectId(id, ent);  // a name the pick gave: it names an entity
  AcGePoint3d to;
  if (!givenPoint("\nSpecify new location for dimension text: ", to)) return;
  if (moveDimensionText(db, id, to) != Acad::eOk) commandError("\nThe object is no dimension.\n");
}

// Runs one dimensioning command; false when it was EXit.
bool runOp(AcDbDatabase& db, DimOp op) {
  switch (op) {
    case DimOp::Horizontal:
    case DimOp::Vertical:
    case DimOp::Aligned: linear(db, op); return true;
    case DimOp::Angular: angular(db); return true;
    case DimOp::TextEdit: textEdit(db); return true;
    case DimOp::Exit: return false;
    case DimOp::Unknown: commandError("\nUnknown dimensioning command.\n"); return true;
    case DimOp::Nothing: return true;  // Enter at "Dim:" asks again
  }
  return true;
}

// Reads "Dim:"; nothing on cancel or the end of the input.
std::optional<DimOp> askOp() {
  char answer[kAnswer];
  if (acedGetString(0, "\nDim: ", answer, sizeof answer) != RTNORM) return std::nullopt;
  if (*answer == '\0') return DimOp::Nothing;
  return parseOp(answer);
}

// True when the arguments of the acedCommand call that runs DIM are used up.
bool callArgumentsUsedUp() {
  const InputFeed* feed = editor().topFeed();
  return feed != nullptr && !feed->isUserInput() && feed->exhausted();
}

bool commandCancelled() { return !editor().commands().empty() && editor().commands().back().cancelled; }

void cmdDim() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  editor().closeOpenCommand();
  for (;;) {
    if (callArgumentsUsedUp()) {
      // The mode stays open for the next call, as on the platform, unless this call's
      // arguments fell short inside a dimensioning command.
      if (!commandCancelled()) editor().keepOpenAcrossCalls(*findCommand(splitCommandWord("_DIM")));
      return;
    }
    std::optional<DimOp> op = askOp();
    if (!op || !runOp(*db, *op)) return;
  }
}

void cmdDim1() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  if (std::optional<DimOp> op = askOp()) runOp(*db, *op);
}

const HostCommand kDim("DIM", "DIM", ACRX_CMD_MODAL, &cmdDim);
const HostCommand kDim1("DIM1", "DIM1", ACRX_CMD_MODAL, &cmdDim1);

}  // namespace
}  // namespace trlvhost
