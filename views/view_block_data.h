// The data a view's block reference carries: the view definition "TRLVP$_$VISTASEZ-" by
// which the view is regenerated, and the dimension points "TRLVP$_$PUNTIQUOTE-" carried from
// earlier views.
#pragma once

#include "adsapi.h"

namespace trlv {

class CSezione;

// At most this many dimension points are stored on a view.
inline constexpr int kStoredDimensionPoints = 500;

// [working drawing] The extended data from the -3 on: the definition (unless withDefinition
// is off) and the view's dimension points when it has some; null when there is neither. The
// applications are registered.
ResbufPtr viewBlockData(const CSezione& view, bool withDefinition, bool shadowsFlag);
// Reads the definition groups (from the application's 1001 on) into the view; false when the
// data is not a readable definition. shadowsFlag: the stored shadows flag.
bool readViewDefinition(const resbuf* data, CSezione& view, bool& shadowsFlag);

}  // namespace trlv
