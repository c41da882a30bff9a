// A block the object engine generated (without inserting it) put into the drawing as a
// reference with its attributes, as the schedules and the dimension symbols do.
#pragma once

#include <array>
#include <string>

#include "adsapi.h"
#include "objects/object_context.h"

namespace trlv {

// [working drawing] An INSERT of the context's block on the layer at the context's insertion
// point, turned by rotation, with the context's scales and the xdata (taken over; null for
// none), then one ATTRIB per non-constant attribute definition (its point turned about the
// insertion point, its rotation plus the reference's) and a SEQEND. False when the host
// refused the INSERT; an attribute it refuses is left out.
bool writeGeneratedInsert(const ObjectContext& generated, const std::string& layer, double rotation, resbuf* xdata);

// Where and how a room label or table object goes: a label keeps the scales of the label it
// replaces, times the context's.
struct InsertPlacement {
  std::string layer;
  double rotation = 0.0;  // radians
  std::array<double, 3> scale{1.0, 1.0, 1.0};
};

// [working drawing] As writeGeneratedInsert, with the placement's scales in place of the
// context's.
bool insertGeneratedBlock(const ObjectContext& generated, const InsertPlacement& placement,
                          ResbufPtr xdata);

}  // namespace trlv
