// Reading and writing the layer catalogue file.
#include "core/layers/layer_catalogue.h"

#include <strings.h>

#include <array>
#include <cstdio>
#include <optional>

#include "core/geometry/support_files.h"
#include "core/number_text.h"
#include "core/support_save.h"
#include "core/text_file.h"

namespace trlv {
namespace {

// Used on both sides: load has lines read with this limit, and save refuses a new line longer than
// it.
constexpr std::size_t kMaxLineLength = 258;
// An empty field cannot be read back, because text() fails on two adjacent commas; it is therefore
// written as one space, which text() turns into empty again.
constexpr const char* kBlankField = " ";
// The colour a row starts with before its colour field is read: none (BYLAYER).
constexpr std::int32_t kUnreadColour = 256;

// Reads a line field by field as the catalogue's fixed format does, stopping at the first
// field that fails.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : m_rest(line) {}

  // One or more characters up to the next comma (not consumed).
  std::optional<std::string> text() {
    // With the comma at position 0 the field is empty, and the row ends there. Without a further
    // comma the field takes the rest of the line.
    std::size_t end = m_rest.find(',');
    if (end == 0 || m_rest.empty()) return std::nullopt;
    std::string field(m_rest.substr(0, end));
    m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end);
    return field == kBlankField ? std::string() : field;
  }

  // A decimal integer as "%d" reads it (white space and a sign allowed), within [low, high].
  std::optional<int> integer(int low, int high) {
    // Works on a copy, so a number that is missing or out of range leaves the reader where it was.
    std::string_view rest = m_rest;
    std::optional<int> value = scanInt(rest);
    if (!value || *value < low || *value > high) return std::nullopt;
    m_rest = rest;
    return value;
  }

  // Kept apart from the fields so that a field with trailing text ends the row: in "7x," the
  // integer gives 7, then this fails on the x and the later fields stay unread.
  bool comma() {
    if (m_rest.empty() || m_rest.front() != ',') return false;
    m_rest.remove_prefix(1);
    return true;
  }

 private:
  // A view into the caller's line, which must outlive the reader.
  std::string_view m_rest;
};

// The text after the leading asterisks up to the first comma.
std::string headerName(std::string_view line, std::size_t stars) {
  std::string_view name = line.substr(stars);
  return std::string(name.substr(0, name.find(',')));
}

// The first field of a data row that holds a comma; null when none does.
const std::string* fieldWithComma(const PX_LAYERC& row) {
  // Only the key of a header is written out, so only the key can break the format.
  if (row.isHeader()) return row.key.find(',') != std::string::npos ? &row.key : nullptr;
  for (const std::string* field : {&row.key, &row.layer, &row.description, &row.linetype}) {
    if (field->find(',') != std::string::npos) return field;
  }
  return nullptr;
}

std::string fieldText(const std::string& field) { return field.empty() ? kBlankField : field; }

// The line of the first row read, not used yet, that equals the row (marked used now); null
// when there is none or its line was read in pieces.
const std::string* readLineOf(const PX_LAYERC& row, const std::vector<PXR_LAYERC::ReadLine>& read,
                              std::vector<bool>& used) {
  // Marking rows as used lets two equal rows each claim their own line instead of both taking the
  // first.
  for (std::size_t j = 0; j < read.size(); ++j) {
    if (used[j] || read[j].text.empty() || !sameCatalogueRow(read[j].row, row)) continue;
    used[j] = true;
    return &read[j].text;
  }
  return nullptr;
}

}  // namespace

// A short line still gives a row: fields after the failing one keep their starting values.
// "A,2DWALLS" gives key and layer, colour 256, an empty description and the default linetype and
// lineweight.
PX_LAYERC readCatalogueRow(std::string_view line) {
  PX_LAYERC row;
  row.layer.clear();
  row.colour = kUnreadColour;
  row.description.clear();
  FieldReader reader(line);
  auto key = reader.text();
  if (!key) return row;
  row.key = *key;
  if (!reader.comma()) return row;
  auto layer = reader.text();
  if (!layer) return row;
  row.layer = *layer;
  if (!reader.comma()) return row;
  auto colour = reader.integer(INT32_MIN, INT32_MAX);
  if (!colour) return row;
  row.colour = *colour;
  if (!reader.comma()) return row;
  auto description = reader.text();
  if (!description) return row;
  row.description = *description;
  if (!reader.comma()) return row;
  auto linetype = reader.text();
  if (!linetype) return row;
  row.linetype = *linetype;
  if (!reader.comma()) return row;
  // The range is checked before the cast, so a value too large for 16 bits leaves the default
  // instead of wrapping.
  if (auto lineweight = reader.integer(INT16_MIN, INT16_MAX))
    row.lineweight = static_cast<std::int16_t>(*lineweight);
  return row;
}

// The inverse of readCatalogueRow, without a line ending. Key A, no layer, colour 3, no
// description, linetype Continuous and lineweight 25 give "A, ,3, ,Continuous,25".
std::string catalogueLine(const PX_LAYERC& row) {
  if (row.isHeader()) return row.key + ",";
  return fieldText(row.key) + "," + fieldText(row.layer) + "," + std::to_string(row.colour) +
         "," + fieldText(row.description) + "," + fieldText(row.linetype) + "," +
         std::to_string(row.lineweight);
}

