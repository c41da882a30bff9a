// The modeless dialog "Extension settings" of DDWLINK: its buttons attach wall lines to the
// coverings and stairs above or below them, detach them, and highlight what a line is
// attached to. At most one is open; wallLinkDialog holds it, null while none is open.
#pragma once

#include <string>

#include "core/geometry/string_list.h"
#include "docapi.h"
#include "uiapi.h"

namespace trlv {

class CDlgDDFMuro : public CDialog {
 public:
  CDlgDDFMuro() : CDialog(kTemplate) {}
  static constexpr UINT kTemplate = 310;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The entities "Show attached" lit, with the drawing they belong to: the next action or
  // the closing takes the highlight off there, whichever drawing is current by then.
  struct Highlighted {
    AcApDocument* document = nullptr;
    StringList handles;
  };

  void OnByFloor();
  void OnUpperTextChange();
  void OnAttachUpper() { attach(true); }
  void OnAttachLower() { attach(false); }
  void OnDetachUpper() { detach(true); }
  void OnDetachLower() { detach(false); }
  void OnShowUpper() { show(true); }
  void OnShowLower() { show(false); }
  void OnCloseButton() { OnCancel(); }

  void attach(bool upper);
  void detach(bool upper);
  void show(bool upper);
  // The constant elevation the side's text gives; false (and the message box) when refused.
  bool readElevation(bool upper, double& elevation);
  void resetSide(bool upper);
  void showValues(bool upper, double elevation, int rule);
  void unhighlightAll();

  friend class LinkAction;
  friend void closeWallLinkDialog();

  Highlighted m_highlighted;
  CString m_upperText;
  CString m_lowerText = "0.0";
  int m_upperRule = 0;
  int m_lowerRule = 0;
  int m_byFloor = 1;

  DECLARE_MESSAGE_MAP()
};

extern CDlgDDFMuro* wallLinkDialog;

// [main thread] Closes the open link dialog as its Close button does; nothing when none is.
void closeWallLinkDialog();

}  // namespace trlv
