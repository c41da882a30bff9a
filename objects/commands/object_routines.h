// The three routines that prepare a context and hand it to the placement driver: inserting
// new objects of a definition, modifying objects in the drawing, and replacing objects by
// objects of another definition.
#pragma once

#include "adsapi.h"
#include "core/geometry/point3.h"
#include "objects/object_context.h"

namespace trlv {

// [in a command] Inserts objects of the context's definition. given goes to the driver (an
// opening of type 11 on a wall line at that point); source, when not null, is an object whose
// stored values are taken over; useDefaults makes the VAR section take the file's defaults.
// 1000 when the user chose Replace; 0 in every other case.
int insertParametricObject(ObjectContext& context, const Point3* given, const ads_name source,
                           bool useDefaults);

// [working drawing] The openings-table header's values from the drawing's table definition and
// the prompt of its rotation jig.
void prepareOpeningsTableHeader(ObjectContext& context);

// [in a command] Changes the parameters of the object (mode 1), and with Select or All those
// the user changed on every chosen object of the same definition and type, each re-placed on
// its host. An object whose re-placement fails is restored with its cut in the host.
void modifyParametricObjects(ObjectContext& context, const ads_name object);

// [in a command] Replaces the objects the user selects by objects of the context's
// definition (mode 2), with the values the substitution dialog maps. An object whose
// re-placement fails is restored with its cut in the host.
void replaceParametricObjects(ObjectContext& context);

}  // namespace trlv