bool sameCatalogueRow(const PX_LAYERC& a, const PX_LAYERC& b) {
  return a.group == b.group && a.key == b.key && a.layer == b.layer && a.colour == b.colour &&
         a.description == b.description && a.linetype == b.linetype &&
         a.lineweight == b.lineweight;
}

// Earlier rows are dropped first, so a file that is not found leaves the catalogue empty.
bool PXR_LAYERC::load(const char* fileName) {
  m_rows.clear();
  m_read.clear();
  m_bytes.clear();
  std::optional<std::string> path = findSupportFile(fileName);
  if (!path) return false;
  std::optional<TextFileLines> file = readTextFileLines(*path, kMaxLineLength);
  if (!file) return true;
  std::string groupName;
  std::string groupPath;
  for (std::size_t i = 0; i < file->lines.size(); ++i) {
    const std::string& line = file->lines[i];
    bool header = line.rfind("**", 0) == 0;
    // Three asterisks must be tested before two, since such a line also begins with "**".
    // "**Walls," followed by "***Inner," gives the path "Walls%Inner"; a later "***Outer," gives
    // "Walls%Outer", because groupName changes only at a two-star header.
    if (line.rfind("***", 0) == 0) {
      groupPath = groupName + "%" + headerName(line, 3);
    } else if (header) {
      groupName = headerName(line, 2);
      groupPath = groupName;
    }
    PX_LAYERC row = readCatalogueRow(line);
    row.group = header ? std::string() : groupPath;
    const std::size_t start = file->lineStart[i];
    // Pieces of one long line share its start offset, so a line is whole when neither neighbour
    // starts where it does. A piece is stored with empty text, which readLineOf never matches.
    const bool whole = (i == 0 || file->lineStart[i - 1] != start) &&
                       (i + 1 == file->lines.size() || file->lineStart[i + 1] != start);
    // Copies the row, so it must come before the move into m_rows.
    m_read.push_back({row, whole ? file->text(start, file->lineStop(i)) : ""});
    m_rows.push_back(std::move(row));
  }
  m_bytes = std::move(file->bytes);
  return true;
}

// Rows unchanged since load go back as their original text, without the comma and length checks;
// the others are formatted anew. The text is complete before the file is written, so a refused row
// leaves the file untouched.
CatalogueSaveResult PXR_LAYERC::save(const char* fileName) const {
  std::optional<std::string> path = findSupportFile(fileName);
  if (!path) return {CatalogueSaveStatus::FileNotFound, 0, {}};
  std::string text;
  std::vector<bool> used(m_read.size(), false);
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    if (const std::string* read = readLineOf(m_rows[i], m_read, used)) {
      text += *read;
      continue;
    }
    // The text so far may lack a final line ending; without this the new row would join the
    // previous line.
    if (!text.empty() && text.back() != '\n') text += '\n';
    if (const std::string* field = fieldWithComma(m_rows[i])) {
      return {CatalogueSaveStatus::CommaInField, i, *field};
    }
    std::string line = catalogueLine(m_rows[i]);
    if (line.size() > kMaxLineLength) {
      return {CatalogueSaveStatus::LineTooLong, i, {}};
    }
    text += line + "\n";
  }
  std::string asRead;
  // When the result equals the lines as read, the bytes kept by load are written instead of the
  // joined lines.
  for (const ReadLine& read : m_read) asRead += read.text;
  if (!saveSupportFile(*path, text == asRead ? m_bytes : text)) {
    return {CatalogueSaveStatus::WriteFailed, 0, {}};
  }
  return {};
}

// Empty for a successful save. The stored row index counts from 0, the one shown from 1.
std::string CatalogueSaveResult::message() const {
  switch (status) {
    case CatalogueSaveStatus::Saved:
      return {};
    case CatalogueSaveStatus::FileNotFound:
      return "The layer catalogue file was not found on the support path: nothing was saved.";
    case CatalogueSaveStatus::CommaInField:
      return "Row " + std::to_string(row + 1) + " was not saved: \"" + field +
             "\" holds a comma, which the catalogue uses to separate fields.";
    case CatalogueSaveStatus::LineTooLong:
      return "Row " + std::to_string(row + 1) + " was not saved: it is longer than " +
             std::to_string(kMaxLineLength) + " characters.";
    case CatalogueSaveStatus::WriteFailed:
      return "The layer catalogue file could not be written: it was left as it was.";
  }
  return {};
}

// The first match in row order wins, and header rows are searched too. The pointer refers into
// m_rows, so it must not be used after another load.
const PX_LAYERC* PXR_LAYERC::findKey(std::string_view key) const {
  for (const PX_LAYERC& row : m_rows) {
    if (row.key.size() == key.size() && strncasecmp(row.key.data(), key.data(), key.size()) == 0)
      return &row;
  }
  return nullptr;
}

}  // namespace trlv
