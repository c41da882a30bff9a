// Reading and writing catalog.ini.
#include "utilities/catalogue/catalogue_file.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "adsapi.h"
#include "core/geometry/config_keys.h"
#include "core/support_save.h"

namespace trlv {
namespace {

constexpr std::size_t kMaxLine = 259;
constexpr const char* kHeader = "[CATALOG]";
constexpr const char* kGroupMark = "#=";
constexpr const char* kLineEnd = "\r\n";
constexpr char kQuote = '"';
constexpr int kFieldsBeforeDescription = 6;  // after the name: layer ... explode

// The text up to the stop character (which is taken off); false when it is missing or the
// text before it is empty.
bool takeField(std::string_view& rest, char stop, std::string& out) {
  const std::size_t at = rest.find(stop);
  if (at == std::string_view::npos || at == 0) return false;
  out.assign(rest.substr(0, at));
  rest.remove_prefix(at + 1);
  return true;
}

// A line such as A0=DOOR,?,R,R,R,N,"Single door"1 gives name A0, layer DOOR, rotation ?, R for
// each scale, explode N, description Single door and the floor flag set. Fields go straight into
// slot, so a false return leaves it half filled; both callers drop it then.
bool parseSlotLine(std::string_view line, CatalogueSlot& slot) {
  std::string explode;
  std::string* fields[kFieldsBeforeDescription] = {&slot.layer,  &slot.rotation, &slot.scaleX,
                                                   &slot.scaleY, &slot.scaleZ,   &explode};
  std::string_view rest = line;
  if (!takeField(rest, '=', slot.name)) return false;
  for (std::string* field : fields) {
    if (!takeField(rest, ',', *field)) return false;
  }
  // takeField has refused an empty field, so front() has a character to read; of a longer text
  // such as No just the N is kept.
  slot.explode = explode.front();
  slot.description.clear();
  // The description is optional. Without a closing quote the inner find gives npos and substr
  // takes the rest of the line.
  const std::size_t open = rest.find(kQuote);
  if (open != std::string_view::npos) {
    rest.remove_prefix(open + 1);
    slot.description.assign(rest.substr(0, rest.find(kQuote)));
  }
  // The flag is the last character of the whole line, so a 1 followed by a blank does not count.
  slot.currentFloor = !line.empty() && line.back() == '1';
  return true;
}

// The group name: the text after the mark up to the first white space.
std::string groupName(std::string_view line) {
  // The line must begin with the mark, since remove_prefix on a shorter text is undefined.
  // "#=Doors left" gives Doors.
  line.remove_prefix(std::string_view(kGroupMark).size());
  std::size_t end = 0;
  while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
  return std::string(line.substr(0, end));
}

// Reads one line ahead to see whether another group follows. A line without the mark, or the end
// of the file, is a normal end; a bad or absent slot line fails the whole read.
bool readGroups(std::FILE* file, const std::string& folder, CatalogueList& out) {
  std::unique_ptr<CatalogueGroup>* tail = &out;
  std::string line;
  bool more = readTextLine(file, line, kMaxLine);
  while (more && line.rfind(kGroupMark, 0) == 0) {
    auto group = std::make_unique<CatalogueGroup>();
    group->name = groupName(line);
    group->readLine = line;
    for (CatalogueSlot& slot : group->slots) {
      if (!readTextLine(file, line, kMaxLine) || !parseSlotLine(line, slot)) return false;
      slot.readLine = line;
      std::error_code ec;
      slot.drawingPresent = std::filesystem::exists(catalogueReadPath(folder, slot.name + ".dwg"), ec);
    }
    *tail = std::move(group);
    // tail moves to the empty next pointer of the group just linked, which keeps file order
    // without walking the list. A group is linked once its slots are complete, so a failed one is
    // freed with its local pointer.
    tail = &(*tail)->next;
    more = readTextLine(file, line, kMaxLine);
  }
  return true;
}

char separatorOf(const std::string& folder) {
  return folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? '\\' : '/';
}

std::string formattedSlotLine(const CatalogueSlot& s) {
  std::string line = s.name + "=" + s.layer + "," + s.rotation + "," + s.scaleX + "," + s.scaleY + "," +
                     s.scaleZ + "," + s.explode + "," + kQuote + s.description + kQuote;
  if (s.currentFloor) line += '1';
  return line + kLineEnd;
}

// The line read while the slot is as that line reads, so that what the reader passes over
// (blanks, text after the description) stays; else the slot written anew.
std::string slotLine(const CatalogueSlot& s) {
  // Both sides go through the same formatting, so the comparison covers just what the file stores;
  // drawingPresent has no part in it. A line with No as its explode field still matches a slot
  // holding N and is written back with No.
  CatalogueSlot read;
  if (!s.readLine.empty() && parseSlotLine(s.readLine, read) &&
      formattedSlotLine(read) == formattedSlotLine(s)) {
    return s.readLine + kLineEnd;
  }
  return formattedSlotLine(s);
}

std::string groupLine(const CatalogueGroup& group) {
  if (!group.readLine.empty() && groupName(group.readLine) == group.name) return group.readLine + kLineEnd;
  return kGroupMark + group.name + kLineEnd;
}

}  // namespace

CatalogueList newCatalogueGroup(const std::string& name) {
  auto group = std::make_unique<CatalogueGroup>();
  group->name = name;
  for (int i = 0; i < kCatalogueSlots; ++i) group->slots[i].name = name + std::to_string(i);
  return group;
}

std::string catalogueFilePath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  const char last = folder.back();
  if (last == '/' || last == '\\') return folder + file;
  return folder + separatorOf(folder) + file;
}

