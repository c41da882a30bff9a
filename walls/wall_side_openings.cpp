// The openings that move with a wall side stretch: lifted out of the wall lines before the
// lines are rewritten, and placed again on the new side by the object engine.
#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/segments.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/layer_catalogue.h"
#include "edapi.h"
#include "objects/definition_sections.h"
#include "objects/host_updates.h"
#include "objects/object_context.h"
#include "objects/object_values.h"
#include "objects/placement_driver.h"
#include "objects/system_parameters.h"
#include "walls/entity_names.h"
#include "walls/param_set_choice.h"
#include "walls/wall_cuts.h"
#include "walls/wall_side_edit.h"

namespace trlv {
namespace {

// The definition file an object names in its parameters, when its type is a straight-wall
// opening.
bool straightOpeningDefinition(const ads_name object, std::string& file) {
  ResbufPtr data = getAppXData(object, xdata::kParameters);
  const resbuf* app = data ? findXDataApp(data.get(), xdata::kParameters) : nullptr;
  bool named = false;
  for (const resbuf* g = app == nullptr ? nullptr : app->rbnext; g != nullptr && g->restype != 1001; g = g->rbnext) {
    if (g->restype == 1000 && !named) {
      file = g->resval.rstring;
      named = true;
    } else if (g->restype == 1070) {
      return named && g->resval.rint == kOpeningStraight;
    }
  }
  return false;
}

// The context of the opening read for the wall-editing mode; null when the engine cannot read
// it (its own messages printed).
ObjectContextPtr openingContext(const ads_name object) {
  std::string file;
  if (!straightOpeningDefinition(object, file)) return nullptr;
  ObjectContextPtr context = createObjectContext(file);
  context->mode = kWallEditMode;
  loadSystemParameters(*context);
  ParamSetChoice choice;
  initParamSetChoice(choice);
  choice.objectType = kOpeningStraight;
  bool read = loadDefinitionWithVar(*context, file, true);
  if (read) setObjectTypeFromParameters(*context);
  read = read && readTypoWithMessage(*context) && loadValuesFromObject(*context, object, choice, false) >= 0;
  freeParamSetChoice(choice);
  if (!read) return freeObjectContext(std::move(context));
  return context;
}

void cutAgain(std::vector<LiftedOpening>& lifted) {
  for (LiftedOpening& o : lifted) cutStraightWallAtOpening(o.object, o.sideB, o.sideA);
}

}  // namespace

bool liftOpenings(const SideStretch& s, std::vector<LiftedOpening>& lifted) {
  for (const OpeningRef* ref = s.face->openings; ref != nullptr; ref = ref->next) {
    if (openingState(*ref->tag, s.a, s.b) != 2) continue;
    LiftedOpening o;
    setEntityName(o.object, ref->tag->entity);
    rejoinStraightWallAtOpening(o.object, o.sideB, o.sideA);
    acdbEntDel(o.object);  // back from the erasure of the rejoin: it is placed again later
    lifted.push_back(o);
    if (isNullEntityName(o.sideB) || isNullEntityName(o.sideA)) {
      acutPrintf("\nNot all openings can be modified");
      cutAgain(lifted);
      return false;
    }
  }
  return true;
}

void replaceOpenings(const SideStretch& s, const std::vector<LiftedOpening>& lifted) {
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  for (const LiftedOpening& o : lifted) {
    ObjectContextPtr context = openingContext(o.object);
    if (!context) continue;
    Point3 host = context->hostPoints[8];
    if (isPointOnSegment(host, s.a, s.b)) perpendicularFoot(host, s.c, s.d, host);
    acdbEntDel(o.object);
    if (placeParametricObject(*context, catalogue, &host) < 0) restoreReplacedObject(*context, o.object, wallsCutAutomatically());
    freeObjectContext(std::move(context));
  }
}

}  // namespace trlv
