// The order of the scale regeneration steps: the program's table run with a spy in place of
// each step, for masks that tick one, several or every step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "options/scale/regeneration_steps.h"

namespace trlv {
namespace {

std::vector<std::string> g_ran;

// One spy per row of the program's table, recording the row's name.
template <std::size_t Row>
void spy() {
  g_ran.push_back(regenerationSteps()[Row].name);
}

template <std::size_t... Rows>
std::vector<RegenerationStep> withSpies(std::index_sequence<Rows...>) {
  std::vector<RegenerationStep> steps(regenerationSteps().begin(), regenerationSteps().end());
  ((steps[Rows].run = &spy<Rows>), ...);
  return steps;
}

std::vector<RegenerationStep> spiedSteps() {
  constexpr std::size_t kRows = 12;
  EXPECT_EQ(regenerationSteps().size(), kRows) << "a new step needs its spy";
  return withSpies(std::make_index_sequence<kRows>());
}

std::vector<std::string> ranFor(int mask) {
  g_ran.clear();
  runRegenerationSteps(mask, spiedSteps());
  return g_ran;
}

using Names = std::vector<std::string>;

TEST(RegenerationSteps, RunInTheirFixedOrder) {
  struct Case {
    const char* name;
    int mask;
    Names ran;
  } cases[] = {
      {"nothing", 0, {}},
      {"text heights", 1, {"cut profiles", "inner dimensions"}},
      {"every step but objects", 0x7FF & ~512,
       {"cut profiles", "inner dimensions", "door profiles", "window profiles",
        "room and openings tables", "symbols", "wall hatches", "slab hatches", "roof hatches",
        "dimensions", "wall build-ups"}},
      // The objects step rebuilds the tagged openings too: they are not rebuilt twice.
      {"every step", 0x7FF,
       {"room and openings tables", "symbols", "wall hatches", "slab hatches", "roof hatches",
        "dimensions", "wall build-ups", "objects"}},
      {"objects with doors and windows", 512 | 2 | 4, {"objects"}},
      {"dimensions run before walls", 256 | 1024, {"dimensions", "wall build-ups"}},
      {"roofs after walls' hatches", 128 | 32, {"wall hatches", "roof hatches"}},
      {"bits of no step", 2048 | 4096, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ranFor(c.mask), c.ran);
  }
}

TEST(RegenerationSteps, EachStepBitIsADialogBit) {
  int bits = 0;
  for (const RegenerationStep& step : regenerationSteps()) bits |= step.bit;
  EXPECT_EQ(bits, 0x7FF);
}

}  // namespace
}  // namespace trlv
