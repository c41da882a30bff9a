// A block the object engine generated (without inserting it) put into the drawing as a
// reference with its attributes, as the schedules and the dimension symbols do.
#pragma once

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

}  // namespace trlv
