// The reader of dialog template and string table files.
#include "platform/dialog_template.h"

#include <charconv>
#include <fstream>
#include <optional>

#include "uiwnd.h"

namespace trlvhost {

namespace {

// Turns line-based text files into dialog templates and string tables, stored in maps the caller
// passes in. splitWords cuts a line into words and notes which were quoted; dialog lines then go
// through readDialogLine and readControl, while string lines go straight into their map. The
// helpers return false with a reason, and the two public readers put the path and line number
// before it. A bad line therefore adds a problem and reading goes on with the next one.
struct StyleName {
  const char* name;
  DWORD value;
};

// The style names the files may use.
const StyleName styleNames[] = {
    {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED}, {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER},
    {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
    {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE}, {"WS_EX_CONTEXTHELP", WS_EX_CONTEXTHELP},
    {"WS_EX_STATICEDGE", WS_EX_STATICEDGE},
    {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_SETFONT", DS_SETFONT}, {"DS_FIXEDSYS", DS_FIXEDSYS},
    {"DS_SHELLFONT", DS_SHELLFONT}, {"DS_CONTROL", DS_CONTROL}, {"DS_CENTER", DS_CENTER},
    {"DS_3DLOOK", DS_3DLOOK},
    {"BS_ICON", BS_ICON}, {"BS_BITMAP", BS_BITMAP}, {"BS_PUSHLIKE", BS_PUSHLIKE},
    {"BS_NOTIFY", BS_NOTIFY}, {"BS_FLAT", BS_FLAT}, {"BS_OWNERDRAW", BS_OWNERDRAW},
    {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT},
    {"ES_MULTILINE", ES_MULTILINE}, {"ES_PASSWORD", ES_PASSWORD},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
    {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN}, {"ES_NUMBER", ES_NUMBER},
    {"SS_NOTIFY", SS_NOTIFY}, {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_REALSIZEIMAGE", SS_REALSIZEIMAGE}, {"SS_SUNKEN", SS_SUNKEN},
    {"SS_BLACKFRAME", SS_BLACKFRAME}, {"SS_ETCHEDFRAME", SS_ETCHEDFRAME},
    {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
    {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED}, {"LBS_HASSTRINGS", LBS_HASSTRINGS},
    {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT}, {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL},
    {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN},
    {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST}, {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
    {"CBS_SORT", CBS_SORT}, {"CBS_HASSTRINGS", CBS_HASSTRINGS},
    {"LVS_REPORT", LVS_REPORT}, {"LVS_LIST", LVS_LIST}, {"LVS_SMALLICON", LVS_SMALLICON},
    {"LVS_SINGLESEL", LVS_SINGLESEL}, {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS},
    {"LVS_SORTASCENDING", LVS_SORTASCENDING}, {"LVS_EDITLABELS", LVS_EDITLABELS},
    {"LVS_OWNERDRAWFIXED", LVS_OWNERDRAWFIXED}, {"LVS_NOCOLUMNHEADER", LVS_NOCOLUMNHEADER},
    {"LVS_NOSORTHEADER", LVS_NOSORTHEADER},
    {"TVS_HASBUTTONS", TVS_HASBUTTONS}, {"TVS_HASLINES", TVS_HASLINES},
    {"TVS_LINESATROOT", TVS_LINESATROOT}, {"TVS_SHOWSELALWAYS", TVS_SHOWSELALWAYS},
    {"TVS_EDITLABELS", TVS_EDITLABELS},
    {"SBS_HORZ", SBS_HORZ}, {"SBS_VERT", SBS_VERT},
    {"UDS_WRAP", UDS_WRAP}, {"UDS_SETBUDDYINT", UDS_SETBUDDYINT}, {"UDS_ALIGNRIGHT", UDS_ALIGNRIGHT},
    {"UDS_AUTOBUDDY", UDS_AUTOBUDDY}, {"UDS_ARROWKEYS", UDS_ARROWKEYS},
    {"TBS_AUTOTICKS", TBS_AUTOTICKS}, {"TBS_VERT", TBS_VERT},
    {"HDS_BUTTONS", HDS_BUTTONS}, {"HDS_FLAT", HDS_FLAT},
};

// One kind of control as the files name it. Keywords may share a window class and differ in style:
// PUSHBUTTON and CHECKBOX both make a BUTTON. The style is a starting value that the words at the
// end of a control line can add to or take from.
struct ControlKeyword {
  const char* keyword;
  const char* className;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

// The control keywords of the files, the window they make and their own styles.
const ControlKeyword controlKeywords[] = {
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"STATE3", "BUTTON", BS_3STATE | WS_TABSTOP},
    {"AUTO3STATE", "BUTTON", BS_AUTO3STATE | WS_TABSTOP},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP},
    {"PICTURE", "STATIC", SS_BITMAP},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER | WS_TABSTOP},
    {"COMBOBOX", "COMBOBOX", WS_TABSTOP},
    {"LISTVIEW", "SysListView32", WS_BORDER | WS_TABSTOP},
    {"TREEVIEW", "SysTreeView32", WS_BORDER | WS_TABSTOP},
    {"SCROLLBAR", "SCROLLBAR", 0},
    {"SPIN", "msctls_updown32", 0},
    {"SLIDER", "msctls_trackbar32", WS_TABSTOP},
    {"PROGRESS", "msctls_progress32", WS_BORDER},
    {"TAB", "SysTabControl32", WS_TABSTOP},
    {"HEADER", "SysHeader32", 0},
};

// A line cut into words; a double-quoted word keeps its blanks and escapes (\n \t \" \\).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted,
                std::string* why) {
  // quoted grows in step with words, so quoted[k] describes words[k]; callers use it to tell a
  // quoted "5" from a bare 5. After a false return the lists hold the words found so far, which
  // the callers drop.
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // getline leaves the carriage return of a CRLF line in place, so it counts as a blank.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Starts a comment only where a word could start; in a#b or inside quotes it is an ordinary
    // character.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += d;
        }
      }
      if (!closed) {
        *why = "unclosed quote";
        return false;
      }
      // Pushed even when empty, so "" holds the place of a control's text. The closing quote ends
      // the word with or without a blank after it.
      words.push_back(word);
      quoted.push_back(true);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    words.push_back(word);
    quoted.push_back(false);
  }
  return true;
}

std::optional<long long> toNumber(const std::string& word) {
  long long value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  int base = 10;
  if (word.starts_with("0x") || word.starts_with("0X")) {
    first += 2;
    base = 16;
  }
  auto [end, ec] = std::from_chars(first, last, value, base);
  // The number must use up the whole word: 0x10 gives 16 and -5 gives -5, but 12a and a bare 0x
  // fail. So does +5, as from_chars takes no plus sign.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

std::optional<DWORD> styleValue(const std::string& word) {
  for (const StyleName& s : styleNames) {
    if (word == s.name) return s.value;
  }
  // Styles without a name in the table can be written as numbers, decimal or with 0x.
  if (auto number = toNumber(word)) return static_cast<DWORD>(*number);
  return std::nullopt;
}

// Applies words from first on as styles ("NOT NAME" removes one); false with the reason.
bool applyStyles(const std::vector<std::string>& words, std::size_t first, DWORD& style, DWORD& exStyle,
                 std::string* why) {
  for (std::size_t i = first; i < words.size(); ++i) {
    bool remove = words[i] == "NOT";
    // Steps on to the name after NOT, so the lookup below sees the style and not the word NOT.
    if (remove && ++i >= words.size()) {
      *why = "NOT without a style";
      return false;
    }
    auto value = styleValue(words[i]);
    if (!value) {
      *why = "unknown style " + words[i];
      return false;
    }
    // The name's prefix picks the target, so a style written as a number goes to style, not to
    // exStyle.
    DWORD& target = words[i].starts_with("WS_EX_") ? exStyle : style;
    // Words take effect from left to right on top of what is already set. After a bad word, the
    // ones before it stay applied.
    target = remove ? (target & ~*value) : (target | *value);
  }
  return true;
}

bool readInts(const std::vector<std::string>& words, std::size_t first, std::size_t count, int* out,
              std::string* why) {
  // Only a minimum: words after the numbers are allowed here, and callers that want none check the
  // count themselves. out must have room for count values.
  if (words.size() < first + count) {
    *why = "expected " + std::to_string(count) + " numbers";
    return false;
  }
  for (std::size_t k = 0; k < count; ++k) {
    auto value = toNumber(words[first + k]);
    if (!value) {
      *why = "not a number: " + words[first + k];
      return false;
    }
    out[k] = static_cast<int>(*value);
  }
  return true;
}

// control ID KEYWORD "TEXT" X Y CX CY [STYLE...]
bool readControl(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                 ControlTemplate& control, std::string* why) {
  int id = 0;
  if (!readInts(words, 1, 1, &id, why)) return false;
  control.id = id;
  // The text has to be quoted, so a missing text is noticed here instead of X being taken for it.
  // The size test comes first because quoted[3] may not exist.
  if (words.size() < 4 || !quoted[3]) {
    *why = "expected: control ID KIND \"TEXT\" X Y CX CY [STYLE...]";
    return false;
  }
  const ControlKeyword* keyword = nullptr;
  for (const ControlKeyword& k : controlKeywords) {
    if (words[2] == k.keyword) keyword = &k;
  }
  if (keyword == nullptr) {
    *why = "unknown control kind " + words[2];
    return false;
  }
  control.keyword = keyword->keyword;
  control.className = keyword->className;
  control.text = words[3];
  int box[4];
  // Words 4 to 7 are the box; the styles start at word 8.
  if (!readInts(words, 4, 4, box, why)) return false;
  control.x = box[0];
  control.y = box[1];
  control.cx = box[2];
  control.cy = box[3];
  control.style = WS_CHILD | WS_VISIBLE | keyword->style;
  bool comboTypeWritten = false;
  for (std::size_t i = 8; i < words.size(); ++i) {
    // The combo kinds are not independent bits: on the platform they are 1, 2 and 3. If the
    // default 3 were set first, adding CBS_DROPDOWN (2) would still leave 3, so the default is
    // used only when none of the three names is written.
    comboTypeWritten |= words[i] == "CBS_SIMPLE" || words[i] == "CBS_DROPDOWN" || words[i] == "CBS_DROPDOWNLIST";
  }
  // A combo is a drop list unless its file says otherwise.
  if (control.keyword == "COMBOBOX" && !comboTypeWritten) control.style |= CBS_DROPDOWNLIST;
  // Comes last so that the line can undo a default: an LTEXT followed by NOT WS_GROUP loses the
  // WS_GROUP its keyword gave it.
  return applyStyles(words, 8, control.style, control.exStyle, why);
}

// One line inside "dialog ... end"; false with the reason.
bool readDialogLine(const std::vector<std::string>& words, const std::vector<bool>& quoted,
                    DialogTemplate& dialog, std::string* why) {
  // Needs at least one word; readDialogFile skips empty lines before it calls this.
  const std::string& key = words[0];
  if (key == "caption") {
    if (words.size() != 2 || !quoted[1]) {
      *why = "expected: caption \"TEXT\"";
      return false;
    }
    dialog.caption = words[1];
    return true;
  }
  if (key == "size") {
    int size[2];
    // The numbers go into a local array first, so a bad line leaves the dialog's size as it was.
    // The message here replaces the one from readInts.
    if (words.size() != 3 || !readInts(words, 1, 2, size, why)) return *why = "expected: size CX CY", false;
    dialog.cx = size[0];
    dialog.cy = size[1];
    return true;
  }
  if (key == "position") {
    int at[2];
    if (words.size() != 3 || !readInts(words, 1, 2, at, why)) return *why = "expected: position X Y", false;
    dialog.x = at[0];
    dialog.y = at[1];
    return true;
  }
  if (key == "font") {
    int size = 0;
    if (words.size() != 3 || !quoted[2] || !readInts(words, 1, 1, &size, why)) {
      *why = "expected: font SIZE \"FACE\"";
      return false;
    }
    dialog.fontSize = size;
    dialog.fontName = words[2];
    return true;
  }
  // Several style lines add up, whereas a second caption, size, position or font replaces the
  // first.
  if (key == "style") return applyStyles(words, 1, dialog.style, dialog.exStyle, why);
  if (key == "control") {
    // Filled apart from the dialog, so a control with a mistake is left out whole. The good ones
    // keep the order of the file.
    ControlTemplate control;
    if (!readControl(words, quoted, control, why)) return false;
    dialog.controls.push_back(std::move(control));
    return true;
  }
  *why = "unknown line " + key;
  return false;
}

}  // namespace

// Adds to dialogs and problems without clearing them, so calls for several files can share both,
// and an ID repeated in another file is noticed as well.
void readDialogFile(const std::string& path, std::map<int, DialogTemplate>& dialogs,
                    std::vector<std::string>& problems) {
  std::ifstream in(path);
  // Set between a good dialog line and its end. skipping is true only while open is empty, after a
  // dialog line that could not be read.
  std::optional<DialogTemplate> open;
  bool skipping = false;
  int lineNumber = 0;
  auto problem = [&](const std::string& why) {
    problems.push_back(path + ":" + std::to_string(lineNumber) + ": " + why);
  };
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string why;
    if (!splitWords(line, words, quoted, &why)) {
      problem(why);
      continue;
    }
    if (words.empty()) continue;
    // Only a lone end closes a dialog; with more words on the line it is handled like any other
    // line.
    if (words[0] == "end" && words.size() == 1) {
      if (open) {
        // The ID is copied first because the next line moves the dialog away and may still need
        // the number for its message.
        int id = open->id;
        // emplace does not replace an entry, so the first dialog with an ID stays and the later
        // one is dropped.
        if (!dialogs.emplace(id, std::move(*open)).second) problem("dialog " + std::to_string(id) + " defined twice");
      } else if (!skipping) {
        problem("end without dialog");
      }
      open.reset();
      skipping = false;
      continue;
    }
    // One problem for the bad dialog line is enough: its body is passed over up to the next end,
    // which is then not reported either.
    if (skipping) continue;
    if (words[0] == "dialog") {
      // A dialog that lacks its end is reported and dropped, not stored half read.
      if (open) problem("dialog " + std::to_string(open->id) + " has no end");
      int id = 0;
      // Cleared before the ID is read, so that after a bad dialog line no later line lands in the
      // previous dialog.
      open.reset();
      if (words.size() < 2 || words.size() > 3 || !readInts(words, 1, 1, &id, &why)) {
        problem("expected: dialog ID [NAME]");
        skipping = true;
        continue;
      }
      open.emplace();
      open->id = id;
      open->name = words.size() == 3 ? words[2] : "";
      open->where = path + ":" + std::to_string(lineNumber);
      continue;
    }
    if (!open) {
      problem("line outside a dialog");
      continue;
    }
    // A bad line costs only itself; the dialog stays open and is still stored at its end.
    if (!readDialogLine(words, quoted, *open, &why)) problem(why);
  }
  // The last dialog of the file is stored only if its end was seen.
  if (open) problem("dialog " + std::to_string(open->id) + " has no end");
}

// Works line by line without state between lines. As with the dialogs, strings and problems are
// added to, not cleared.
void readStringFile(const std::string& path, std::map<unsigned, std::string>& strings,
                    std::vector<std::string>& problems) {
  std::ifstream in(path);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string why;
    auto where = path + ":" + std::to_string(lineNumber) + ": ";
    if (!splitWords(line, words, quoted, &why)) {
      problems.push_back(where + why);
      continue;
    }
    if (words.empty()) continue;
    auto id = words.size() == 2 && quoted[1] && !quoted[0] ? toNumber(words[0]) : std::nullopt;
    // String IDs are 16-bit numbers, and the range test also makes the cast to unsigned below
    // exact.
    if (!id || *id < 0 || *id > 0xFFFF) {
      problems.push_back(where + "expected: ID \"TEXT\"");
      continue;
    }
    // The first text of an ID stays; a repeated one is reported.
    if (!strings.emplace(static_cast<unsigned>(*id), words[1]).second) {
      problems.push_back(where + "string " + words[0] + " defined twice");
    }
  }
}

}  // namespace trlvhost
