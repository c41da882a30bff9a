// Reading and writing the girder settings.
#include "coverings/girders/girder_settings.h"

#include "core/records/setup_record.h"

namespace trlv {

// Moves the girder settings between a GirderSettings value and the numbered setup variables, one
// call per field. Reading starts from a struct holding its default member values; writing stores
// the same variables from the same fields, so a field added to one function needs its counterpart
// in the other.
GirderSettings readGirderSettings() {
  GirderSettings s;
  int rotate = 0;
  getSetupReal(kGirderWidthVar, s.width);
  getSetupReal(kGirderHeightVar, s.height);
  getSetupReal(kGirderDistanceVar, s.distance);
  getSetupText(kGirderLayerVar, s.layer);
  getSetupInt(kGirderCountVar, s.count);
  getSetupReal(kGirderStartVar, s.start);
  getSetupReal(kGirderEndVar, s.end);
  getSetupInt(kGirderRotateVar, rotate);
  getSetupReal(kGirderRecessVar, s.recess);
  // The variable is an integer: any non-zero value reads as true, while writing stores 1 or 0.
  s.rotate = rotate != 0;
  return s;
}

void writeGirderSettings(const GirderSettings& s) {
  setSetupReal(kGirderWidthVar, s.width);
  setSetupReal(kGirderHeightVar, s.height);
  setSetupReal(kGirderDistanceVar, s.distance);
  setSetupText(kGirderLayerVar, s.layer);
  setSetupInt(kGirderCountVar, s.count);
  setSetupReal(kGirderStartVar, s.start);
  setSetupReal(kGirderEndVar, s.end);
  setSetupInt(kGirderRotateVar, s.rotate ? 1 : 0);
  setSetupReal(kGirderRecessVar, s.recess);
}

}  // namespace trlv
