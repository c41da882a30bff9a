// acedUsrBrk: the break key, pressed by a "*break*" line of the input script.
#include "ed/editor.h"
#include "edapi.h"

int acedUsrBrk() {
  trlvhost::Editor& ed = trlvhost::editor();
  if (ed.takeBreak()) return 1;
  trlvhost::InputFeed* feed = ed.topFeed();
  if (feed != nullptr && feed->takeLineStartingWith("*break*")) return 1;
  return 0;
}
