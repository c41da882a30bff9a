// What the block library command and its dialogs share about the next insertion.
#pragma once

#include <string>

#include "utilities/catalogue/catalogue_file.h"

namespace trlv {

struct CatalogueState {
  std::string layer;      // the resolved layer of the current slot; empty: the current layer
  bool redefine = false;  // redefine the block from its file on the first insertion
  bool explode = false;
  int slot = 0;                     // 0-19
  CatalogueGroup* group = nullptr;  // the current group, owned by the library

  CatalogueSlot& currentSlot() const { return group->slots[slot]; }
};

// The folders the dialogs take their pictures from.
struct CatalogueFolders {
  std::string catalogue;    // the drawings and their previews
  std::string programData;  // trvcatsel.bmp, trvcatnos.bmp and trvcatlib.bmp
};

// An index outside 0-19 counts as 0.
inline int clampSlot(int slot) { return slot >= 0 && slot < kCatalogueSlots ? slot : 0; }

}  // namespace trlv
