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

// The same definition: name, caption and every field's token, kind, prompt and values.
bool sameDefinition(const CArrayDefEti& a, const CArrayDefEti& b);

// A stretch of the file as it was read: a definition as read with its text, or text the
// reader passed over (empty definition name).
struct LabelFileStretch {
  CArrayDefEti read;
  std::string text;
};

// Every definition of one UA_DEF.DLC file.
class CArrayUnitaAmb : public std::vector<CArrayDefEti> {
 public:
  // [main thread] Empties the collection and reads the file found on the support path; true
  // when at least one definition was read. Reports nothing: malformed parts are left out of
  // the collection but kept, with the text of every definition, for the save.
  bool load(const char* fileName);
  // [main thread] Saves the definitions as the file found on the support path (where a
  // user's support files are saved): a definition unchanged since the load and the text the
  // reader passed over go back as the file held them, in their places; a changed one is
  // written anew in its place, a new one at the end. Nothing is written when nothing changed;
  // false (nothing written) when the file is not there or cannot be written.
  bool save(const char* fileName) const;
  // The index of the first definition of exactly that name; -1 when none.
  int findByName(const std::string& definitionName) const;
  // Removes the first definition of exactly that name; false when none.
  bool removeByName(const std::string& definitionName);
  // The file's text: the stretches read, then the definitions they do not hold; the file's
  // own bytes when that is the text it was read as (a file in Latin-1 stays so).
  std::string fileText() const;

 private:
  std::vector<LabelFileStretch> m_read;  // the file as read, as UTF-8
  std::string m_bytes;                   // the file as it is, for a save that changes nothing
};

// Where parseLabelDefinitions found a definition: lines first..end-1, "[END]" included.
struct LabelDefinitionSpan {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The reading and writing of the file's text, on lines without their line ends.
// Every definition with at least one field that is closed by its "[END]".
// spans (when given) receives the lines of each definition read.
CArrayUnitaAmb parseLabelDefinitions(const std::vector<std::string>& lines,
                                     std::vector<LabelDefinitionSpan>* spans = nullptr);
// One definition's text: every line ends with a line feed; tokens are written as held.
std::string formatLabelDefinition(const CArrayDefEti& definition);

// How reading the one definition of a model ended.
enum class DefinitionRead { Read, NotDefined, Malformed };

// Reads the definition named like the model ("[model]", letter case ignored) into
// definition; on Malformed the fields read before the fault stay in it.
DefinitionRead parseLabelDefinition(const std::vector<std::string>& lines,
                                    const std::string& model, CArrayDefEti& definition);

}  // namespace trlv
