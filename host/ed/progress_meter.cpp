// The status bar's progress meter. The headless host has no status bar: the label is
// written once when the meter starts, so that a long computation leaves one line in the
// transcript and not one per position.
#include <string>

#include "ed/command_line.h"
#include "ed/progress_meter.h"
#include "edapi.h"

namespace {

struct ProgressMeter {
  bool running = false;
  int low = 0;
  int high = 0;
  int position = 0;
};

ProgressMeter& meter() {
  static ProgressMeter state;  // [main thread]
  return state;
}

}  // namespace

int acedSetStatusBarProgressMeter(const char* label, int minPos, int maxPos) {
  if (maxPos < minPos) return RTERROR;
  meter() = {true, minPos, maxPos, minPos};
  trlvhost::commandLineWrite(std::string("\n") + (label ? label : ""));
  trlvhost::endCommandLine();
  return RTNORM;
}

int acedSetStatusBarProgressMeterPos(int pos) {
  ProgressMeter& m = meter();
  if (!m.running) return RTERROR;
  if (pos < 0) pos = m.position - pos;  // a step forward by |pos|
  m.position = pos < m.low ? m.low : (pos > m.high ? m.high : pos);
  return RTNORM;
}

void acedRestoreStatusBar() { meter().running = false; }

int trlvhost::progressMeterPosition() { return meter().running ? meter().position : -1; }
