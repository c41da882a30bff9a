// Regeneration in place: the stored values into a fresh context, the block generated again,
// and the reference pointed at it.
#include "objects/regeneration/regenerate_object.h"

#include <strings.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "objects/definitions/definition_files.h"
#include "objects/draw/draw_block.h"
#include "objects/expressions/expressions.h"
#include "objects/object_context.h"
#include "objects/object_values.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/parameter_values.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/placement_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/records/opening_codes.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

// Rebuilds the block of an object in place from the values stored on it. The entity's data is
// copied into one list, the requested changes are made in that list, and a fresh context is filled
// from the definition file and then from the list. The block is generated from that context, and
// the same list, now naming the new block, is written back with acdbEntMod. The steps before that
// write leave the reference itself unmodified, so they can simply return on failure.
constexpr const char* kTemporaryDefinition = "$$TEMP$$__$$";
constexpr int kFirstStateParameter = 10001;

// With a real filter an object without a known category never passes. The names compared are the
// English ones, as readOpeningCode translates them.
bool passesCategoryFilter(const char* filter, const std::string& category) {
  if (filter == nullptr || std::string(filter) == "*") return true;
  return !category.empty() && strcasecmp(filter, category.c_str()) == 0;
}

// The item after the group of the application whose code is code, the index-th of that code
// (from 0); null when the group has fewer.
resbuf* itemOfApplication(resbuf* data, const char* application, int code, int index) {
  resbuf* head = findXDataApp(data, application);
  for (resbuf* rb = head != nullptr ? head->rbnext : nullptr; rb != nullptr && rb->restype != 1001;
       rb = rb->rbnext) {
    // The index counts down only on items of the wanted code, so index 1 answers the second of
    // them.
    if (rb->restype == code && index-- == 0) return rb;
  }
  return nullptr;
}

// The stored dimensions (the second point of the parameters group) as mode says.
void replaceDimensions(resbuf* data, const double* newDimensions, DimensionsMode mode) {
  if (newDimensions == nullptr) return;
  // Index 1, because the first 1010 point of the group is the fixed point and the second holds the
  // dimensions, in the order readObjectHead reads them.
  resbuf* dimensions = itemOfApplication(data, xdata::kParameters, 1010, 1);
  if (dimensions == nullptr) return;
  // Each axis is written unless the mode names the other one alone, so Both replaces x and y; z
  // keeps its stored value.
  if (mode != DimensionsMode::Y) dimensions->resval.rpoint[0] = newDimensions[0];
  if (mode != DimensionsMode::X) dimensions->resval.rpoint[1] = newDimensions[1];
}

// The reals stored after the numbers 10001 to 10005 of the type values group.
void replaceStateValues(resbuf* data, const SectionStateValues* states) {
  if (states == nullptr) return;
  resbuf* head = findXDataApp(data, xdata::kTypeValues);
  for (resbuf* rb = head != nullptr ? head->rbnext : nullptr; rb != nullptr && rb->restype != 1001;
       rb = rb->rbnext) {
    // The number gives the slot: 10003 becomes 2. Items that are not integers get -1 and are
    // passed over.
    const int slot = rb->restype == 1070 ? rb->resval.rint - kFirstStateParameter : -1;
    // Only a number directly followed by a real is a pair to replace, so a text value is left
    // alone.
    if (slot < 0 || slot >= 5 || rb->rbnext == nullptr || rb->rbnext->restype != 1040) continue;
    rb->rbnext->resval.rreal = states->values[slot];
  }
}

void readLayerRenames(ObjectContext& context, const resbuf* data) {
  XdataReader reader(data, xdata::kLayerRenames);
  std::string code, name;
  while (reader.text(code) && reader.text(name)) context.layerChanges.emplace_back(code, name);
}

bool strictlyBetween(double value, double low, double high) { return value > low && value < high; }

