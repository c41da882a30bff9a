// Loading linetypes from a .lin file found on the support path.
#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "db/database_store.h"
#include "db/symbol_lookup.h"

namespace {

// Loads the linetypes of a .lin file whose names match a pattern into the database's linetype
// table. The text is first parsed whole into definitions, each a header line followed by its dash
// line, and only then are the matching ones turned into records one by one. A name already in the
// table is left as it is, not redefined.
struct LinDefinition {
  std::string name;
  std::string description;
  std::vector<double> dashes;
};

std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// "A,.5,-.25,0": the alignment letter, then the dashes; complex elements ("[...]") are
// passed over, so a complex linetype loads as its plain dashes.
std::vector<double> parseDashes(const std::string& line) {
  std::vector<double> dashes;
  std::size_t pos = line.find(',');
  int depth = 0;
  std::string field;
  auto flush = [&] {
    std::string value = trimmed(field);
    field.clear();
    if (value.empty() || depth > 0) return;
    char* end = nullptr;
    double dash = std::strtod(value.c_str(), &end);
    // A field counts only if strtod used all of it, so .5 is kept and .5x is dropped without an
    // error.
    if (end != nullptr && *end == '\0') dashes.push_back(dash);
  };
  for (std::size_t i = pos == std::string::npos ? line.size() : pos + 1; i < line.size(); ++i) {
    char c = line[i];
    // Commas inside brackets must not split fields. In A,.5,-.2,[X,Y],-.25 the field is cleared at
    // the closing bracket and so is blank at the next comma, which leaves .5, -.2 and -.25.
    if (c == '[') ++depth;
    if (c == ']') {
      --depth;
      field.clear();
      continue;
    }
    if (c == ',' && depth == 0) {
      flush();
      continue;
    }
    if (depth == 0) field += c;
  }
  flush();
  return dashes;
}

std::vector<LinDefinition> readLinFile(std::istream& in) {
  std::vector<LinDefinition> defs;
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '*') {
      std::size_t comma = line.find(',');
      // For *DASHED,Dashed line the comma is at 7, so substr(1, 6) gives DASHED; without a comma
      // the whole rest is the name.
      defs.push_back({trimmed(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1)),
                      comma == std::string::npos ? "" : trimmed(line.substr(comma + 1)),
                      {}});
    } else if (!defs.empty() && defs.back().dashes.empty()) {
      defs.back().dashes = parseDashes(line);
    }
  }
  return defs;
}

}  // namespace

// eOk when at least one linetype was loaded; eDuplicateRecordName when every match was
// loaded already; eKeyNotFound when nothing in the file matches.
Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const char* ltName, const char* fileName) {
  if (ltName == nullptr || *ltName == '\0') return Acad::eInvalidInput;
  std::string path;
  Acad::ErrorStatus es = acdbHostApplicationServices()->findFile(path, fileName, this);
  if (es != Acad::eOk) return Acad::eFileNotFound;
  std::ifstream in(path);
  if (!in) return Acad::eFileAccessErr;
  bool matched = false;
  bool loaded = false;
  for (const LinDefinition& def : readLinFile(in)) {
    if (def.name.empty() || fnmatch(ltName, def.name.c_str(), FNM_CASEFOLD) != 0) continue;
    matched = true;
    if (!trlvhost::findRecord(linetypeTableId(), def.name.c_str()).isNull()) continue;
    AcDbLinetypeTable* table = nullptr;
    es = getLinetypeTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    auto* record = new AcDbLinetypeTableRecord();
    es = record->setName(def.name.c_str());
    if (es == Acad::eOk) {
      record->setComments(def.description.c_str());
      record->setDashes(def.dashes);
      es = table->add(record);
    }
    record->close();  // added: closed; refused: deleted
    table->close();
    // Both objects are closed before this return, so a failure leaves neither open. Linetypes
    // added in earlier turns stay in the table.
    if (es != Acad::eOk) return es;
    loaded = true;
  }
  if (!matched) return Acad::eKeyNotFound;
  return loaded ? Acad::eOk : Acad::eDuplicateRecordName;
}
