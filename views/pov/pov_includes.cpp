// Preparing the include folder of the user's POV-Ray.
#include "views/pov/pov_includes.h"

#include <filesystem>
#include <optional>

#include "core/geometry/program_folders.h"
#include "uicommon.h"
#include "views/pov/registry_text.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kPreviewFolder = "trlvAnteprime";

// Copies every file of from whose name is longer than four characters into to, replacing
// files of the same name. A file that cannot be copied is left out; the scene that needs it
// then names it in the renderer's error.
void copyFiles(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().filename().string().size() <= 4) continue;
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace

void installPovIncludes(std::string* folder) {
  const std::optional<std::string> documents = readRegistryText(kShellFolders, "Personal");
  if (!documents) return;
  const fs::path include = fs::path(*documents) / "POV-Ray" / "v3.6" / "include";
  if (folder != nullptr) *folder = include.string() + "/";
  std::error_code ec;
  if (fs::exists(include / "vendakUser.inc", ec)) return;
  std::string programData;
  if (!programDataDir(programData)) return;
  // Nothing else makes the include folder here; a preview folder already made (a preview
  // drawn before the include files were copied) is taken as it is.
  fs::create_directories(include / kPreviewFolder, ec);
  if (!fs::is_directory(include / kPreviewFolder, ec)) {
    (void)AfxMessageBox("I cannot create the preview directory!", MB_OK);  // OK is the only answer
    return;
  }
  const fs::path source = fs::path(programData) / "POV-Ray";
  copyFiles(source, include);
  copyFiles(source / kPreviewFolder, include / kPreviewFolder);
}

}  // namespace trlv
