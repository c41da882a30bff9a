// The block reference of a parametric object: the INSERT with the extended data that makes it
// one, its attributes and the closing SEQEND.
//
// The extended data is the object's persistent record; its groups and their order are what
// every reader of an object relies on (regeneration, modify and replace, the repair reactors,
// the schedules). Each group builder takes the context and the groups that follow it and
// answers the list with its own group in front, or the list unchanged when the object has no
// such group; the caller owns the answer.
#pragma once

#include "adsapi.h"
#include "objects/object_context.h"

namespace trlv {

// [working drawing] Makes the INSERT of context.blockName with the extended data, the ATTRIB
// of every attribute that is not constant and, with any attribute, the SEQEND. The z of the
// insertion point becomes the elevation first. 1; -1 with a message when the host refuses the
// INSERT, and then nothing else is made.
int writeObjectInsert(ObjectContext& context);

// [working drawing] The groups from "TRLV5$_$PARASPEC-" to "TRLV6$_$ABGENERICI_OBJ-".
resbuf* buildObjectXdata(const ObjectContext& context);

// [working drawing] "TRLV5$_$POLIGFALDA-" and "TRLV5$_$PARAMETRI-" (whatever the type: the
// caller leaves the second out for a block-only object).
resbuf* buildHolePolygonXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildParametersXdata(const ObjectContext& context, resbuf* rest);

resbuf* buildTypeValuesXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildLayerRenameXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildStructurePlanesXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildHatchIslandXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildComponentXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildPillarXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildDeductionPolygonXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildOpeningTagXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildHandrailXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildHandrailScaleXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildSeparatorXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildOpeningsTableXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildOpeningScheduleXdata(const ObjectContext& context, resbuf* rest);
resbuf* buildGenericScheduleXdata(const ObjectContext& context, resbuf* rest);

}  // namespace trlv
