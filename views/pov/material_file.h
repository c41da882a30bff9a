// The files of the material tables, LAYERPOV.DEF and TEXTUREPOV.DEF: group and subgroup
// header lines ("**Group," and "***Subgroup,") and rows "first,second,scale,mode".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trlv {

// One line of the file as a row. A header row keeps its asterisks in first and has an empty
// group; any other row has the key of the headers above it ("group" or "group%subgroup").
struct MaterialFileRow {
  std::string group;
  std::string first;
  std::string second;
  double scale = 0.0;
  int mode = 0;
};

// True for a header row (first name beginning "**").
bool isMaterialHeader(const std::string& first);

// [main thread] Every line of the file found on the support path, empty lines too; a line
// without a mode takes the mode of the row before it (0 for the first). nullopt when the file
// is not found or cannot be read.
std::optional<std::vector<MaterialFileRow>> readMaterialFile(const char* fileName);

// [main thread] Writes the rows back as the file found on the support path (a shipped file
// goes to the user's support folder); nothing when the file is not there or cannot be
// written.
void writeMaterialFile(const char* fileName, const std::vector<MaterialFileRow>& rows);

}  // namespace trlv
