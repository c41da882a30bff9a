// What the fitting steps, the host pickers and the wall jigs share: the unit factor, the
// reserved parameters they write, the text-turning band of parameter 16 and the wall-layer
// selections walked entity by entity.
#pragma once

#include <cstdint>
#include <functional>

#include "adsapi.h"
#include "core/geometry/segment_tree.h"
#include "objects/object_context.h"

namespace trlv {

// Half-widths of the probes across a wall, in drawing units before the unit factor.
inline constexpr double kWallProbeLength = 1000.0;

// [working drawing] Drawing variable 5.
double fittingUnitFactor();

// The value of an existing parameter of the number; nothing when it does not exist.
void setExistingParameter(ObjectContext& context, int number, double value);

// The angle brought into [0, 2pi).
double normalAngle(double angle);

// Parameter 16: 1 when low x pi < rotation < high x pi, inverted when invert is set.
void setTurnTexts(ObjectContext& context, double low, double high, bool invert);

// [working drawing] The covering data of the entity (from its 1001 item) when it marks a slab
// objects stand on (first integer item at most 15), held in data; null otherwise.
resbuf* slabCoveringData(const ads_name entity, ResbufPtr& data);

// [in a command] After a pick that failed: whether it missed the entities (ERRNO 7) rather
// than being answered with Enter; ERRNO becomes 0.
bool takeMissedPick();

// [working drawing] Calls visit for each entity of the type on the wall layers at the
// elevation, skipping the names given, until visit answers false. False when the wall layers
// hold no such entity (the selection's message printed when asked).
bool forEachWallEntity(const char* type, double elevation, bool print,
                       std::initializer_list<const std::int64_t*> skip,
                       const std::function<bool(const ads_name)>& visit);
// [working drawing] The same over the wall LINEs whose plan box meets the box (touching
// counts) only, in the same order, found without looking at the rest of the floor.
bool forEachWallLineNear(const PlanBox& box, double elevation, bool print,
                         std::initializer_list<const std::int64_t*> skip,
                         const std::function<bool(const ads_name)>& visit);

}  // namespace trlv
