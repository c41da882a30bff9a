// The opening categories as the openings' extended data stores them ("APERTURE", "PORTE",
// "FINESTRE") and as the schedules name them ("OPENINGS", "DOORS", "WINDOWS"), and the code
// and category read from an opening.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// Translates the category name, compared without regard to case, to English (toEnglish) or
// to the stored name. 1 with out set when the name is one of the three; 0 with out left as it
// was otherwise.
int mapOpeningTypeName(const char* name, std::string& out, bool toEnglish);

// [working drawing] The opening's code (item 8 of its "TRLV6$_$ABINFISSI_OBJ-" data) and its
// category (item 2, in English; empty when it is none of the three); 0 and an empty category
// for an entity without that data or with other groups in those places.
void readOpeningCode(const ads_name entity, int& code, std::string& category);

}  // namespace trlv
