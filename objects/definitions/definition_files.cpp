// Locating definition files and reading them with their includes.
#include "objects/definitions/definition_files.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/geometry/program_folders.h"
#include "core/records/list_records.h"
#include "core/text_file.h"
#include "edapi.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUserLibFolder = "\\USERLIB\\";
constexpr std::size_t kUserLibShortestName = 9;

// The name with every separator written as one: the rules speak of '\', files open with '/'.
std::string withSeparator(std::string name, char separator) {
  for (char& c : name) {
    if (c == '/' || c == '\\') c = separator;
  }
  return name;
}

bool hasFolder(const std::string& name) {
  return name.find_first_of("/:\\") != std::string::npos;
}

// The file name without folder and extension.
std::string baseName(const std::string& name) {
  std::string file = name.substr(name.find_last_of("/:\\") + 1);
  std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool hasParentStep(const std::string& path) {
  for (const fs::path& part : fs::path(path)) {
    if (part == "..") return true;
  }
  return false;
}

// A user definition: a name inside the USERLIB folder of the configuration folder, where
// the opening definition command writes them, and nowhere else.
bool isUserDefinition(const std::string& name) {
  if (name.size() < kUserLibShortestName) return false;
  if (withSeparator(name, '\\').find(kUserLibFolder) == std::string::npos) return false;
  std::string config;
  if (!configDir(config)) return false;
  std::string path = withSeparator(name, '/');
  std::string folder = withSeparator(config, '/') + "USERLIB/";
  return path.compare(0, folder.size(), folder) == 0 && !hasParentStep(path);
}

bool endsWithIgnoringCase(const std::string& text, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  return text.size() >= n && strcasecmp(text.c_str() + text.size() - n, suffix) == 0;
}

// The lines of a file in the form every parser reads: valid UTF-8 as it is, other text
// taken as Latin-1.
std::optional<std::vector<std::string>> readDefinitionFile(const std::string& path) {
  std::optional<std::string> bytes = fileBytes(path);
  if (!bytes) return std::nullopt;
  bool utf8 = toUtf8(*bytes) == *bytes;
  std::vector<std::string> pieces = splitDefinitionText(*bytes);
  if (!utf8) {
    for (std::string& piece : pieces) piece = toUtf8(piece);
  }
  return pieces;
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// The include name of an include line (at sign, double quote, name, double quote), or
// nothing when the line is no include line.
std::optional<std::string> includeName(const std::string& line) {
  if (!startsWith(line, "@\"")) return std::nullopt;
  std::size_t close = line.find('"', 2);
  return line.substr(2, close == std::string::npos ? std::string::npos : close - 2);
}

class DefinitionReader {
 public:
  explicit DefinitionReader(DefinitionLines& lines) : m_lines(lines) {}

  // Appends the lines of the file, its includes expanded; false when an include failed.
  bool appendFile(const std::vector<std::string>& fileLines) {
    for (const std::string& line : fileLines) {
      std::optional<std::string> include = includeName(line);
      if (!include) {
        m_lines.lines.push_back(line);
      } else if (!loadIncludeFile(line, *include)) {
        return false;
      }
    }
    return true;
  }

  void enter(const std::string& path) { m_chain.push_back(path); }

 private:
  bool alreadyOpen(const std::string& path) const {
    for (const std::string& open : m_chain) {
      if (sameFile(open, path)) return true;
    }
    return false;
  }

  bool loadIncludeFile(const std::string& includeLine, const std::string& name) {
    std::string path;
    std::optional<std::vector<std::string>> fileLines;
    if (findLibraryFile(name, path) == RTNORM && !alreadyOpen(path)) {
      fileLines = readDefinitionFile(path);
    }
    if (!fileLines) {
      acutPrintf("\nI cannot open the include file %s", name.c_str());
      return false;
    }
    std::size_t begin = m_lines.lines.size();
    m_lines.lines.push_back(std::string(kIncludeBeginMarker) + path + "\n");
    m_chain.push_back(path);
    bool read = appendFile(*fileLines);
    m_chain.pop_back();
    if (!read) return false;
    m_lines.includes[begin] = IncludeBlock{m_lines.lines.size(), includeLine};
    m_lines.lines.push_back(std::string(kIncludeEndMarker) + "\n");
    return true;
  }

  DefinitionLines& m_lines;
  std::vector<std::string> m_chain;  // the files open for the includes being read
};

int findInLibraryFolders(const std::string& name, std::string& pathOut) {
  TRLV_LIBOBJOPT* options = openLibObjOptions();
  if (options == nullptr) return RTERROR;
  TextList folders = options->folders();
  options->close();
  for (const std::string& folder : folders) {
    char found[kAdsPathSize] = "";
    if (acedFindFile((folder + "\\" + name).c_str(), found) == RTNORM) {
      pathOut = found;
      return RTNORM;
    }
  }
  return RTERROR;
}

}  // namespace

int findLibraryFile(const std::string& name, std::string& pathOut) {
  if (!hasFolder(name) && findInLibraryFolders(name, pathOut) == RTNORM) return RTNORM;
  char found[kAdsPathSize] = "";
  int status = acedFindFile(name.c_str(), found);
  if (status == RTNORM) pathOut = found;
  return status;
}

bool locateDefinitionFile(const std::string& name, std::string& pathOut) {
  if (isUserDefinition(name)) {
    char found[kAdsPathSize] = "";
    if (acedFindFile((name + ".txt").c_str(), found) != RTNORM) return false;
    pathOut = found;
    return true;
  }
  std::string file = hasFolder(name) ? baseName(name) : name;
  return findLibraryFile(file + ".txt", pathOut) == RTNORM ||
         findLibraryFile(file + ".cxt", pathOut) == RTNORM;
}

int loadObjectDefinitionFile(ObjectContext& context, const std::string& name) {
  if (context.lines) return 0;
  std::string path;
  if (!locateDefinitionFile(name, path)) return 0;
  bool withLines = endsWithIgnoringCase(path, ".txt");
  std::optional<std::vector<std::string>> fileLines;
  if (withLines) {
    fileLines = readDefinitionFile(path);
  } else if (std::ifstream(path)) {
    fileLines.emplace();
  }
  if (!fileLines) return 0;
  context.lines = std::make_unique<DefinitionLines>();
  context.lines->path = path;
  DefinitionReader reader(*context.lines);
  reader.enter(path);
  if (reader.appendFile(*fileLines)) return 1;
  // Lines without the rest of an include must never replace the files they came from.
  context.lines->writable = false;
  return -1;
}

}  // namespace trlv
