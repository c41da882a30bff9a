// The user block library: groups of exactly 20 slots, each naming a drawing of the catalogue
// folder and how it is inserted, kept in the text file catalog.ini of that folder.
//
// File: "[CATALOG]", then per group "#=" and its name followed by 20 slot lines
// "name=layer,rotation,scaleX,scaleY,scaleZ,explode,"description"" with "1" appended for a
// slot that inserts on the current floor; every line ends with CR LF.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace trlv {

inline constexpr int kCatalogueSlots = 20;
inline constexpr const char* kCatalogueFile = "catalog.ini";
inline constexpr const char* kAnyLayer = "?";     // the current layer
inline constexpr const char* kFreeValue = "?";    // rotation or scale asked of the user
inline constexpr const char* kOrthogonal = "!";   // rotation asked with ORTHOMODE on
inline constexpr const char* kRealScale = "R";    // the drawing unit factor
inline constexpr const char* kSymbolScale = "S";  // the plot scale's symbol factor
inline constexpr char kExplodeYes = 'S';
inline constexpr char kExplodeNo = 'N';

struct CatalogueSlot {
  std::string name;
  std::string layer = kAnyLayer;
  std::string rotation = kFreeValue;
  std::string scaleX = kRealScale, scaleY = kRealScale, scaleZ = kRealScale;
  char explode = kExplodeNo;
  std::string description;
  bool drawingPresent = false;
  bool currentFloor = false;
  // The line the slot was read from (no line end), written back as it is while the slot is
  // unchanged; empty for a new slot.
  std::string readLine;
};

struct CatalogueGroup {
  std::string name;
  std::string readLine;  // as the slot's: the group line read, empty for a new group
  std::array<CatalogueSlot, kCatalogueSlots> slots;
  std::unique_ptr<CatalogueGroup> next;
};

// The library owns its groups; null is the empty library.
using CatalogueList = std::unique_ptr<CatalogueGroup>;

// A new group as "&Add" makes it: slots named the group name and 0 to 19, layer and
// rotation "?", real scale, not exploded, no description, no drawing, not on the floor.
CatalogueList newCatalogueGroup(const std::string& name);

// The file of a catalogue folder joined with the separator the folder already uses ("/"
// when it uses none).
std::string catalogueFilePath(const std::string& folder, const std::string& file);
// The drawing of a slot: folder, name and ".dwg".
std::string slotDrawingPath(const std::string& folder, const std::string& name);
// [main thread] The file of a catalogue folder as it is read: the folder's own, else the
// shipped one the user has no copy of yet, else the folder's path.
std::string catalogueReadPath(const std::string& folder, const std::string& file);

// Reads the file into out (emptied first). A missing "[CATALOG]" line, a slot line without
// its seven fields or a group cut short leave the library empty. Drawings are looked for in
// the folder. True when the file could be opened.
bool ReadCatalog(CatalogueList& out, const std::string& folder, const std::string& path);

// The text of the whole library in the file's format.
std::string catalogueText(const CatalogueGroup* list);
// Saves the library as the file found at path (where a user's support files are saved; a
// temporary file renamed over it); nothing is written when the file already holds it. False,
// with the old file kept, when it cannot be written.
bool WriteCatalog(const std::string& path, const CatalogueGroup* list);

// Frees the library; answers null.
CatalogueList freeCatalogue(CatalogueList list);

// The group of the name without regard to case; null when none.
CatalogueGroup* findCatalogueGroup(CatalogueGroup* list, const std::string& name);

// True when the text may name a slot or a group: it becomes a file name and the key of a
// slot line, so no separators, "=", commas or quotes (blanks are allowed).
bool isValidCatalogueName(const std::string& name);
// True when a description can be written between the quotes of its slot line.
bool isValidCatalogueDescription(const std::string& description);

}  // namespace trlv
