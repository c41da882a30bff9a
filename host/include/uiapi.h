// The host's headless dialog toolkit: windows and message maps, controls, list and tree
// views, dialogs and data exchange, property sheets, message boxes and common dialogs.
// How a script drives them: host/ui/README.md.
#pragma once

#include "uicommon.h"
#include "uicontrols.h"
#include "uidc.h"
#include "uidialog.h"
#include "uilistctrl.h"
#include "uiwnd.h"
