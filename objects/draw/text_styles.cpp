// The text style lookups through the host's table search.
#include "objects/draw/text_styles.h"

#include "adsapi.h"
#include "core/geometry/resbuf_helpers.h"

namespace trlv {
namespace {

// Looks up one real-valued group of a STYLE table entry; the two public functions differ only in
// the group and the default they pass. A null name or a group not found gives that default.
double styleGroup(const char* styleName, int code, double missing) {
  if (styleName == nullptr) return missing;
  ResbufPtr entry(acdbTblSearch("STYLE", styleName, 0));
  const resbuf* group = findGroup(entry.get(), code);
  return group != nullptr ? group->resval.rreal : missing;
}

}  // namespace

double getTextStyleWidth(const char* styleName) { return styleGroup(styleName, 41, 1.0); }

double getTextStyleOblique(const char* styleName) { return styleGroup(styleName, 50, 0.0); }

}  // namespace trlv
