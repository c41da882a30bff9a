// Resource libraries, the resource handles and the selection of resources.
#include "platform/resource_library.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "platform/host_path.h"
#include "platform/host_text.h"
#include "platform/support_path.h"
#include "transcript.h"

namespace trlvhost {

namespace fs = std::filesystem;

namespace {

// The files of a folder with the extension, in name order (so that reading is repeatable).
std::vector<std::string> filesWithExtension(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  std::error_code ec;
  // A missing folder sets ec at once and gives an empty list, so a library without strings or
  // dialogs is no error. The extension is compared with a lower-cased one and must be passed in
  // lower case, dot included.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && lowerAscii(it->path().extension().string()) == extension) {
      files.push_back(it->path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

HINSTANCE__ hostInstance{ResourceLibrary("", "the host's resources")};
HINSTANCE__ moduleInstance{ResourceLibrary(TRLV_RESOURCE_DIR, "the module's resources")};

// Handles are the addresses of these instances. The unique_ptr keeps an address fixed, and no
// entry is removed, so a handle stays valid while the program runs.
std::map<std::string, std::unique_ptr<HINSTANCE__>>& folderInstances() {
  static std::map<std::string, std::unique_ptr<HINSTANCE__>> instances;
  return instances;
}

// The set owns its libraries: AfxLoadLibrary adds them, and AfxFreeLibrary removes and deletes
// them.
std::set<HINSTANCE>& loadedLibraries() {
  static std::set<HINSTANCE> libraries;
  return libraries;
}

// Returned by reference so that selecting and freeing can assign to it.
HINSTANCE& selected() {
  static HINSTANCE handle = &hostInstance;
  return handle;
}

// Compares addresses without following the handle, so a handle that was already freed can be asked
// about.
bool isKnown(HINSTANCE handle) {
  if (handle == &hostInstance || handle == &moduleInstance || loadedLibraries().count(handle) > 0) return true;
  for (auto& [folder, instance] : folderInstances()) {
    if (instance.get() == handle) return true;
  }
  return false;
}

}  // namespace

ResourceLibrary::ResourceLibrary(std::string folder, std::string name)
    : m_folder(std::move(folder)), m_name(std::move(name)) {}

// Writes only the problems from the given index on. If the strings left two problems and the
// dialogs add one, the second load reports from index 2 and the first two are not repeated.
void ResourceLibrary::report(std::size_t from) {
  for (std::size_t i = from; i < m_problems.size(); ++i) {
    transcript().write("\nresources: " + m_problems[i] + "\n");
  }
}

void ResourceLibrary::loadStrings() {
  if (m_stringsLoaded) return;
  // Set before reading, so a folder that is missing or has bad files is tried and reported once,
  // not at every lookup.
  m_stringsLoaded = true;
  if (m_folder.empty()) return;
  std::size_t before = m_problems.size();
  for (const std::string& file : filesWithExtension(m_folder + "/strings", ".txt")) {
    readStringFile(file, m_strings, m_problems);
  }
  report(before);
}

void ResourceLibrary::loadDialogs() {
  if (m_dialogsLoaded) return;
  m_dialogsLoaded = true;
  if (m_folder.empty()) return;
  std::size_t before = m_problems.size();
  for (const std::string& file : filesWithExtension(m_folder + "/dialogs", ".dlg")) {
    readDialogFile(file, m_dialogs, m_problems);
  }
  report(before);
}

// The string table does not change once loaded, so the pointer stays valid as long as the library
// does.
const std::string* ResourceLibrary::findString(unsigned id) {
  loadStrings();
  auto it = m_strings.find(id);
  return it == m_strings.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceLibrary::findDialog(int id) {
  loadDialogs();
  auto it = m_dialogs.find(id);
  return it == m_dialogs.end() ? nullptr : &it->second;
}

std::optional<std::string> ResourceLibrary::findBitmapFile(const char* name) {
  if (m_folder.empty() || name == nullptr) return std::nullopt;
  // A resource id travels as a small integer in the pointer itself, so it must be told from a real
  // name before anything reads through it. Id 101 looks for "101.bmp".
  std::string file = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name))
                                          : std::string(name);
  // A separator would let the name lead out of the library's folder.
  if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos) {
    return std::nullopt;
  }
  // The "bitmaps" subfolder is searched first, as in the module's layout, then the folder itself,
  // where a bitmap library keeps its files.
  for (const std::string& folder : {m_folder + "/bitmaps", m_folder}) {
    if (auto found = resolveIgnoringCase(folder, file + ".bmp")) return found;
  }
  return std::nullopt;
}

const std::vector<std::string>& ResourceLibrary::problems() {
  loadStrings();
  loadDialogs();
  return m_problems;
}

ResourceLibrary* libraryOf(HINSTANCE handle) {
  // Null stands for the current selection here, whereas AfxSetResourceHandle refuses it.
  if (handle == nullptr) return &selectedResources();
  if (isKnown(handle)) return &handle->library;
  transcript().write("\nresources: not a resource handle\n");
  return nullptr;
}

ResourceLibrary& selectedResources() { return selected()->library; }

HINSTANCE resourceInstanceForFolder(const std::string& folder) {
  // The folder's text is the key as given, so two spellings of one folder get two handles.
  auto& instance = folderInstances()[folder];
  if (!instance) instance.reset(new HINSTANCE__{ResourceLibrary(folder, "the resources of " + folder)});
  return instance.get();
}

bool hostResourcesSelected() { return selected() == &hostInstance; }

}  // namespace trlvhost

