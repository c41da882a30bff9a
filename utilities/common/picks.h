// Picks of the drafting utilities: a pick that finds nothing (ERRNO 7) is asked again; Enter
// and any other error count as Enter unless the command asks again on every error.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

inline constexpr int kMissedPickErrno = 7;  // ERRNO after a pick that found nothing

struct PickedEntity {
  ads_name name = {0, 0};
  ads_point point = {0, 0, 0};
  ads_matrix xform = {};  // nested picks: the entity's block coordinates to the world
};

enum class PickOutcome { Picked, Enter, Cancelled };

enum class PickMode {
  TopLevel,  // acedEntSel
  Nested,    // acedNEntSelP: the innermost entity, inside blocks too
};

// [in a command] Asks until something is picked, Enter or cancel. With retryErrors every
// error (not only a miss) asks again.
PickOutcome pickEntity(const char* prompt, PickMode mode, PickedEntity& picked, bool retryErrors = false);

// [working drawing] The text of a group (layer 8, linetype 6, style 7 ...); "" when missing.
std::string entityText(const ads_name entity, int code);

// [working drawing] An integer group; fallback when missing.
int entityInt(const ads_name entity, int code, int fallback);

// [working drawing] A real group; fallback when missing.
double entityReal(const ads_name entity, int code, double fallback);

// [in a command] The current layer (CLAYER).
std::string currentLayer();

}  // namespace trlv
