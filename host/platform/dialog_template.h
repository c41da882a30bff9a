// Dialog templates and string tables as the resource files hold them, and their reader.
// The format is described in resources/README.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platformapi.h"

namespace trlvhost {

struct ControlTemplate {
  int id = -1;
  std::string keyword;    // PUSHBUTTON, EDITTEXT, LISTVIEW ...
  std::string className;  // the window class it makes ("BUTTON", "SysListView32" ...)
  DWORD style = 0;        // the keyword's styles with the ones written added or removed
  DWORD exStyle = 0;
  std::string text;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct DialogTemplate {
  int id = 0;
  std::string name;
  std::string caption;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  int fontSize = 8;
  std::string fontName = "MS Shell Dlg";
  DWORD style = 0;
  DWORD exStyle = 0;
  std::vector<ControlTemplate> controls;
  std::string where;  // file:line of its first line
};

// Reads the dialogs of one file into dialogs (by id); each line that cannot be read adds
// "file:line: reason" to problems and is skipped (a dialog whose header cannot be read is
// skipped whole).
void readDialogFile(const std::string& path, std::map<int, DialogTemplate>& dialogs,
                    std::vector<std::string>& problems);
// Reads the string table lines of one file ("ID \"text\"") into strings.
void readStringFile(const std::string& path, std::map<unsigned, std::string>& strings,
                    std::vector<std::string>& problems);

}  // namespace trlvhost
