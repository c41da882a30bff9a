// The placement, cut and table sections of an object definition file, each parsed from the
// same text as the placement driver parses them, twice (a later placement cycle reparses).
#include "core/records/setup_record.h"
#include "docapi.h"
#include "fuzz_input.h"
#include "objects/definitions/definition_lines.h"
#include "objects/object_context.h"
#include "objects/placement/placement_sections.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  trlv::TRLV_SETUP::rxInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvhost::openDocument();
  {
    trlv::ObjectContext context;
    context.lines = std::make_unique<trlv::DefinitionLines>();
    context.lines->lines = trlv::splitDefinitionText(std::string(trlvfuzz::asText(data, size)));
    context.scale = {2.0, 1.0, 1.0};
    trlv::setSystemValue(7, 2.5, context.parameters);
    trlv::setSystemText(12, "OAK", context.parameters);
    for (int pass = 0; pass < 2; ++pass) {
      context.objectType = pass == 0 ? trlv::kStraightWallOpening : trlv::kPillar;
      trlv::parseFixpSection(context, true);
      trlv::parseDragSection(context);
      trlv::parseCutSections(context);
      trlv::parsePoligSection(context);
      trlv::parsePoligdedSection(context);
      trlv::parseIslandhSection(context);
      trlv::parseSt3dplaneSection(context);
      trlv::parseComSection(context);
      trlv::parseTabelleSection(context);
      trlv::parseDchandstairSection(context);
      trlv::applyDchandrailSection(context);
    }
  }
  trlvhost::closeAllDocuments();
  trlvfuzz::forgetTranscript();
  return 0;
}
