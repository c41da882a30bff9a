// acedUsrBrk: the break key, pressed by a "*break*" line of the input script.
#include "ed/editor.h"
#include "edapi.h"

int acedUsrBrk() {
  trlvhost::Editor& ed = trlvhost::editor();
  if (ed.takeBreak()) return 1;
  return trlvhost::takeInputLineStartingWith("*break*") ? 1 : 0;
}
