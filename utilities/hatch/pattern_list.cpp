// Listing the hatch pattern names.
#include "utilities/hatch/pattern_list.h"

#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/geometry/config_keys.h"
#include "core/geometry/hatch_patterns.h"
#include "core/geometry/program_folders.h"
#include "core/geometry/support_files.h"

namespace trlv {
namespace {

// The longest line of a pattern file read at once, as the platform's reader takes it.
constexpr std::size_t kPatternLineBytes = 255;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void appendFileNames(const std::string& path, StringArray& names) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return;
  std::string line, name;
  while (readTextLine(file.get(), line, kPatternLineBytes)) {
    if (patternLineName(line, name)) names.push_back(name);
  }
}

// Appends the names of the folder's *.pat files (extension in any case); the number found.
int appendFolderPatterns(const std::filesystem::path& folder, StringArray& names) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  int found = 0;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& path = entries->path();
    if (strcasecmp(path.extension().string().c_str(), ".pat") != 0) continue;
    // The host's own file is a collection, not a pattern; where the data folder is also the
    // host's support folder it would show as a pattern that does not exist.
    if (strcasecmp(path.filename().string().c_str(), kStandardPatternFile) == 0) continue;
    if (!entries->is_regular_file(error)) continue;
    names.push_back(path.stem().string());
    ++found;
  }
  return found;
}

}  // namespace

bool patternLineName(const std::string& line, std::string& name) {
  if (line.empty() || line[0] != '*') return false;
  const std::size_t comma = line.find(',');
  name = line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
  name.erase(name.find_last_not_of(" \t\r\n\v\f") + 1);
  return true;
}

void buildPatternList(StringArray& names) {
  names.clear();
  if (std::optional<std::string> standard = findSupportFile(kStandardPatternFile))
    appendFileNames(*standard, names);
  std::string folder;
  if (!programDataDir(folder)) return;
  if (appendFolderPatterns(folder, names) > 0) appendFolderPatterns(std::filesystem::path(folder) / "pat", names);
}

}  // namespace trlv
