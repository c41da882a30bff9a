// Generating the blocks of room labels and tables through the object engine.
#include "rooms/labels/room_object_generation.h"

#include "objects/commands/object_routines.h"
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
  // Nothing is asked before the placement: the parameters come from the calculator.
  context->offerModifyReplace = request.skipParameterInput;
  loadSystemParameters(*context);
  if (parameters) parameters();
  if (after) after(*context);
  context->auxText = request.prompt;
  context->insertionPoint = request.insertionPoint;
  context->insertionPoint.z = request.elevation;
  context->rotation = request.rotation;
  context->hasBasePoint = request.roomPointGiven;
  context->basePoint = request.roomPoint;
  insertParametricObject(*context, nullptr, nullptr, request.useDefaults);
  return !context->blockName.empty();
}

}  // namespace trlv
