// The DRAW section of an object definition file, generated into a block of an open drawing
// as the placement driver does: every primitive, ARRAY, ROTATE and DIM reading the text.
#include "core/layers/layer_catalogue.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"
#include "docapi.h"
#include "fuzz_input.h"
#include "objects/definitions/definition_lines.h"
#include "objects/draw/draw_block.h"
#include "objects/object_context.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlv::TRLV_SETUP::rxInit();
  trlv::TRLV_GENGRUPPO::rxInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvhost::openDocument();
  {
    trlv::ObjectContext context;
    context.lines = std::make_unique<trlv::DefinitionLines>();
    context.lines->path = "fuzz.def";
    context.lines->lines =
        trlv::splitDefinitionText("DRAW\n" + std::string(trlvfuzz::asText(data, size)));
    context.lines->cursorLine = 1;
    trlv::setSystemValue(7, 2.5, context.parameters);
    trlv::setSystemText(12, "2DDOORS", context.parameters);
    trlv::PXR_LAYERC catalogue;
    trlv::generateDrawBlock(context, catalogue);
  }
  trlvhost::closeAllDocuments();
  trlvfuzz::forgetTranscript();
  return 0;
}