// Flags, the turned-object switch of the rotation, and the rotation itself.
void readFlagsAndRotation(ObjectContext& context, const Point3& flags) {
  constexpr double pi = std::numbers::pi;
  setSystemValue(11010, flags.z, context.parameters);
  setSystemValue(11011, flags.y, context.parameters);
  // The real packs two switches: 4 marks an object drawn only in 3D, and 2 of the rest sets
  // parameter 5001. A 6 gives both, a 5 only the first. The thresholds lie halfway between whole
  // numbers, so small rounding errors do no harm.
  double code = flags.x;
  context.only3D = code > 3.5;
  if (context.only3D) code -= 4.0;
  if (code > 1.5) setSystemValue(5001, 1.0, context.parameters);
  // The half turn counted as turned runs from 135 to 315 degrees for a curved wall and from 43.2
  // to 223.2 for the others, bounds excluded. At 90 degrees a straight wall opening is turned and
  // a curved one is not.
  const bool turned = context.objectType == kCurvedWall
                          ? strictlyBetween(context.rotation, 0.75 * pi, 1.75 * pi)
                          : strictlyBetween(context.rotation, 0.24 * pi, 1.24 * pi);
  // Mirroring inverts the switch, so an object both turned and mirrored gets 0.
  setSystemValue(16, turned != context.mirrored ? 1.0 : 0.0, context.parameters);
  setSystemValue(30, context.rotation, context.parameters);
}

// The stored dimensions mean different things by type: openings take x and y as sizes, stairs take
// x as their switch and slab objects take x for their rotation. Types not listed need nothing
// more.
void readValuesOfType(ObjectContext& context, const ads_name object, const Point3& dimensions) {
  switch (context.objectType) {
    case kStraightWallOpening:
    case kCurvedWall:
    case kWallCorner:
      readOpeningValues(context, object, dimensions);
      break;
    case kStairCutByRatio:
    case kStairCutByRiser:
      // The switch is set first so that the stair values are computed with it in place.
      setStairSwitch(context, dimensions.x);
      computeStairValues(context);
      break;
    case kOnSlab:
    case kOnSlabNoHole:
    case kOnSlabWithHole:
      setSlabRotation(context, dimensions.x);
      break;
    case kStairSideHandrail:
    case kStairCornerHandrail:
      readHandrailXdata(context, object);
      applyDchandrailSection(context);
      break;
    default:
      break;
  }
}

// The host layer parameter made a catalogue layer of the object's floor.
void placeHostLayer(ObjectContext& context, const PXR_LAYERC& catalogue, double floorElevation) {
  ParameterRecord* host = findParameter(11030, context.parameters);
  // An absent parameter, an empty text or "0" names no host layer, and nothing is made.
  if (host == nullptr || host->text.empty() || host->text == "0") return;
  std::string layer = host->text;
  layerBaseName(host->text, layer);
  makeCatalogueLayer(layer, catalogue, true, floorElevation, true, nullptr);
  // The parameter takes the resulting name, so the later steps of the rebuild see it.
  host->text = layer;
}

// Steps 4 to 11: a context of the definition filled from the stored data; null when the
// object is not to be rebuilt.
ObjectContextPtr contextFromObject(const ads_name object, resbuf* data, const PXR_LAYERC& catalogue,
                                   double floorElevation) {
  // The reader only borrows data, which must stay alive until the last read from it below.
  XdataReader stored(data, xdata::kParameters);
  StoredObjectHead head;
  // Objects without a readable parameters group, or made from the temporary definition, have no
  // definition file to be rebuilt from.
  if (!stored.found() || !readObjectHead(stored, head) || head.file == kTemporaryDefinition) return nullptr;
  ObjectContextPtr context = createObjectContext(head.file);
  context->mode = kRegenerateMode;
  loadSystemParameters(*context);
  if (loadObjectDefinitionFile(*context, head.file) != 1 || parseVarSection(false, *context) != 0) return nullptr;
  XdataReader typeValues(data, xdata::kTypeValues);
  readTypeValuePairs(*context, typeValues, false);
  readLayerRenames(*context, data);
  context->parameterSetName = head.setName;
  context->objectType = context->hostKind = head.type;
  if (head.type == kOpeningsTableHeader || head.type == kSeparator) return nullptr;
  // The type decides which of parameters 5 and 4 becomes a constant. This is done before the
  // stored values are read into the context.
  if (head.type == kStairCutByRatio) setParameterKind(*context, 5, kConstant);
  if (head.type == kStairCutByRiser) setParameterKind(*context, 4, kConstant);
  // Continues with the reader that readObjectHead left at the first value pair; a new reader would
  // start at the head again.
  readStoredValues(*context, stored);
  readPlacement(*context, data);
  // The marker is drawn where the object keeps its fixed point, at the object's scale.
  context->fixedPoints.reset();
  PointNode* marker = nullptr;
  // A fixed point at 200, 50 with scales 2 and 1 puts the marker at 400, 50; its z is 0.
  appendPoint(&marker, {head.fixedPoint.x * context->scale[0], head.fixedPoint.y * context->scale[1], 0.0}, 0, 0, 0);
  context->fixedPoints.reset(marker);
  // The list now holds this one point, so the index is 1 whatever index was stored.
  context->fixedPointIndex = 1;
  // Comes after readPlacement and the setting of the object type, since it uses the rotation, the
  // mirroring and the type.
  readFlagsAndRotation(*context, head.flags);
  readValuesOfType(*context, object, head.dimensions);
  placeHostLayer(*context, catalogue, floorElevation);
  return context;
}

