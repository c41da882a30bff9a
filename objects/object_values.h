// Reading an object's values back from its block reference and extended data (as the
// insertion wrote them), the values a replacing object inherits, and the numbering of the
// numbered objects after an insertion.
#pragma once

#include "adsapi.h"
#include "objects/object_context.h"
#include "objects/parameters/param_set_choice.h"
#include "objects/records/xdata_reader.h"

namespace trlv {

// [working drawing] Fills the context from the object: file and set, type, fixed point and
// placement word, the stored values, the placement, the layer renames, the flags and the
// type-dependent values. The choice's type is compared with the stored one (0 takes it; the
// two stair types match each other) and its value gets an opening's side. -1 when the object
// has no parameters, when sameFile is set and the file differs (without regard to case), or
// when the type does not match; 1 otherwise.
int loadValuesFromObject(ObjectContext& context, const ads_name object, ParamSetChoice& choice,
                         bool sameFile);

// The stored (number, value) pairs after the head into the parameters the context has (a
// real with an empty text, a text with the value 0).
void readStoredValues(ObjectContext& context, XdataReader& reader);

// Rotation, elevation, insertion point, normal, scale and mirroring from the block
// reference's own groups (the fixed point not applied).
void readPlacement(ObjectContext& context, const resbuf* data);

// The stair switch stored as the dimensions' x: parameter 11001 + x becomes 1 for x of 0, 1 or
// 2; any other stored value turns none on.
void setStairSwitch(ObjectContext& context, double stored);

// The rotation in the slab's plane stored as the dimensions' x of an object on a slab: added
// to the context's rotation and kept as parameter 30.
void setSlabRotation(ObjectContext& context, double stored);

// The type-dependent values of the reader's group as constants; with keepLightingComputed,
// 11015 and 11016 stay computed with the expression they have.
void readTypeValuePairs(ObjectContext& context, XdataReader& reader, bool keepLightingComputed);

// [working drawing] The object's type-dependent values, 11015 and 11016 kept computed. -1
// without the data.
int readParaspecValues(ObjectContext& context, const ads_name object);

// [working drawing] One handrail record from the object's handrail values, placed at the
// context's insertion point and rotation. 0 without the data.
int readHandrailXdata(ObjectContext& context, const ads_name object);

// [working drawing] What the new definition's context takes from the replaced object's: the
// placement, the handrail records (taken from the old context) and the values both can share.
void inheritReplacedValues(ObjectContext& fresh, ObjectContext& old, const ads_name object);

// [working drawing] The next number of a progressive label (letter or number) or of an
// opening (window or door), stored in its drawing variable and in the parameter.
void advanceObjectNumbering(ObjectContext& context, bool progressiveLabel);

}  // namespace trlv
