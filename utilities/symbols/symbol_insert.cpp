// The commands TRLVINS (a symbol at the symbol scale of the plot scale, tagged, with the
// attribute values of the article data file) and TRLVINB (a block at the drawing unit
// factor, with those values only when the user says it has attributes). Both propose the
// last name and layer, kept in CUBLOCCO and ULAYERBLOCK.
#include <strings.h>

#include "core/commands/command_failure.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/prompt_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "utilities/insertion/insertion_vars.h"
#include "utilities/insertion/new_reference.h"
#include "utilities/symbols/article_data.h"

namespace trlv {
namespace {

constexpr int kUnitFactor = 5;        // SFTMTCM
constexpr int kArticleFile = 10;      // SFILEARTICOLI
constexpr int kEditAttributes = 12;   // SCOMPUTO01
constexpr int kLastName = 99;         // CUBLOCCO
constexpr int kLastLayer = 100;       // ULAYERBLOCK
constexpr int kOnCurrentFloor = 216;  // SET_TRVINSQPAV
constexpr int kSymbolScaleValue = 5;
constexpr std::size_t kAnswer = 512;
constexpr const char* kFileNotFound = "File not found";

enum class Kind { Symbol, Block };

struct Prompts {
  const char* withLast;
  const char* withoutLast;
};
constexpr Prompts kNamePrompts[] = {
    {"\nSpecify the symbol to insert <%s>:", "\nSpecify the symbol to insert:"},
    {"\nSpecify the block to insert <%s>:", "\nSpecify the block to insert:"},
};
constexpr Prompts kLayerPrompts = {"\nSpecify the layer name <%s>:", "\nSpecify the layer name:"};

// Asks with the last value as default: false on cancel. typed is the answer, value the
// answer or, for Enter, the last one.
bool askWithLast(const Prompts& prompts, int variable, std::string& typed, std::string& value) {
  std::string last;
  (void)getSetupText(variable, last);
  char prompt[kAnswer + 64];
  if (last.empty()) {
    std::snprintf(prompt, sizeof prompt, "%s", prompts.withoutLast);
  } else {
    std::snprintf(prompt, sizeof prompt, prompts.withLast, last.c_str());
  }
  char answer[kAnswer] = "";
  const int status = acedGetString(1, prompt, answer, sizeof answer);
  if (status != RTNORM && status != RTNONE) return false;
  typed = answer;
  value = typed.empty() ? last : typed;
  return true;
}

// The layer answer: a valid name once a leading "=" (a catalogue key on the current floor)
// is taken off. False, with the message, for an invalid one.
bool validLayerAnswer(const std::string& answer) {
  const std::string name = !answer.empty() && answer.front() == '=' ? answer.substr(1) : answer;
  if (acdbSNValid(name.c_str(), 0) == RTNORM) return true;
  reportCommandFailure("\nInvalid layer name");
  return false;
}

// The layer the reference goes on (empty: the current one); floor set when it goes on the
// current floor.
std::string resolveLayer(std::string layer, bool& floor) {
  floor = false;
  if (layer.empty() || strcasecmp(layer.c_str(), "0") == 0) return layer;
  PXR_LAYERC catalogue;
  (void)catalogue.load("LAYERC.DEF");
  if (!layer.empty() && layer.front() == '=') {
    layer.erase(0, 1);
    int onFloor = 0;
    floor = getSetupInt(kOnCurrentFloor, onFloor) && onFloor != 0;
  }
  double elevation = 0.0;
  (void)getSetupReal(kFloorElevationIndex, elevation);
  (void)makeCatalogueLayer(layer, catalogue, floor, elevation, true, nullptr);
  return layer;
}

std::vector<std::string> articleValues(const std::string& name) {
  ArticleValues values = defaultArticleValues(name);
  std::string file;
  (void)getSetupText(kArticleFile, file);
  file += ".STF";
  char path[kAnswer] = "";
  if (acedFindFile(file.c_str(), path, sizeof path) != RTNORM || !readArticleValues(path, name, values)) {
    acutPrintf("\n%s %s\n", file.c_str(), kFileNotFound);
  }
  return {values.begin(), values.end()};
}

// "_-INSERT" of the file at the user's point and rotation (of the drawing's block of that
// name when there is one: the file does not redefine it); the new reference, or false.
bool insertFile(const std::string& name, const std::string& path, double scale, ads_name reference) {
  const std::string spec = blockDefined(name) ? name : path;
  const LastEntity before = lastEntity();
  acutPrintf("\nSpecify the insertion point and angle:");
  const int status = acedCommand(RTSTR, "_-INSERT", RTSTR, spec.c_str(), RTSTR, PAUSE, RTREAL, scale, RTSTR,
                                 "", RTSTR, PAUSE, 0);
  return status == RTNORM && newBlockReference(before, reference);
}

// The attribute values: asked again with DDATTE when SCOMPUTO01 is set, else set in order.
void fillAttributes(const ads_name reference, const std::vector<std::string>& values) {
  int edit = 0;
  if (getSetupInt(kEditAttributes, edit) && edit != 0) {
    resbuf* args = acutBuildList(RTSTR, "_DDATTE", RTENAME, reference, 0);
    resbuf* tail = args;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    for (std::size_t i = 0; i < attributeTags(reference).size(); ++i) {
      tail->rbnext = acutBuildList(RTSTR, PAUSE, 0);
      tail = tail->rbnext;
    }
    (void)acedCmd(args);
    acutRelRb(args);
    return;
  }
  setAttributeValues(reference, values);
}

void insertSymbolOrBlock(Kind kind) {
  std::string typed;
  std::string name;
  if (!askWithLast(kNamePrompts[kind == Kind::Block], kLastName, typed, name)) return;
  if (!typed.empty()) setSetupText(kLastName, typed);
  if (name.empty()) return;
  const std::string file = name + ".dwg";
  std::string path;
  if (findLibraryFile(file, path) != RTNORM) {
    reportCommandFailure("\n" + file + ": " + kFileNotFound);
    return;
  }
  bool attributes = true;
  if (kind == Kind::Block) {
    const int answer = askYesNo("Does the block have attribute?<N>:", 0);
    if (answer < 0) return;
    attributes = answer == 1;
  }
  std::string layer;
  if (!askWithLast(kLayerPrompts, kLastLayer, typed, layer)) return;
  if (!typed.empty()) {
    if (!validLayerAnswer(typed)) return;
    setSetupText(kLastLayer, typed);
  }
  bool floor = false;
  const std::string resolved = resolveLayer(layer, floor);
  std::vector<std::string> values;
  if (attributes) values = articleValues(name);
  double scale = 1.0;
  if (kind == Kind::Symbol) {
    scale = getScaleValue(kSymbolScaleValue);
  } else {
    (void)getSetupReal(kUnitFactor, scale);
  }
  ads_name reference;
  bool inserted = false;
  {
    const InsertionVars kept;
    (void)swapIntSysVar("ATTDIA", 0);
    (void)swapIntSysVar("ATTREQ", 0);  // the values are set below, as many as it has
    (void)swapIntSysVar("CMDECHO", 0);
    inserted = insertFile(name, path, scale, reference);
    if (inserted && attributes) fillAttributes(reference, values);
    acutPrintf("\n");
  }
  if (!inserted) return;
  ReferenceChange change;
  change.layer = resolved;
  if (floor) {
    double elevation = 0.0;
    (void)getSetupReal(kFloorElevationIndex, elevation);
    change.elevation = elevation;
  }
  if (kind == Kind::Symbol) change.symbolScale = scale;
  (void)changeReference(reference, change);
}

}  // namespace

void cmd_TRVINS() { insertSymbolOrBlock(Kind::Symbol); }
void cmd_TRVINB() { insertSymbolOrBlock(Kind::Block); }

}  // namespace trlv
