// Joins the editor's input to the dialog driver: a '>' line that meets a prompt goes to the
// dialog open at that moment (none open: the script fails naming the line), and a modal dialog with nothing queued takes the script's next lines
// while they are '>' lines. The strings a modeless dialog's action queued run after it.
#include <string>

#include "docapi.h"
#include "ed/editor.h"
#include "ui/dialog_driver.h"

namespace trlvhost {
namespace {

bool playDialogLine(const std::string& line) {
  std::string why;
  const std::size_t failuresBefore = dialogDriver().failures().size();
  if (!dialogDriver().takeScriptLine(line, &why)) dialogDriver().fail(why);
  // A modeless dialog's action between commands is an action of its own: what it queued on
  // the document runs as it ends.
  if (editor().commands().empty() && !dialogDriver().modalRunning()) runQueuedStrings();
  return dialogDriver().failures().size() == failuresBefore;
}

bool nextDialogLine(std::string& line) {
  std::optional<std::string> next = takeInputLineStartingWith(">");
  if (!next) return false;
  line = *next;
  return true;
}

const bool kDialogsLinked = [] {
  editor().setDialogLineHandler(&playDialogLine);
  dialogDriver().setLineSource(&nextDialogLine);
  return true;
}();

}  // namespace
}  // namespace trlvhost
