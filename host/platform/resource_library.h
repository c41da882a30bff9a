// A set of resources behind an instance handle: the string table, the dialog templates and
// the bitmaps of a folder. The module's folder (resources/) holds strings/*.txt,
// dialogs/*.dlg and bitmaps/*.bmp; a resource library (trlvObjBmp) is a folder of bitmaps.
// Files are read when first needed; what cannot be read is told once in the transcript.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platformapi.h"

namespace trlvhost {

class ResourceLibrary {
 public:
  // An empty folder holds no resources (the host's own instance).
  ResourceLibrary(std::string folder, std::string name);
  const std::string* findString(unsigned id);
  const DialogTemplate* findDialog(int id);
  // The BMP file of a bitmap resource: a name or MAKEINTRESOURCE id, any case.
  std::optional<std::string> findBitmapFile(const char* name);
  // Every line of the files that could not be read (after reading them all).
  const std::vector<std::string>& problems();
  const std::string& folder() const { return m_folder; }
  // "the host's resources", "the module's resources", "resource library trlvObjBmp".
  const std::string& name() const { return m_name; }

 private:
  void loadStrings();
  void loadDialogs();
  void report(std::size_t from);
  std::string m_folder;
  std::string m_name;
  bool m_stringsLoaded = false;
  bool m_dialogsLoaded = false;
  std::map<unsigned, std::string> m_strings;
  std::map<int, DialogTemplate> m_dialogs;
  std::vector<std::string> m_problems;
};

// [any] The library behind a handle; null for a handle that is not one (reported).
ResourceLibrary* libraryOf(HINSTANCE handle);
// [main thread] The selected resources' library (AfxGetResourceHandle).
ResourceLibrary& selectedResources();
// [main thread] A handle for the resources of a folder, made once per folder and kept by the
// host (tests load their own templates with it).
HINSTANCE resourceInstanceForFolder(const std::string& folder);
// [main thread] True when the host's own resources are selected (every swap was undone).
bool hostResourcesSelected();

}  // namespace trlvhost

struct HINSTANCE__ {
  trlvhost::ResourceLibrary library;
};
