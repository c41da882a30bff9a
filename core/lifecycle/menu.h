// The module's menu: the start-up notice that asks the user to load it, and the choice of the
// menu file that "TRALVOMENU" loads.
//
// The full edition's menu group is "Tralvo"; the light edition's is "TralvoLT", and it takes
// a loaded "Tralvo" menu as its own too. The menu files are found on the support path:
//   full   TRLV10.CUIX (hosts before 2013)   TRLV13.CUIX (2013 and later)
//   light  TRLVLT10.CUIX                     TRLVLT13.CUIX
#pragma once

#include <string>

#include "core/lifecycle/module_state.h"

namespace trlv {

// [main thread] True when a menu group of the edition is loaded.
bool isModuleMenuLoaded(Edition edition);

// The host generation the menu is chosen for: 2013 when VERSION begins with 2013 or more, or
// (without VERSION) ACADVER with 19.0 or more; 2010 otherwise.
int hostGeneration();
// The menu file of the edition for the generation.
std::string menuFileName(Edition edition, int generation);

// [module load] Shows the notice DLG_TRALVOMENU when no menu group of the edition is loaded
// and VERSION can be read.
void showMenuNotice();

}  // namespace trlv
