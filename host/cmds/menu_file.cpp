// Reading the host's text menu files.
#include "cmds/menu_file.h"

#include <sstream>

#include "platform/host_text.h"

namespace trlvhost {
namespace {

// Blanks around a line, a header's words or an item's label and macro; a line read from a file
// written on Windows keeps its carriage return until it is trimmed.
std::string trimmed(std::string_view text) { return std::string(trimmedOf(text, " \t\r")); }

// Starts from a fresh result, so ok stays false and the sections read before the fault are not
// handed out.
MenuParse fault(int line, std::string reason) {
  MenuParse p;
  p.line = line;
  p.reason = std::move(reason);
  return p;
}

// "[MENU name]" or "[TOOLBAR name]".
bool readSectionHeader(const std::string& line, MenuSection& section) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  const std::string inner = trimmed(line.substr(1, line.size() - 2));
  const auto blank = inner.find(' ');
  const std::string word = inner.substr(0, blank);
  if (word == "MENU") {
    section.kind = MenuSection::Kind::Menu;
  } else if (word == "TOOLBAR") {
    section.kind = MenuSection::Kind::Toolbar;
  } else {
    return false;
  }
  // Only the first blank separates, so "[MENU Draw walls]" is named "Draw walls"; "[MENU]" has no
  // name and is refused.
  section.name = blank == std::string::npos ? std::string() : trimmed(inner.substr(blank));
  return !section.name.empty();
}

}  // namespace

// One pass that stops at the first fault. The result doubles as the state: while group is empty
// the MENUGROUP line is still awaited, and afterwards items go to the last section added.
MenuParse parseMenuText(const std::string& text) {
  MenuParse result;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    const std::string line = trimmed(raw);
    if (line.empty() || line.front() == ';') continue;
    if (result.menu.group.empty()) {
      // 10 is the length of "MENUGROUP=". Comments and blank lines may come before this line,
      // nothing else.
      if (line.rfind("MENUGROUP=", 0) != 0 || trimmed(line.substr(10)).empty()) {
        return fault(number, "the file must begin with MENUGROUP=name");
      }
      result.menu.group = trimmed(line.substr(10));
      continue;
    }
    if (line.rfind("MENUGROUP=", 0) == 0) return fault(number, "a file holds one menu group; this is a second");
    if (line.front() == '[') {
      MenuSection section;
      if (!readSectionHeader(line, section)) return fault(number, "a section is [MENU name] or [TOOLBAR name]");
      result.menu.sections.push_back(section);
      continue;
    }
    if (result.menu.sections.empty()) return fault(number, "an item stands before any menu or toolbar");
    MenuSection& section = result.menu.sections.back();
    if (line == "--") {
      // A separator is an item with an empty label; the label test below keeps ordinary items from
      // looking like one.
      section.items.push_back({});
      continue;
    }
    // The first equal sign splits, so "A=b=c" has label "A" and macro "b=c". An empty macro is
    // accepted.
    const auto equal = line.find('=');
    if (equal == std::string::npos || trimmed(line.substr(0, equal)).empty()) {
      return fault(number, "an item is label=macro");
    }
    section.items.push_back({trimmed(line.substr(0, equal)), trimmed(line.substr(equal + 1))});
  }
  // Reached when the text held only blanks and comments; number is then the last line read, or 0
  // for empty text.
  if (result.menu.group.empty()) return fault(number, "the file names no menu group");
  result.ok = true;
  return result;
}

}  // namespace trlvhost
