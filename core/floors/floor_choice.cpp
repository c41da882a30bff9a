// Choosing the floor to transfer.
#include "core/floors/floor_choice.h"

#include <charconv>

#include "core/floors/floor_choice_dialog.h"
#include "core/floors/layer_walk.h"
#include "core/geometry/string_list.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "platformapi.h"

namespace trlv {
namespace {

// The value of the text as "%lf" reads it (0 when none).
double leadingValue(const std::string& text) {
  double value = 0.0;
  // A text that does not start with a number reads 0, as "%lf" leaves its variable.
  (void)std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Shows the dialog with the module's resources selected; the chosen text or nothing.
bool askFloorText(std::vector<std::string> texts, std::string& chosen) {
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(acrxGetModuleInstance());
  CDlgTraslap1 dialog;
  dialog.texts = std::move(texts);
  bool accepted = dialog.DoModal() == IDOK;
  AfxSetResourceHandle(previous);
  if (accepted) chosen = dialog.chosen;
  return accepted && !chosen.empty();
}

}  // namespace

bool chooseFloorWithObjects(double& elevation, std::string& floorText) {
  StringList suffixes;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    double floor = 0.0;
    std::string suffix;
    if (layerFloorElevation(layer.name(), floor, &suffix))
      suffixes.reset(addStringSorted(suffix.c_str(), suffixes.release(), 0));
  });
  std::vector<std::string> texts;
  for (const StringNode* node = suffixes.get(); node != nullptr; node = node->next)
    texts.push_back(node->text.get());
  if (texts.empty()) {
    acutPrintf("\nThere are no objects on floor layers");
    return false;
  }
  if (texts.size() == 1) {
    acutPrintf("\nOnly the floor on elevation %s has objects", texts[0].c_str());
    floorText = texts[0];
  } else if (!askFloorText(std::move(texts), floorText)) {
    return false;
  }
  elevation = leadingValue(floorText);
  return true;
}

}  // namespace trlv
