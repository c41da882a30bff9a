// Wall type files in the configuration folder: reading and writing one type, loading all of
// them, and saving with backups.
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "core/geometry/program_folders.h"
#include "core/geometry/resource_strings.h"
#include "core/records/list_records.h"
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

// The files of the folder with the extension (any case), in name order.
std::vector<fs::path> filesWithExtension(const std::string& folder, const char* extension) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && hasExtension(entry.path(), extension)) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The file of that name and extension in the folder: the one there whose name matches
// without regard to case, else the name as given.
fs::path fileIn(const std::string& folder, const std::string& name, const char* extension) {
  fs::path wanted = fs::path(folder) / (name + extension);
  for (const fs::path& file : filesWithExtension(folder, extension)) {
    if (strcasecmp(file.stem().string().c_str(), name.c_str()) == 0) return file;
  }
  return wanted;
}

std::optional<fs::path> typeFile(const std::string& fileName) {
  std::string folder;
  if (fileName.empty() || !configDir(folder)) return std::nullopt;
  return fileIn(folder, fileName, kTypeExtension);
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
  std::optional<fs::path> path = typeFile(fileName);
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
  std::optional<fs::path> path = typeFile(fileName);
  if (!path) return false;
  std::ofstream file(*path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file << formatMxt(*this);
  file.close();
  if (file) return true;
  std::error_code error;
  fs::remove(*path, error);
  return false;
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
    std::error_code error;
    fs::path backup = fileIn(folder, file.stem().string(), kBackupExtension);
    fs::remove(backup, error);
    fs::rename(file, fs::path(file).replace_extension(kBackupExtension), error);
  }
}

void saveWallTypes(const CListMuri& list) {
  backupMxtFiles();
  for (const CMuro& type : list.types()) {
    if (type.fileName.empty() || type.writeMxt()) continue;
    showNamedMessage(kCannotWriteString, type.fileName);
    std::string folder;
    if (!configDir(folder)) continue;
    std::error_code error;
    fs::path backup = fileIn(folder, type.fileName, kBackupExtension);
    if (fs::exists(backup, error)) fs::copy_file(backup, fs::path(backup).replace_extension(kTypeExtension), error);
  }
}

}  // namespace trlv
