// Copying an opening for the overlay and rebuilding the copy in plan on an overlay layer.
#include "utilities/fullonly/overlay/state_opening_copy.h"

#include <numbers>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/draw/draw_block.h"
#include "objects/expressions/expressions.h"
#include "objects/object_context.h"
#include "objects/object_selection.h"
#include "objects/object_values.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/system_parameters.h"
#include "objects/records/xdata_reader.h"
#include "objects/regeneration/regenerate_object.h"

namespace trlv {
namespace {

// The section states an overlay copy shows unless the opening keeps its own.
constexpr int kFirstSectionState = 10001;
constexpr double kSectionStates[] = {1.0, 0.0, 1.0, 1.0, 1.0};
// Flag values of the stored flags point: above this a 3D-only object (4 added), and above
// the other the opening's own switch 5001.
constexpr double kOnly3DFlag = 3.5;
constexpr double kOnly3DOffset = 4.0;
constexpr double kSwitchFlag = 1.5;

// [in a command] The copy of the entity moved by the displacement; false when the host made
// none.
bool copyByDisplacement(const ads_name entity, const Point3& from, const Point3& to, ads_name copy) {
  ScopedIntSysVar echo("CMDECHO", 0);
  ScopedIntSysVar snaps("OSMODE", 0);
  ads_name before = {0, 0};
  (void)acdbEntLast(before);  // an empty drawing has no last entity
  const ads_point a = {from.x, from.y, from.z};
  const ads_point b = {to.x, to.y, to.z};
  // COPY copies at each second point until Enter.
  if (acedCommand(RTSTR, "_COPY", RTENAME, entity, RTSTR, "", RT3DPOINT, a, RT3DPOINT, b, RTSTR, "", 0) != RTNORM)
    return false;
  return acdbEntLast(copy) == RTNORM && !(copy[0] == before[0] && copy[1] == before[1]);
}

bool strictlyBetween(double value, double low, double high) { return value > low && value < high; }

// The placement values of the copy: flags, the turned switch, the rotation.
void setPlacementValues(ObjectContext& context, const Point3& flags) {
  constexpr double pi = std::numbers::pi;
  setSystemValue(11010, flags.z, context.parameters);
  setSystemValue(11011, flags.y, context.parameters);
  const double f = flags.x > kOnly3DFlag ? flags.x - kOnly3DOffset : flags.x;
  if (f > kSwitchFlag) setSystemValue(5001, 1.0, context.parameters);
  const bool turned = strictlyBetween(context.rotation, 0.24 * pi, 1.24 * pi);
  setSystemValue(16, turned != context.mirrored ? 1.0 : 0.0, context.parameters);
  setSystemValue(30, context.rotation, context.parameters);
}

// A context of the copy's definition filled from its data, drawing its 2D layers on the
// layer; null when the copy is no object to rebuild.
ObjectContextPtr overlayContext(const ads_name copy, const resbuf* data, const std::string& layer,
                                const OpeningCopyStyle& style) {
  XdataReader stored(data, xdata::kParameters);
  StoredObjectHead head;
  if (!stored.found() || !readObjectHead(stored, head) || isTemporaryDefinition(head.file)) return nullptr;
  ObjectContextPtr context = createObjectContext(head.file);
  context->mode = kRegenerateMode;
  context->offerModifyReplace = false;
  context->repeat = false;
  loadSystemParameters(*context);
  if (loadObjectDefinitionFile(*context, head.file) != 1 || parseVarSection(false, *context) != 0) {
    return freeObjectContext(std::move(context));
  }
  XdataReader typeValues(data, xdata::kTypeValues);
  readTypeValuePairs(*context, typeValues, false);
  if (!style.keepOpeningSettings) {
    for (int i = 0; i < 5; ++i) setSystemValue(kFirstSectionState + i, kSectionStates[i], context->parameters);
  }
  context->parameterSetName = head.setName;
  // Drawn as a block alone: the copy cuts no wall.
  context->objectType = context->hostKind = kLabel;
  readStoredValues(*context, stored);
  readPlacement(*context, data);
  setPlacementValues(*context, head.flags);
  readOpeningValues(*context, copy, head.dimensions);
  context->overlayMode = true;
  context->auxText = layer;
  setSystemText(11030, layer, context->parameters);
  return context;
}

}  // namespace

void copyStateOpening(const StateOpening& tag, const Point3& insertion, const Point3& reference,
                      const std::string& layer, const OpeningCopyStyle& style) {
  const Point3 to{tag.insertion.x + insertion.x - reference.x, tag.insertion.y + insertion.y - reference.y,
                  tag.insertion.z};
  ads_name copy;
  if (!copyByDisplacement(tag.entity, tag.insertion, to, copy)) return;
  ResbufPtr apps(acutBuildList(RTSTR, "*", 0));
  ResbufPtr data(acdbEntGetX(copy, apps.get()));
  if (!data) return;
  ObjectContextPtr context = overlayContext(copy, data.get(), layer, style);
  if (!context) return;
  if (evaluateComputedParameters(context->parameters, style.unitFactor, nullptr) == 1 &&
      findSection("DRAW", *context->lines, true) == 1 && generateDrawBlock(*context, *style.catalogue) > 0) {
    // A copy the host refuses to point at the new block keeps the one it was copied with.
    replaceGroup(data.get(), 2, context->blockName.c_str());
    (void)acdbEntMod(data.get());
  }
  freeObjectContext(std::move(context));
}

}  // namespace trlv