HINSTANCE AfxGetResourceHandle() { return trlvhost::selected(); }

void AfxSetResourceHandle(HINSTANCE resources) {
  if (resources == nullptr || !trlvhost::isKnown(resources)) {
    trlvhost::transcript().write("\nAfxSetResourceHandle: not a resource handle; kept the current one\n");
    return;
  }
  trlvhost::selected() = resources;
}

HINSTANCE AfxGetInstanceHandle() { return &trlvhost::hostInstance; }

HINSTANCE acrxGetModuleInstance() { return &trlvhost::moduleInstance; }

int LoadString(HINSTANCE resources, UINT id, char* buffer, int size) {
  trlvhost::ResourceLibrary* library = trlvhost::libraryOf(resources);
  const std::string* text = library != nullptr ? library->findString(id) : nullptr;
  // An unknown handle or id is copied as an empty text, so the buffer does not keep its earlier
  // content.
  return trlvhost::copyToBuffer(text != nullptr ? *text : std::string(), buffer, size);
}

HINSTANCE AfxLoadLibrary(const char* path) {
  if (path == nullptr) return nullptr;
  std::string host = trlvhost::toHostPath(path);
  std::error_code ec;
  std::string folder = host;
  // A folder is taken as it is; otherwise a ".dll" path stands for the folder of the same name
  // beside it, so "lib/trlvObjBmp.dll" opens "lib/trlvObjBmp".
  if (!std::filesystem::is_directory(folder, ec)) {
    if (!trlvhost::endsWithIgnoringCase(host, ".dll")) return nullptr;
    folder = host.substr(0, host.size() - 4);
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
  }
  // Loading the same folder twice makes two separate handles, and both need their own
  // AfxFreeLibrary.
  auto* library = new HINSTANCE__{trlvhost::ResourceLibrary(folder, "resource library " + trlvhost::baseName(folder))};
  trlvhost::loadedLibraries().insert(library);
  return library;
}

BOOL AfxFreeLibrary(HINSTANCE library) {
  // Host, module and per-folder handles are not in this set, so they get FALSE and are not
  // deleted.
  if (trlvhost::loadedLibraries().erase(library) == 0) return FALSE;
  // The selection must leave the library before it is deleted, or later lookups would follow a
  // dangling handle.
  if (trlvhost::selected() == library) trlvhost::selected() = &trlvhost::hostInstance;
  delete library;
  return TRUE;
}
