// catalog.ini, the user block library: read when TRLVCATBLOCK starts, written back at its end.
#include "fuzz_input.h"
#include "utilities/catalogue/catalogue_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = trlvfuzz::writeScratchFile("catalog.ini", data, size);
  trlv::CatalogueList library;
  if (trlv::ReadCatalog(library, trlvfuzz::scratchFolder(), path)) {
    (void)trlv::findCatalogueGroup(library.get(), "D");
    (void)trlv::WriteCatalog(path, library.get());
  }
  library = trlv::freeCatalogue(std::move(library));
  return 0;
}
