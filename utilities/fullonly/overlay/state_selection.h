// One state of the renovation overlay as the user selects it: its wall lines, its openings
// in straight walls and its reference point.
#pragma once

#include "core/geometry/point3.h"
#include "utilities/fullonly/overlay/state_openings.h"
#include "utilities/fullonly/overlay/state_segments.h"

namespace trlv {

// A state's lists, freed with it.
struct OverlayState {
  OverlayState() = default;
  ~OverlayState();
  OverlayState(const OverlayState&) = delete;
  OverlayState& operator=(const OverlayState&) = delete;

  StateSegment* segments = nullptr;
  StateOpening* tags = nullptr;
  Point3 reference;
};

enum class StateSelection {
  Lines,         // wall lines (and openings) with the reference point
  OpeningsOnly,  // openings but no wall line, with the reference point
  Nothing,       // nothing usable, or the selection was cancelled
  Cancelled,     // the reference point was not given
};

// The prompts of one state.
struct StatePrompts {
  const char* select;
  const char* reference;
};

// [in a command] Lets the user select the state: the wall LINEs (of any floor) become its
// segments, the openings of straight walls its tags. Without a wall line it prints "\nYou
// don't have valid lines in the selection set"; the reference point is then asked only when
// askForOpenings is set and openings were selected. A state whose reference point is not
// given keeps no segment.
StateSelection selectStateLines(const StatePrompts& prompts, bool askForOpenings, OverlayState& state);

// Moves the state's segment ends, jamb points and jamb outline points in plan by insertion -
// its reference point; z stays, and so do the openings' insertion points.
void moveStateOnto(OverlayState& state, const Point3& insertion);

}  // namespace trlv
