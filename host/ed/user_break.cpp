// The break key of the headless editor: a script has no break key, so it is never pressed.
#include "edbreak.h"

int acedUsrBrk() { return 0; }
