// The room label definitions of UA_DEF.DLC: which fields a room label asks for when a room is
// labelled, how each is asked (free text or a choice from a list) and which label variable it
// fills. One definition per room label model, named like the model.
//
// The file holds, per definition: "[name]", the caption line, then per field its token line
// ("$" and the variable number), its kind line ("T_EDIT" or "T_LIST"), its prompt line and,
// for a list, the count of its values and one line per value; then "[END]".
#pragma once

#include <string>
#include <vector>

namespace trlv {

inline constexpr const char* kLabelDefinitionFile = "UA_DEF.DLC";
// The file has always been read with a buffer of 259 characters: a line of up to 257 and its
// line feed comes whole, a longer one in pieces.
inline constexpr std::size_t kLabelDefinitionLineLength = 257;

// One field of a label definition.
class CDefEti {
 public:
  static constexpr int kFreeText = 0;  // "T_EDIT"
  static constexpr int kList = 1;      // "T_LIST"
  static constexpr int kDefaultNumber = 72;

  virtual ~CDefEti() = default;

  // The token as written and the label variable it names: the integer after its "$" (the
  // default number when none follows).
  void setToken(const std::string& text);

  std::string token = "$72";
  int number = kDefaultNumber;
  int kind = kFreeText;
  std::string prompt;
  std::vector<std::string> values;
  // What the user entered for the room being labelled; never stored in the file.
  std::string value;
};

// One label definition: its fields in order, its name (the room model it serves) and caption.
class CArrayDefEti : public std::vector<CDefEti> {
 public:
  std::string name;
  std::string caption;
};

// Every definition of one UA_DEF.DLC file.
class CArrayUnitaAmb : public std::vector<CArrayDefEti> {
 public:
  // [main thread] Empties the collection and reads the file found on the support path; true
  // when at least one definition was read. Reports nothing: malformed parts are dropped.
  bool load(const char* fileName);
  // [main thread] Writes every definition into the file found on the support path, replacing
  // it whole; false (nothing written) when it is not there or cannot be written.
  bool save(const char* fileName) const;
  // The index of the first definition of exactly that name; -1 when none.
  int findByName(const std::string& definitionName) const;
  // Removes the first definition of exactly that name; false when none.
  bool removeByName(const std::string& definitionName);
};

// The reading and writing of the file's text, on lines without their line ends.
// Every definition with at least one field that is closed by its "[END]".
CArrayUnitaAmb parseLabelDefinitions(const std::vector<std::string>& lines);
// The file's text: every line ends with a line feed; tokens are written as held.
std::string formatLabelDefinitions(const CArrayUnitaAmb& definitions);

// How reading the one definition of a model ended.
enum class DefinitionRead { Read, NotDefined, Malformed };

// Reads the definition named like the model ("[model]", letter case ignored) into
// definition; on Malformed the fields read before the fault stay in it.
DefinitionRead parseLabelDefinition(const std::vector<std::string>& lines,
                                    const std::string& model, CArrayDefEti& definition);

}  // namespace trlv
