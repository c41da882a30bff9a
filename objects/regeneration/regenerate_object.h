// Rebuilding the block of an object already in the drawing from its definition file and the
// values stored on it, without asking anything and without moving it.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "core/layers/layer_catalogue.h"
#include "objects/object_context.h"

namespace trlv {

// Which stored dimensions new ones replace.
enum class DimensionsMode { X = 0, Y = 1, Both = 2 };

// The section display values (parameters 10001 to 10005) an object is rebuilt with.
struct SectionStateValues {
  double values[5] = {};
};

// [in a command] Rebuilds the object's block with the layers of the catalogue. newDimensions
// (x, y), or null, replaces the stored dimensions as mode says; a categoryFilter other than
// null or "*" rebuilds only an opening of that category (case ignored); states, or null,
// replaces the stored section display values. The reference keeps its place, layer and data
// and refers to the new block; the replaced values are stored only when the block was made.
// On any failure the object stays as it was.
void regenerateParametricObject(const ads_name object, const PXR_LAYERC& catalogue,
                                const double* newDimensions, DimensionsMode mode,
                                const char* categoryFilter, const SectionStateValues* states);

// [working drawing] An opening's stored dimensions (x the width, y the height) as the
// parameters of a window (27, 25) or of a door (11027, 11025, when it has 11008), and its
// number read from the object as 11100 (a window) or 11101.
void readOpeningValues(ObjectContext& context, const ads_name object, const Point3& dimensions);

}  // namespace trlv