std::string slotDrawingPath(const std::string& folder, const std::string& name) {
  return catalogueFilePath(folder, name + ".dwg");
}

std::string catalogueReadPath(const std::string& folder, const std::string& file) {
  const std::string path = catalogueFilePath(folder, file);
  return existingSupportFile(path).value_or(path);
}

bool ReadCatalog(CatalogueList& out, const std::string& folder, const std::string& path) {
  out = freeCatalogue(std::move(out));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string line;
  bool found = false;
  while (!found && readTextLine(file, line, kMaxLine))
    found = strncasecmp(line.c_str(), kHeader, std::strlen(kHeader)) == 0;
  // One bad group discards those read before it too, so out is whole or null. The return value
  // stays true in that case, so the caller has to check out as well.
  if (!found || !readGroups(file, folder, out)) out = freeCatalogue(std::move(out));
  std::fclose(file);
  return true;
}

std::string catalogueText(const CatalogueGroup* list) {
  std::string text = std::string(kHeader) + kLineEnd;
  for (const CatalogueGroup* group = list; group != nullptr; group = group->next.get()) {
    text += groupLine(*group);
    for (const CatalogueSlot& slot : group->slots) text += slotLine(slot);
  }
  return text;
}

bool WriteCatalog(const std::string& path, const CatalogueGroup* list) {
  return saveSupportFile(path, catalogueText(list));
}

// Move assignment takes next out of the old head before deleting it, so each group is destroyed
// without a successor.
CatalogueList freeCatalogue(CatalogueList list) {
  // Unlinked one by one, so that a long library does not recurse through its destructors.
  while (list) list = std::move(list->next);
  return nullptr;
}

CatalogueGroup* findCatalogueGroup(CatalogueGroup* list, const std::string& name) {
  for (CatalogueGroup* group = list; group != nullptr; group = group->next.get()) {
    if (strcasecmp(group->name.c_str(), name.c_str()) == 0) return group;
  }
  return nullptr;
}

bool isValidCatalogueName(const std::string& name) { return acdbSNValid(name.c_str(), 0) == RTNORM; }

// parseSlotLine ends the description at the first quote after the opening one: 5" pipe would come
// back as 5.
bool isValidCatalogueDescription(const std::string& description) {
  return description.find(kQuote) == std::string::npos;
}

}  // namespace trlv
