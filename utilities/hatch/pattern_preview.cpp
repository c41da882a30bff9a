// The pattern preview and the picker's round trip.
#include "utilities/hatch/pattern_preview.h"

#include <string>

#include "core/geometry/bitmaps.h"
#include "utilities/hatch/hatch_dialog.h"

namespace trlv {
namespace {

// Shows a pattern's picture, with a substitute when it has none, and runs the picker dialog. The
// preview owns the bitmap it shows.
constexpr const char* kPatternPrefix = "IDB_";
constexpr const char* kStatePrefix = "IDB___";
constexpr const char* kNoPicture = "NONDISPO";

}  // namespace

PatternPreview::~PatternPreview() {
  if (m_shown != nullptr) ::DeleteObject(m_shown);
}

void PatternPreview::show(const CString& pattern) {
  HBITMAP bitmap = loadObjectBitmap("", kPatternPrefix, pattern.c_str());
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", kStatePrefix, kNoPicture);
  if (bitmap == nullptr) return;
  // The control gets the new bitmap before the old one is deleted, so it does not refer to a
  // deleted handle.
  m_preview.SetBitmap(bitmap);
  if (m_shown != nullptr) ::DeleteObject(m_shown);
  m_shown = bitmap;
}

bool pickPattern(CWnd* parent, CString& pattern) {
  CDlgHatch picker(parent);
  picker.setPattern(pattern.c_str());
  // Cancel returns before the caller's pattern is touched.
  if (picker.DoModal() != IDOK) return false;
  std::string chosen;
  picker.getPattern(chosen);
  pattern = chosen;
  return true;
}

}  // namespace trlv
