// The property commands TRLVCHANGEL, TRLVCHANGEC, TRLVCHANGELT and TRLVCHANGET: a layer,
// colour, linetype or text height and style given to selected objects, typed or copied from
// a picked one.
#include <strings.h>

#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/working_database.h"
#include "edapi.h"
#include "uicommon.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/picks.h"

namespace trlv {
namespace {

constexpr std::size_t kNameLength = 512;
constexpr int kByLayer = 256;
constexpr int kDefaultColour = 7;
constexpr const char* kLinetypeFile = "ACADISO.LIN";

// Prints the request, then lets the user select; false on cancel or error.
bool selectFor(const char* request, SelectionSet& set) {
  acutPrintf("%s", request);
  return selectObjects(set);
}

// What a property command asks: the request printed before the selection, the name prompt,
// the prompt of the object to copy from, the group copied and its value when missing.
struct NameQuestion {
  const char* request;
  const char* prompt;
  const char* copyPrompt;
  int code;
  const char* fallback;
};

// The objects, then a name typed at the prompt (no blanks), or, for Enter, the group of an
// object picked with the copy prompt. False on cancel or error.
bool selectAndName(const NameQuestion& q, SelectionSet& set, std::string& name, bool& typed) {
  if (!selectFor(q.request, set)) return false;
  char answer[kNameLength] = "";
  if (acedGetString(0, q.prompt, answer, sizeof answer) != RTNORM) return false;
  name = answer;
  typed = !name.empty();
  if (typed) return true;
  PickedEntity picked;
  if (pickEntity(q.copyPrompt, PickMode::TopLevel, picked) != PickOutcome::Picked) return false;
  name = entityText(picked.name, q.code);
  if (name.empty()) name = q.fallback;
  return true;
}

void setTextGroup(const SelectionSet& set, int code, const std::string& value) {
  changeEach(set, [&](resbuf* data) {
    replaceGroup(data, code, value.c_str());
    return true;
  });
}

bool linetypeLoaded(const std::string& name) {
  ResbufPtr record(acdbTblSearch("LTYPE", name.c_str(), 0));
  return record != nullptr;
}

bool isTextType(const char* type) { return strcasecmp(type, "TEXT") == 0 || strcasecmp(type, "MTEXT") == 0; }

bool isText(const ads_name entity) { return isTextType(entityText(entity, 0).c_str()); }

// Picks until a TEXT or MTEXT; false on Enter, cancel or error.
bool pickText(ads_name text) {
  for (;;) {
    PickedEntity picked;
    if (pickEntity("\nSelect a text entity:", PickMode::TopLevel, picked) != PickOutcome::Picked) return false;
    if (isText(picked.name)) {
      text[0] = picked.name[0];
      text[1] = picked.name[1];
      return true;
    }
    acutPrintf("\nSelected entity is not a text");
  }
}

struct TextChange {
  enum Mode { Scale, Height, Style } mode = Scale;
  double value = 1.0;
  std::string style;
};

bool askTextHeight(TextChange& change) {
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double height = 0.0;
  const int status = acedGetDist(nullptr, "\nNew text height/Enter to select a text with desired height:", &height);
  if (status == RTNONE) {
    ads_name text;
    if (!pickText(text)) return false;
    height = entityReal(text, 40, 0.0);
  } else if (status != RTNORM) {
    return false;
  }
  change = {TextChange::Height, height, ""};
  return true;
}

bool askTextStyle(TextChange& change) {
  char answer[kNameLength] = "";
  if (acedGetString(0, "\nNew style to apply to the text objects  or Enter to select a text from which to copy the style:",
                    answer, sizeof answer) != RTNORM)
    return false;
  std::string style = answer;
  if (style.empty()) {
    ads_name text;
    if (!pickText(text)) return false;
    style = entityText(text, 7);
  } else if (ResbufPtr record(acdbTblSearch("STYLE", style.c_str(), 0)); record == nullptr) {
    acutPrintf("\n%s: the text style is not defined in this drawing", style.c_str());
    return false;
  }
  change = {TextChange::Style, 0.0, style};
  return true;
}

bool askTextChange(TextChange& change) {
  acedInitGet(RSG_NONULL, "Style Height");
  double factor = 1.0;
  const int status = acedGetReal("\nScale factor to apply to the text objects [Style/Height]:", &factor);
  if (status == RTNORM) {
    change = {TextChange::Scale, factor, ""};
    return true;
  }
  if (status != RTKWORD) return false;
  char keyword[32] = "";
  (void)acedGetInput(keyword, sizeof keyword);  // a keyword answer is always there to read
  return strcasecmp(keyword, "Height") == 0 ? askTextHeight(change) : askTextStyle(change);
}

}  // namespace

void cmd_CHANGEL() {
  SelectionSet set;
  std::string layer;
  bool typed = false;
  if (!selectAndName({"\nSelect object to change layer:",
                      "\nSpecify layer name or Enter to select an object from which to copy the layer name:",
                      "\nSelect an object from which to copy the layer name:", 8, "0"},
                     set, layer, typed))
    return;
  if (acdbSNValid(layer.c_str(), 0) != RTNORM) {
    acutPrintf("\nInvalid layer name");
    return;
  }
  setTextGroup(set, 8, layer);
}

void cmd_CHANGELT() {
  SelectionSet set;
  std::string linetype;
  bool typed = false;
  if (!selectAndName({"\nSelect object to change linetype:",
                      "\nSpecify linetype name or Enter to select an object from which to copy the linetype:",
                      "\nSelect an object from which to copy the linetype:", 6, "BYLAYER"},
                     set, linetype, typed))
    return;
  if (typed) {
    if (acdbSNValid(linetype.c_str(), 0) != RTNORM) {
      acutPrintf("\nInvalid linetype name");
      return;
    }
    // A linetype of the drawing is used as it is: the file is read only for a missing one.
    if (!linetypeLoaded(linetype) && workingDatabase()->loadLineTypeFile(linetype.c_str(), kLinetypeFile) != Acad::eOk) {
      acutPrintf("\nThe linetype %s cannot be found in the file %s", linetype.c_str(), kLinetypeFile);
      return;
    }
  }
  setTextGroup(set, 6, linetype);
}

void cmd_CHANGEC() {
  SelectionSet set;
  if (!selectFor("\nSelect object to change color:", set)) return;
  PickedEntity picked;
  int colour = kByLayer;
  switch (pickEntity("\nSelect an object from which to copy the color or Enter to select a color:", PickMode::TopLevel,
                     picked)) {
    case PickOutcome::Cancelled: return;
    case PickOutcome::Picked: colour = entityInt(picked.name, 62, kByLayer); break;
    case PickOutcome::Enter:
      if (!acedSetColorDialog(colour, true, kDefaultColour)) return;
      break;
  }
  changeEach(set, [colour](resbuf* data) {
    setIntGroup(data, 62, colour);
    return true;
  });
}

void cmd_CHANGET() {
  TextChange change;
  if (!askTextChange(change)) return;
  SelectionSet set;
  if (!selectObjects(set)) return;
  changeEach(set, [&change](resbuf* data) {
    resbuf* type = findGroup(data, 0);
    if (type == nullptr || !isTextType(type->resval.rstring)) return false;
    if (change.mode == TextChange::Style) {
      replaceGroup(data, 7, change.style.c_str());
      return true;
    }
    resbuf* height = findGroup(data, 40);
    const double old = height != nullptr ? height->resval.rreal : 0.0;
    setRealGroup(data, 40, change.mode == TextChange::Scale ? old * change.value : change.value);
    return true;
  });
}

}  // namespace trlv
