// The generation of a room label, table header, row or total: a context for the block's
// definition in the room label mode with the room calculator's parameters, placed by the
// object engine (type 21: the block is generated and left for the caller to insert). A
// definition that asks nothing gets the calculator's parameters after its VAR section, so
// that its own values only stand in when it is drawn alone; one that asks its parameters
// (a new table header) gets them before, and its own declarations are asked.
#pragma once

#include <functional>
#include <string>

#include "core/geometry/point3.h"
#include "objects/object_context.h"

namespace trlv {

// The parameters the room calculator writes into the context it holds.
using RoomParameters = std::function<void()>;
// Values set on the context after the calculator's.
using ExtraParameters = std::function<void(ObjectContext&)>;

struct RoomObjectRequest {
  std::string definition;
  double elevation = 0.0;
  // The placement prompt; empty: the object goes at insertionPoint with rotation unasked.
  std::string prompt;
  Point3 insertionPoint;
  double rotation = 0.0;
  bool roomPointGiven = false;  // the placement starts from the room point
  Point3 roomPoint;
  bool skipParameterInput = true;
  bool useDefaults = true;
};

// [in a command] A new context for the request in held (the calculator's: parameters write
// into it), generated: true when a block was generated; false when none was (a definition
// missing or faulty, a placement cancelled). after, when given, runs on the parameters once
// the calculator's are in. The caller frees the context.
bool generateRoomObject(const RoomObjectRequest& request, ObjectContextPtr& held,
                        const RoomParameters& parameters, const ExtraParameters& after = {});

// Sets a constant parameter (kind 0, not important) of type 'R' or 'S'.
void setRoomParameter(ObjectContext& context, int number, double value);
void setRoomParameter(ObjectContext& context, int number, const std::string& text);

}  // namespace trlv
