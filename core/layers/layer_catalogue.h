// The layer catalogue: the text file (LAYERC.DEF, TCLAYERC.DEF) that maps the layer keys the
// program asks for to a layer name, a colour, a description, a linetype and a lineweight,
// arranged in groups ("**NAME,") and sub-groups ("***NAME,").
//
// A row line is "key,layer,colour,description,linetype,lineweight" without blanks around the
// commas. Reading a row stops at the first field that does not read (an empty field
// included); the later fields keep their starting values. A field written as one blank reads
// back empty, which is how an empty field is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trlv {

inline constexpr const char* kLayerCatalogueFile = "LAYERC.DEF";
inline constexpr const char* kObjectLayerCatalogueFile = "TCLAYERC.DEF";
inline constexpr const char* kContinuousLinetype = "Continuous";
inline constexpr std::int16_t kDefaultLineweight = -3;  // the host's default lineweight

// One catalogue row; header rows hold their header text (asterisks included) as the key.
class PX_LAYERC {
 public:
  virtual ~PX_LAYERC() = default;
  PX_LAYERC() = default;
  PX_LAYERC(const PX_LAYERC&) = default;
  PX_LAYERC& operator=(const PX_LAYERC&) = default;

  bool isHeader() const { return key.rfind("**", 0) == 0; }

  std::string group;  // "GROUP" or "GROUP%SUBGROUP"; empty for header rows
  std::string key;
  std::string layer;
  std::int32_t colour = 7;
  std::string description = " ";
  std::string linetype = kContinuousLinetype;
  std::int16_t lineweight = kDefaultLineweight;  // hundredths of a millimetre
};

enum class CatalogueSaveStatus {
  Saved,
  FileNotFound,  // the file is not on the support path: nothing written
  CommaInField,  // a field would split its row on the next read: nothing written
  LineTooLong,   // a row would be read back as several: nothing written
  WriteFailed,   // the file could not be written: the old file is kept
};

struct CatalogueSaveResult {
  CatalogueSaveStatus status = CatalogueSaveStatus::Saved;
  std::size_t row = 0;    // the row at fault, for CommaInField and LineTooLong
  std::string field;      // the field at fault, for CommaInField
  // The reason, in words for the user; empty when saved.
  std::string message() const;
};

// The catalogue rows in file order, header rows included.
class PXR_LAYERC {
 public:
  // Reads the file found on the support path: true when it was found (an unreadable file
  // gives no rows), false when not (no rows).
  bool load(const char* fileName);
  // Saves the rows as the file of that name found on the support path (where a user's
  // support files are saved), replacing it whole: a row as it was read goes back as the line
  // it was read from, byte for byte, so that an unchanged catalogue writes nothing. Nothing is
  // written when the file is not found, when a field holds a comma or a row is longer than a
  // line may be (the result says why). A file in Latin-1 stays so while nothing changes.
  CatalogueSaveResult save(const char* fileName) const;

  // The first row whose key equals key without regard to case; null when none.
  const PX_LAYERC* findKey(std::string_view key) const;

  std::vector<PX_LAYERC>& rows() { return m_rows; }
  const std::vector<PX_LAYERC>& rows() const { return m_rows; }

  // A row as it was read and its line of the file, line end included (empty for a line read
  // in pieces, which is written anew).
  struct ReadLine {
    PX_LAYERC row;
    std::string text;
  };

 private:
  std::vector<PX_LAYERC> m_rows;
  std::vector<ReadLine> m_read;  // as UTF-8
  std::string m_bytes;           // the file as it is, for a save that changes nothing
};

// The same row: group and every field.
bool sameCatalogueRow(const PX_LAYERC& a, const PX_LAYERC& b);

// The row a catalogue line reads as (its group left empty).
PX_LAYERC readCatalogueRow(std::string_view line);
// The line a row is written as, without its line break.
std::string catalogueLine(const PX_LAYERC& row);

}  // namespace trlv
