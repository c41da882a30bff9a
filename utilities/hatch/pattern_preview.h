// The picture of a hatch pattern in a dialog, and the hatch pattern picker that chooses one:
// what every dialog asking for a pattern shows and opens.
#pragma once

#include "uiapi.h"

namespace trlv {

class PatternPreview {
 public:
  PatternPreview() = default;
  ~PatternPreview();
  PatternPreview(const PatternPreview&) = delete;
  PatternPreview& operator=(const PatternPreview&) = delete;

  // The picture control, for the dialog's data exchange.
  CStatic& control() { return m_preview; }
  // Shows the preview "IDB_" + pattern of the object bitmap library, else its picture of a
  // pattern that is not available; nothing changes when neither exists.
  void show(const CString& pattern);

 private:
  CStatic m_preview;
  HBITMAP m_shown = nullptr;  // owned
};

// Opens the picker on the pattern; when it is closed with OK, the pattern chosen replaces the
// given one and the answer is true.
bool pickPattern(CWnd* parent, CString& pattern);

}  // namespace trlv