// Steps 12 and 13: the block generated and the reference pointed at it.
void rebuildBlock(ObjectContext& context, resbuf* data, const PXR_LAYERC& catalogue) {
  if (evaluateComputedParameters(context.parameters, setupNumber(setupvar::kUnitFactor), nullptr) != 1) return;
  if (findSection("DRAW", *context.lines, true) != 1) return;
  if (generateDrawBlock(context, catalogue) <= 0) return;
  // Group 2 of a block reference is the name of its block.
  replaceGroup(data, 2, context.blockName.c_str());
  // The list also carries the replaced dimensions and display values, so this one call stores them
  // together with the new block name.
  if (acdbEntMod(data) != RTNORM) return;
  // Reached only when the reference has accepted the new block.
  setupLayers(context.layerRecords);
  context.layerRecords.clear();
}

}  // namespace

void readOpeningValues(ObjectContext& context, const ads_name object, const Point3& dimensions) {
  int code = 0;
  std::string category;
  readOpeningCode(object, code, category);
  // Parameter 11008, not the category, decides between door and window sizes. A door of 90 by 210
  // gets 11027 = 90 and 11025 = 210. The number's parameter is chosen by the category instead.
  const bool door = hasParameter(context, 11008);
  setPlainConstant(context, door ? 11025 : 25, dimensions.y);
  setPlainConstant(context, door ? 11027 : 27, dimensions.x);
  setPlainConstant(context, openingNumberParameter(category), code);
}

void regenerateParametricObject(const ads_name object, const PXR_LAYERC& catalogue,
                                const double* newDimensions, DimensionsMode mode,
                                const char* categoryFilter, const SectionStateValues* states) {
  int code = 0;
  std::string category;
  readOpeningCode(object, code, category);
  // Tested before the full data is fetched, so objects filtered out cost one small read.
  if (!passesCategoryFilter(categoryFilter, category)) return;
  // The asterisk asks for the data of all applications, because several groups are read from this
  // list.
  ResbufPtr apps(acutBuildList(RTSTR, "*", 0));
  ResbufPtr data(acdbEntGetX(object, apps.get()));
  if (data == nullptr) return;
  double floorElevation = 0.0;
  // An object whose layer yields no floor keeps elevation 0.
  if (const resbuf* layer = findGroup(data.get(), 8)) layerFloorElevation(layer->resval.rstring, floorElevation);
  // Replaced in the copy only: they reach the drawing with the new block.
  replaceStateValues(data.get(), states);
  // Both replacements must come before contextFromObject, which reads the dimensions and state
  // values from this same list.
  replaceDimensions(data.get(), newDimensions, mode);
  ObjectContextPtr context = contextFromObject(object, data.get(), catalogue, floorElevation);
  if (context == nullptr) return;
  rebuildBlock(*context, data.get(), catalogue);
  freeObjectContext(std::move(context));
}

}  // namespace trlv
