// The growth of a benchmark's time per tenfold size: each run records its mean seconds under
// its series and size, and reads the ratio to the run at a tenth of the size.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

namespace trlv {

// Sets the "growth" counter (seconds over those at a tenth of the size, when that ran) and
// the "seconds" counter.
inline void recordGrowth(benchmark::State& state, const std::string& series, int size,
                         double seconds) {
  static std::map<std::pair<std::string, int>, double> secondsBySize;
  secondsBySize[{series, size}] = seconds;
  const auto smaller = secondsBySize.find({series, size / 10});
  if (smaller != secondsBySize.end() && smaller->second > 0.0)
    state.counters["growth"] = seconds / smaller->second;
  state.counters["seconds"] = seconds;
}

}  // namespace trlv
