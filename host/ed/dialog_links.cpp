// Joins the editor's input to the dialog driver: a '>' line that meets a prompt goes to the
// open modeless dialog, and a modal dialog with nothing queued takes the script's next lines
// while they are '>' lines.
#include <string>

#include "ed/editor.h"
#include "ui/dialog_driver.h"

namespace trlvhost {
namespace {

void playDialogLine(const std::string& line) {
  std::string why;
  if (!dialogDriver().queueLine(line, &why)) dialogDriver().fail(why);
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
