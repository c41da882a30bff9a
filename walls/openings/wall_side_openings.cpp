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
#include "objects/definitions/definition_sections.h"
#include "objects/object_context.h"
#include "objects/object_values.h"
#include "objects/parameters/param_set_choice.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_updates.h"
#include "objects/placement/placement_driver.h"
#include "walls/editing/wall_side_edit.h"
#include "walls/entity_names.h"
#include "walls/openings/wall_cuts.h"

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

constexpr const char* kNotAllOpenings = "\nNot all openings can be modified";

}  // namespace

bool liftOpenings(const SideStretch& s, std::vector<LiftedOpening>& lifted) {
  for (const OpeningRef* ref = s.face->openings; ref != nullptr; ref = ref->next) {
    if (openingState(*ref->tag, s.a, s.b) != 2) continue;
    LiftedOpening o;
    setEntityName(o.object, ref->tag->entity);
    o.context = openingContext(o.object);
    if (!o.context) {
      acutPrintf(kNotAllOpenings);
      return false;
    }
    lifted.push_back(std::move(o));
  }
  for (std::size_t i = 0; i < lifted.size(); ++i) {
    LiftedOpening& o = lifted[i];
    rejoinStraightWallAtOpening(o.object, o.sideB, o.sideA);
    acdbEntDel(o.object);  // back from the erasure of the rejoin: it is placed again later
    if (isNullEntityName(o.sideB) || isNullEntityName(o.sideA)) {
      acutPrintf(kNotAllOpenings);
      for (std::size_t k = 0; k <= i; ++k) cutStraightWallAtOpening(lifted[k].object, lifted[k].sideB, lifted[k].sideA);
      return false;
    }
  }
  return true;
}

void replaceOpenings(const SideStretch& s, std::vector<LiftedOpening>& lifted) {
  PXR_LAYERC catalogue;
  catalogue.load("LAYERC.DEF");
  for (LiftedOpening& o : lifted) {
    ObjectContext& context = *o.context;
    Point3 host = context.hostPoints[8];
    if (isPointOnSegment(host, s.a, s.b)) perpendicularFoot(host, s.c, s.d, host);
    acdbEntDel(o.object);
    if (placeParametricObject(context, catalogue, &host) < 0) restoreReplacedObject(context, o.object, wallsCutAutomatically());
    o.context = freeObjectContext(std::move(o.context));
  }
}

}  // namespace trlv
