// Inserting new objects of one definition: the definition read, a source object's values
// taken over, the code prefix and the progressive number proposed, the parameters asked, and
// the placement.
#include <strings.h>

#include <cstdio>
#include <string>

#include "core/geometry/xdata_names.h"
#include "core/layers/layer_catalogue.h"
#include "core/records/setup_record.h"
#include "objects/commands/object_routines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/object_values.h"
#include "objects/parameters/ask_parameters.h"
#include "objects/parameters/parameter_prompts.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/placement_driver.h"
#include "objects/records/drawing_values.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr int kAskInDialogIndex = 9;      // DLGOGGETTO
constexpr int kOpeningsTableIndex = 118;  // NOMEFILEOA
constexpr int kProgressiveParameter = 11034;
constexpr int kOpeningKindParameter = 11102;
constexpr int kCodePrefixParameter = 11098;
constexpr const char* kOpeningsTablePrompt = "\nSpecify the insertion point of the openings table:";

// Copies the stored values of an existing object into the context. The head is read first, and if
// the entity has no parameter data or its head does not read, the context keeps the values the
// definition gave it.
void takeSourceValues(ObjectContext& context, const ads_name source) {
  XdataReader reader(source, xdata::kParameters);
  StoredObjectHead head;
  if (!reader.found() || !readObjectHead(reader, head)) return;
  readStoredValues(context, reader);
}

// The prefix of the opening's kind: windows, doors or other openings.
void setCodePrefix(ObjectContext& context) {
  const int type = context.objectType;
  // The object type must already be set from the parameters, which is why prepareInsertion calls
  // this after setObjectTypeFromParameters. Modify and replace runs leave the prefix as it is.
  if (context.mode != kInsertMode || !context.prefixComponents ||
      (type != kStraightWallOpening && type != kCurvedWall && type != kWallCorner)) {
    return;
  }
  const ParameterRecord* kind = findParameter(kOpeningKindParameter, context.parameters);
  if (kind == nullptr) return;
  // Index 0 stands for no match. The comparison ignores case, so "doors" takes setup text 282,
  // while an unlisted kind still writes the parameter, with an empty prefix.
  int index = 0;
  if (strcasecmp(kind->text.c_str(), "WINDOWS") == 0) index = 283;
  if (strcasecmp(kind->text.c_str(), "DOORS") == 0) index = 282;
  if (strcasecmp(kind->text.c_str(), "OPENINGS") == 0) index = 281;
  ParameterRecord fields;
  fields.number = kCodePrefixParameter;
  fields.kind = kUserAssigned;
  fields.important = 0;
  fields.typeLetter = 'S';
  fields.text = index != 0 ? setupText(index) : std::string();
  setParameter(fields, context.parameters);
}

// Null unless a progressive label is being inserted and its definition has the parameter. The
// pointer leads into context.parameters, so writing through it changes the object's own value.
// Proposing and storing both go through here and so act in the same cases.
ParameterRecord* progressiveParameter(ObjectContext& context) {
  if (context.objectType != kProgressiveLabel || context.mode != kInsertMode) return nullptr;
  return findParameter(kProgressiveParameter, context.parameters);
}

// Puts the number or letter kept in the setup into the label before the user is asked. Turning
// offerModifyReplace off, even when the parameter is missing, makes prepareInsertion ask for the
// parameters first.
void proposeProgressive(ObjectContext& context) {
  if (context.objectType == kProgressiveLabel && context.mode == kInsertMode) {
    context.offerModifyReplace = false;
  }
  ParameterRecord* label = progressiveParameter(context);
  if (label == nullptr) return;
  if (label->typeLetter == 'S') {
    char letter[8];
    // The letter is kept as its character code: 65 proposes "A", and 0 gives an empty text.
    const int code = static_cast<int>(setupNumber(setupvar::kProgressiveLetter));
    std::snprintf(letter, sizeof letter, "%c", code);
    label->text = letter;
  } else {
    label->value = setupNumber(setupvar::kProgressiveNumber);
  }
}

// The value the user confirmed, so that the numbering goes on from it.
void storeProgressive(ObjectContext& context) {
  const ParameterRecord* label = progressiveParameter(context);
  if (label == nullptr) return;
  if (label->typeLetter == 'S') {
    // Only the first character counts, so "AB" stores 65. The unsigned cast keeps codes above 127
    // from turning negative.
    const int code = label->text.empty() ? 0 : static_cast<unsigned char>(label->text[0]);
    setSetupInt(setupvar::kProgressiveLetter, code);
  } else {
    setSetupInt(setupvar::kProgressiveNumber, static_cast<int>(label->value));
  }
}

// Steps up to the placement; false when the insertion ends.
bool prepareInsertion(ObjectContext& context, const ads_name source, bool useDefaults) {
  // The definition comes first because the later steps work on the parameters it loads; the
  // source's values then go over the file's defaults.
  if (!loadDefinitionWithVar(context, context.definitionFile, useDefaults)) return false;
  if (source != nullptr && hasEntity(source)) takeSourceValues(context, source);
  setObjectTypeFromParameters(context);
  setCodePrefix(context);
  if (!readTypoWithMessage(context)) return false;
  // The last-insert name means the values stay as loaded. Another set name has to be applied, and
  // a result of 0 ends the insertion.
  if (strcasecmp(context.parameterSetName.c_str(), kLastInsertParameters) != 0 &&
      applyParameterSet(context, context.parameterSetName.c_str()) == 0) {
    return false;
  }
  if (context.objectType == kOpeningsTableHeader &&
      (context.mode == kInsertMode || context.mode == kModifyMode)) {
    prepareOpeningsTableHeader(context);
  }
  proposeProgressive(context);
  if (!context.offerModifyReplace) {
    // A negative answer leaves before storeProgressive, so a cancelled insertion does not change
    // the kept number or letter.
    const int asked = setupNumber(kAskInDialogIndex) != 0 ? askParameters(true, context)
                                                          : askParametersAtPrompts(context);
    if (asked < 0) return false;
  }
  storeProgressive(context);
  if (context.mode != kInsertMode) context.repeat = false;
  return true;
}

}  // namespace

// Shared with the modify routine, which calls it after reading the definition and before loading
// the object's values.
void prepareOpeningsTableHeader(ObjectContext& context) {
  setOpeningsTableParameters(context, setupText(kOpeningsTableIndex));
  context.auxText = kOpeningsTablePrompt;
  context.hasBasePoint = false;
}

int insertParametricObject(ObjectContext& context, const Point3* given, const ads_name source,
                           bool useDefaults) {
  PXR_LAYERC catalogue;
  catalogue.load(context.layerFile.c_str());
  if (!prepareInsertion(context, source, useDefaults)) return 0;
  // A negative result from the driver also becomes 0, so callers cannot tell a failed or cancelled
  // placement from a finished one.
  return placeParametricObject(context, catalogue, given) == kPickedReplace ? kPickedReplace : 0;
}

}  // namespace trlv
