// One action of the dialog driver and the '>' line that writes it. Grammar: README.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trlvhost {

enum class DialogVerb { Set, Select, Check, Uncheck, Click, DblClick, Key, Scroll, Label, Page, Ok, Cancel, Yes, No, Close };

struct DialogAction {
  DialogVerb verb = DialogVerb::Ok;
  // The dialog the line expects: a template id, or a name of the host's own boxes
  // ("msgbox", "file", "color", "aci"); neither when the line names none.
  std::optional<int> dialogId;
  std::string dialogName;
  int control = 0;
  bool hasControl = false;
  std::string text;          // set TEXT, key KEY, select TEXT, scroll CODE, page CAPTION
  std::vector<int> indexes;  // select INDEX..., check ID INDEX, page N
  bool byText = false;       // select/page by text rather than by index; label: a text given
  std::string line;          // as written ("> set 1078 300"), for the transcript
};

// Parses a '>' line; nullopt with the reason in *why when it is not one the driver knows.
std::optional<DialogAction> parseDialogLine(std::string_view line, std::string* why);

// The line of an action built in C++ (what the transcript echoes for it).
std::string describeAction(const DialogAction& action);

}  // namespace trlvhost
