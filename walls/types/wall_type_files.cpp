// Wall type files in the configuration folder: reading and writing one type, loading all of
// them, and saving with backups.
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/geometry/program_folders.h"
#include "core/geometry/resource_strings.h"
#include "core/records/list_records.h"
#include "core/support_save.h"
#include "core/text_file.h"
#include "walls/types/mxt_format.h"
#include "walls/types/wall_type_strings.h"
#include "walls/types/wall_types.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTypeExtension = ".mxt";
constexpr const char* kBackupExtension = ".mxk";

bool hasExtension(const fs::path& file, const char* extension) {
  return strcasecmp(file.extension().string().c_str(), extension) == 0;
}

bool sameStem(const fs::path& file, const std::string& name) {
  return strcasecmp(file.stem().string().c_str(), name.c_str()) == 0;
}

// The files of one folder with the extension (any case).
std::vector<fs::path> filesIn(const std::string& folder, const char* extension) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && hasExtension(entry.path(), extension)) found.push_back(entry.path());
  }
  return found;
}

// The files with the extension that the folder is read from (its own first, then the shipped
// ones it has no copy of), in name order.
std::vector<fs::path> filesWithExtension(const std::string& folder, const char* extension) {
  std::vector<fs::path> found;
  for (const std::string& layer : supportReadFolders(folder)) {
    for (const fs::path& file : filesIn(layer, extension)) {
      bool shadowed = std::any_of(found.begin(), found.end(),
                                  [&file](const fs::path& f) { return sameStem(f, file.stem().string()); });
      if (!shadowed) found.push_back(file);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  return found;
}

// The file of that name and extension in the folder itself: the one there whose name
// matches without regard to case, else the name as given.
fs::path fileIn(const std::string& folder, const std::string& name, const char* extension) {
  for (const fs::path& file : filesIn(folder, extension)) {
    if (sameStem(file, name)) return file;
  }
  return fs::path(folder) / (name + extension);
}

// The configuration folder for a type's file; nullopt without a file name or folder.
std::optional<std::string> typeFolder(const std::string& fileName) {
  std::string folder;
  if (fileName.empty() || !configDir(folder)) return std::nullopt;
  return folder;
}

// The type's file as it is read: the configuration folder's, else the shipped one.
std::optional<fs::path> typeFileToRead(const std::string& fileName) {
  std::optional<std::string> folder = typeFolder(fileName);
  if (!folder) return std::nullopt;
  for (const fs::path& file : filesWithExtension(*folder, kTypeExtension)) {
    if (sameStem(file, fileName)) return file;
  }
  return fs::path(*folder) / (fileName + kTypeExtension);
}

std::optional<fs::path> typeFileToWrite(const std::string& fileName) {
  std::optional<std::string> folder = typeFolder(fileName);
  return folder ? std::optional<fs::path>(fileIn(*folder, fileName, kTypeExtension)) : std::nullopt;
}

// Makes the type's wall layer one of the drawing's wall layers unless one there is the same
// name in any case (reading the record back would drop such a twin anyway).
void addToWallLayers(const std::string& layer) {
  TRLV_LAYERMURI* record = openWallLayers();
  if (record == nullptr) return;
  auto& names = record->wallLayers();
  bool known = std::any_of(names.begin(), names.end(),
                           [&layer](const std::string& n) { return strcasecmp(n.c_str(), layer.c_str()) == 0; });
  if (!known) names.push_back(layer);
  record->close();
}

void showNoMxtFile() { resMessageBox(kNoMxtFileString, MB_OK, 0); }

// A type of the list and the file it was read from: a type the user did not change is
// written back with the very bytes it came from.
struct WallTypeFile {
  const CMuro* type = nullptr;
  std::optional<std::string> readBytes;  // the file as it was, when it was read
  bool unchanged = false;
};

// The type as its file now describes it equals the type in the list.
bool sameAsFile(const CMuro& type, const fs::path& file) {
  std::optional<std::vector<std::string>> lines = readTextLines(file.string(), std::string::npos);
  std::optional<CMuro> read = lines ? parseMxt(*lines) : std::nullopt;
  return read && formatMxt(*read) == formatMxt(type);
}

std::vector<WallTypeFile> wallTypeFiles(const CListMuri& list) {
  std::vector<WallTypeFile> files;
  for (const CMuro& type : list.types()) {
    WallTypeFile file{&type, std::nullopt, type.fileName.empty()};
    std::optional<fs::path> path = typeFileToRead(type.fileName);
    if (path) file.readBytes = fileBytes(path->string());
    file.unchanged = file.unchanged || (file.readBytes && sameAsFile(type, *path));
    files.push_back(std::move(file));
  }
  return files;
}

// True when some type with a file changed or is new, or a type file is no longer in the
// list: only then is anything written. A type without a file name has no file to write.
bool anyWallTypeChanged(const CListMuri& list, const std::vector<WallTypeFile>& files) {
  bool edited = std::any_of(files.begin(), files.end(),
                            [](const WallTypeFile& f) { return !f.unchanged; });
  std::size_t withFile = std::count_if(list.types().begin(), list.types().end(),
                                       [](const CMuro& t) { return !t.fileName.empty(); });
  std::string folder;
  std::size_t onDisk = configDir(folder) ? filesWithExtension(folder, kTypeExtension).size() : 0;
  return edited || onDisk != withFile;
}

bool writeWallType(const WallTypeFile& file) {
  if (!file.unchanged) return file.type->writeMxt();
  std::optional<fs::path> path = typeFileToWrite(file.type->fileName);
  return path && writeSupportFile(path->string(), *file.readBytes);
}

}  // namespace

void showNamedMessage(UINT id, const std::string& name) {
  std::string text;
  loadResString(text, id);
  AfxMessageBox((text + " " + name).c_str(), MB_OK);
}

void showFormattedMessage(UINT id, const std::string& value) {
  std::string text;
  formatResString(text, id, value.c_str());
  AfxMessageBox(text.c_str(), MB_OK);
}

void showScaleExists(int scale) {
  std::string text;
  formatResString(text, kScaleExistsString, scale);
  AfxMessageBox(text.c_str(), MB_OK);
}

bool CMuro::readMxt() {
  std::optional<fs::path> path = typeFileToRead(fileName);
  if (!path) return false;
  std::optional<std::vector<std::string>> lines = readTextLines(path->string(), std::string::npos);
  if (!lines) return false;
  // The wall layer joins the list as soon as the header is read, as it always has.
  if (lines->size() >= kMxtHeaderLines) addToWallLayers((*lines)[kMxtHeaderLines - 1]);
  std::optional<CMuro> read = parseMxt(*lines);
  if (!read) return false;
  read->fileName = fileName;
  *this = std::move(*read);
  return true;
}

bool CMuro::writeMxt() const {
  std::optional<fs::path> path = typeFileToWrite(fileName);
  return path && writeSupportFile(path->string(), formatMxt(*this));
}

bool CListMuri::loadWallTypes() {
  std::string folder;
  std::vector<fs::path> files;
  if (configDir(folder)) files = filesWithExtension(folder, kTypeExtension);
  if (files.empty()) {
    showNoMxtFile();
    return false;
  }
  for (const fs::path& file : files) {
    CMuro type;
    type.fileName = file.stem().string();
    if (type.readMxt()) {
      append(std::move(type));
    } else {
      showNamedMessage(kErrorInFileString, type.fileName);
    }
  }
  return true;
}

void backupMxtFiles() {
  std::string folder;
  std::vector<fs::path> files;
  if (configDir(folder)) files = filesWithExtension(folder, kTypeExtension);
  if (files.empty()) showNoMxtFile();
  for (const fs::path& file : files) {
    fs::path backup = fileIn(folder, file.stem().string(), kBackupExtension);
    // A shipped type's backup is a copy beside the user's own copy to come.
    if (isInstalledSupportPath(file.string())) {
      (void)copySupportFile(file.string(), backup.string());  // a failed backup stops no save
      continue;
    }
    (void)removeSupportFile(backup.string());
    (void)moveSupportFile(file.string(), fs::path(file).replace_extension(kBackupExtension).string());
  }
}

void saveWallTypes(const CListMuri& list) {
  std::vector<WallTypeFile> files = wallTypeFiles(list);
  if (!anyWallTypeChanged(list, files)) return;
  backupMxtFiles();
  for (const WallTypeFile& file : files) {
    if (file.type->fileName.empty() || writeWallType(file)) continue;
    showNamedMessage(kCannotWriteString, file.type->fileName);
    std::string folder;
    if (!configDir(folder)) continue;
    fs::path backup = fileIn(folder, file.type->fileName, kBackupExtension);
    std::error_code error;
    if (fs::exists(backup, error)) {
      (void)copySupportFile(backup.string(), fs::path(backup).replace_extension(kTypeExtension).string());
    }
  }
}

}  // namespace trlv
