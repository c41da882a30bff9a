// 2DSTAIR and REINDEXLABEL: a stored value of existing objects changed and each object
// rebuilt in place from its definition.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/xdata_names.h"
#include "core/number_text.h"
#include "edapi.h"
#include "objects/object_catalogue.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "objects/parameters/stored_parameters.h"
#include "objects/placement/entity_pick.h"
#include "objects/regeneration/regenerate_object.h"

namespace trlv {
namespace {

constexpr int kLabelIndex = 11034;
constexpr std::size_t kAnswerChars = 260;

// The representation chosen: 0 section, 1 simple, 2 overlapped; -1 when cancelled.
int askStairRepresentation() {
  acedInitGet(0, "Overlapped SEction SImple");
  char answer[kAnswerChars] = "";
  const int status =
      acedGetKword("\nStair 2D representation[Overlapped/SEction/SImple]<SImple>:", answer,
                   sizeof answer);
  if (status == RTNONE) return 1;
  if (status != RTNORM) return -1;
  const std::string word = answer;
  if (word == "SEction") return 0;
  if (word == "Overlapped") return 2;
  return 1;
}

bool isStair(const StoredParameterItems& items) {
  if (items.type == nullptr) return false;
  const int type = items.type->resval.rint;
  return type == kStairCutByRatio || type == kStairCutByRiser;
}

// The label counter: a number, or a character code when letters.
struct LabelCounter {
  bool letters = false;
  int value = 0;

  std::string prompt() const {
    char text[kAnswerChars];
    if (letters) {
      std::snprintf(text, sizeof text,
                    "\nSelect a label that you want assign the letter %c, Enter to exit:", value);
    } else {
      std::snprintf(text, sizeof text,
                    "\nSelect a label that you want assign the number %d, Enter to exit:", value);
    }
    return text;
  }
  std::string text() const { return letters ? std::string(1, char(value)) : std::to_string(value); }
};

// An empty answer has no first character to count from: it is asked again.
bool askFirstLabel(LabelCounter& counter) {
  char answer[kAnswerChars] = "";
  while (answer[0] == '\0') {
    acedInitGet(1, nullptr);
    if (acedGetString(0,
                      "Number or letter with which to start insertion of the progressive labels:",
                      answer, sizeof answer) != RTNORM) {
      return false;
    }
  }
  std::string_view digits = answer;
  const std::optional<int> number = scanInt(digits);
  counter.letters = !number;
  counter.value = number.value_or(counter.value);
  if (counter.letters) counter.value = static_cast<unsigned char>(answer[0]);
  return true;
}

// The label index of the picked object set from the counter and written back; false (with
// the message) when the object has none.
bool storeLabelIndex(resbuf* data, const LabelCounter& counter) {
  const StoredParameterItems items = findStoredParameters(data, xdata::kParameters);
  resbuf* value = findStoredPair(items.pairs, kLabelIndex);
  if (value == nullptr) {
    acutPrintf("\nThe selected object is not a label");
    return false;
  }
  if (value->restype == 1000) {
    std::free(value->resval.rstring);
    value->resval.rstring = acutNewString(counter.text().c_str());
  } else {
    value->resval.rreal = counter.value;
  }
  // A label the host refuses to change keeps its index; it is rebuilt as it was.
  (void)acdbEntMod(data);
  return true;
}

}  // namespace

void cmd_2DSTAIR() {
  const int representation = askStairRepresentation();
  if (representation < 0) return;
  EntityList stairs;
  if (!selectWithPrompts("Select the stairs to which change the 2D representation:",
                         "Remove stairs from selection set:", stairs)) {
    return;
  }
  const PXR_LAYERC catalogue = loadObjectCatalogue();
  const double dimensions[2] = {static_cast<double>(representation), 0.0};
  forEachUntilBreak(stairs, [&](const ads_name entity) {
    ResbufPtr data = readAllData(entity);
    const StoredParameterItems items = findStoredParameters(data.get(), xdata::kParameters);
    if (items.file == nullptr || !isStair(items)) return;
    regenerateParametricObject(entity, catalogue, dimensions, DimensionsMode::X, nullptr, nullptr);
  });
}

void cmd_REINDEXLABEL() {
  LabelCounter counter;
  if (!askFirstLabel(counter)) return;
  const PXR_LAYERC catalogue = loadObjectCatalogue();
  for (;;) {
    ads_name label;
    if (!pickEntity(counter.prompt().c_str(), label)) return;
    ResbufPtr data = readAllData(label);
    if (!data) return;
    if (!storeLabelIndex(data.get(), counter)) continue;
    ++counter.value;
    regenerateParametricObject(label, catalogue, nullptr, DimensionsMode::X, nullptr, nullptr);
  }
}

}  // namespace trlv
