// The regeneration steps of a plot scale change: one row per step in the order they run, each
// with the dialog bit that asks for it.
#pragma once

#include <span>

namespace trlv {

inline constexpr int kObjectsStepBit = 512;

struct RegenerationStep {
  int bit;
  const char* name;
  void (*run)();
  bool skippedWithObjects;  // the objects step rebuilds these objects already
};

// The program's steps, in the order a scale change runs them.
std::span<const RegenerationStep> regenerationSteps();

// [in a command] Every step of the table whose bit the mask holds, in table order; those
// marked skippedWithObjects only while the objects bit is clear.
void runRegenerationSteps(int mask, std::span<const RegenerationStep> steps);

}  // namespace trlv
