// Generating the blocks of room labels and tables through the object engine.
#include "rooms/labels/room_object_generation.h"

#include "core/layers/layer_catalogue.h"
#include "objects/commands/object_routines.h"
#include "objects/definitions/definition_sections.h"
#include "objects/placement/placement_driver.h"
#include "objects/parameters/parameters.h"
#include "objects/parameters/system_parameters.h"

namespace trlv {
namespace {

void setConstant(ObjectContext& context, int number, char type, double value,
                 const std::string& text) {
  ParameterRecord fields;
  fields.number = number;
  fields.kind = kConstant;
  fields.important = 0;
  fields.typeLetter = type;
  fields.value = value;
  fields.text = text;
  setParameter(fields, context.parameters);
}

// The block of a definition that asks nothing: the calculator's values set after its VAR
// section, so that the definition's own values only stand in when it is drawn alone (the
// object library shows it so).
void fillWithoutAsking(const RoomObjectRequest& request, ObjectContext& context,
                       const RoomParameters& parameters, const ExtraParameters& after) {
  if (!loadDefinitionWithVar(context, request.definition, request.useDefaults)) return;
  if (parameters) parameters();
  if (after) after(context);
  setObjectTypeFromParameters(context);
  if (!readTypoWithMessage(context)) return;
  context.repeat = false;
  // The object's layers are those of its floor, which need not be the current one.
  context.elevationGiven = true;
  context.elevation = request.elevation;
  PXR_LAYERC catalogue;
  catalogue.load(context.layerFile.c_str());
  placeParametricObject(context, catalogue, nullptr);
}


}  // namespace

void setRoomParameter(ObjectContext& context, int number, double value) {
  setConstant(context, number, 'R', value, {});
}

void setRoomParameter(ObjectContext& context, int number, const std::string& text) {
  setConstant(context, number, 'S', 0.0, text);
}


bool generateRoomObject(const RoomObjectRequest& request, ObjectContextPtr& held,
                        const RoomParameters& parameters, const ExtraParameters& after) {
  held = freeObjectContext(std::move(held));
  held = createObjectContext(request.definition);
  ObjectContext* context = held.get();
  context->mode = kRoomLabelMode;
  context->elevationGiven = true;
  context->elevation = request.elevation;
  loadSystemParameters(*context);
  context->auxText = request.prompt;
  context->insertionPoint = request.insertionPoint;
  context->insertionPoint.z = request.elevation;
  context->rotation = request.rotation;
  context->hasBasePoint = request.roomPointGiven;
  context->basePoint = request.roomPoint;
  if (request.skipParameterInput) {
    fillWithoutAsking(request, *context, parameters, after);
  } else {
    // The definition's own parameters are asked, the calculator's go in before.
    if (parameters) parameters();
    if (after) after(*context);
    insertParametricObject(*context, nullptr, nullptr, request.useDefaults);
  }
  return !context->blockName.empty();
}

}  // namespace trlv
