// The link dialog's controls: data exchange, the coupling of "By floor" with the upper text,
// the keep-focus answer, the side values shown, and its closing.
#include "coverings/fullonly/wall_link_dialog.h"

#include <string>

#include "core/controls/by_floor_check.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resource_strings.h"
#include "core/number_text.h"
#include "coverings/fullonly/wall_link_strings.h"
#include "coverings/slabs/wall_link_data.h"

namespace trlv {

using namespace wall_links;

// Handles the side values, the remaining highlight and the lifetime of the modeless link dialog
// around its attach, detach and show actions. attach() gets its elevation from readElevation,
// which also refreshes the rule members read next; detach() and show() write to the controls
// through resetSide and showValues. Highlighted handles wait in m_highlighted until the next
// action or the closing calls unhighlightAll. The global wallLinkDialog is cleared before the
// window is destroyed.
CDlgDDFMuro* wallLinkDialog = nullptr;

namespace {

// Compares addresses only and never reads through doc, so the pointer of a document closed
// meanwhile may be passed.
bool isOpenDocument(const AcApDocument* doc) {
  AcApDocumentIterator* it = acDocManager->newAcApDocumentIterator();
  bool found = false;
  for (; !it->done() && !found; it->step()) found = it->document() == doc;
  delete it;
  return found;
}

// The elevation as the host writes a real in decimal units at the drawing's precision.
std::string formatElevation(double elevation) {
  resbuf precision;
  const int digits = acedGetVar("LUPREC", &precision) == RTNORM ? precision.resval.rint : 4;
  char text[64] = "";
  acdbRToS(elevation, 2, digits, text);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDDFMuro, CDialog)
  ON_BN_CLICKED(kByFloor, &CDlgDDFMuro::OnByFloor)
  ON_EN_CHANGE(kUpperText, &CDlgDDFMuro::OnUpperTextChange)
  ON_BN_CLICKED(kAttachUpper, &CDlgDDFMuro::OnAttachUpper)
  ON_BN_CLICKED(kAttachLower, &CDlgDDFMuro::OnAttachLower)
  ON_BN_CLICKED(kDetachUpper, &CDlgDDFMuro::OnDetachUpper)
  ON_BN_CLICKED(kDetachLower, &CDlgDDFMuro::OnDetachLower)
  ON_BN_CLICKED(kShowUpper, &CDlgDDFMuro::OnShowUpper)
  ON_BN_CLICKED(kShowLower, &CDlgDDFMuro::OnShowLower)
  ON_BN_CLICKED(kClose, &CDlgDDFMuro::OnCloseButton)
END_MESSAGE_MAP()

void CDlgDDFMuro::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kUpperText, m_upperText);
  DDX_Text(dx, kLowerText, m_lowerText);
  DDX_Check(dx, kUpperRule, m_upperRule);
  DDX_Check(dx, kLowerRule, m_lowerRule);
  DDX_Check(dx, kByFloor, m_byFloor);
}

LRESULT CDlgDDFMuro::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACAD_KEEPFOCUS) return TRUE;  // the dialog stays beside the drawing
  return CDialog::WindowProc(message, wParam, lParam);
}

void CDlgDDFMuro::OnByFloor() { onByFloorClicked(*this, kByFloor, kUpperText); }

void CDlgDDFMuro::OnUpperTextChange() { onByFloorTextChanged(*this, kByFloor, kUpperText); }

bool CDlgDDFMuro::readElevation(bool upper, double& elevation) {
  UpdateData(TRUE);
  // The check box wins over the text: whatever the upper field holds, the answer is 0.0. Without
  // it an upper "0" is refused, while a lower "0" is accepted.
  if (upper && m_byFloor != 0) {
    elevation = 0.0;
    return true;
  }
  const CString& text = upper ? m_upperText : m_lowerText;
  // Above, 0 is "By floor" and must be asked for with the check box.
  const std::optional<double> read = finiteReal(text);
  if (read && (!upper || *read != 0.0)) {
    elevation = *read;
    return true;
  }
  resMessageBox(kInvalidHeight, MB_OK | MB_ICONEXCLAMATION, 0);
  return false;
}

void CDlgDDFMuro::resetSide(bool upper) {
  if (upper) {
    SetDlgItemText(kUpperText, "");
    CheckDlgButton(kUpperRule, BST_UNCHECKED);
    // Set after the text, because changing the text can run OnUpperTextChange, which is coupled to
    // this box.
    CheckDlgButton(kByFloor, BST_CHECKED);
  } else {
    CheckDlgButton(kLowerRule, BST_UNCHECKED);
  }
}

void CDlgDDFMuro::showValues(bool upper, double elevation, int rule) {
  if (upper) {
    // 0 above is "By floor": no text.
    const bool byFloor = elevation == 0.0;
    // The formatted string is a temporary that lives to the end of this statement, long enough for
    // the call. An upper 0.0 gives an empty field and a checked box; a lower 0.0 is shown as a
    // number.
    SetDlgItemText(kUpperText, byFloor ? "" : formatElevation(elevation).c_str());
    CheckDlgButton(kByFloor, byFloor ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kUpperRule, rule != 0 ? BST_CHECKED : BST_UNCHECKED);
  } else {
    SetDlgItemText(kLowerText, formatElevation(elevation).c_str());
    CheckDlgButton(kLowerRule, rule != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
}

void CDlgDDFMuro::unhighlightAll() {
  // The member is emptied first, so a second call finds nothing to do, and the list is dropped
  // even when its document is no longer open.
  Highlighted lit = std::move(m_highlighted);
  m_highlighted = {};
  if (!lit.handles || !isOpenDocument(lit.document)) return;
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* working = services->workingDatabase();
  // Another drawing may be current by now, so the handles are looked up with the lit drawing's
  // database as the working one; the previous one is put back at the end.
  services->setWorkingDatabase(lit.document->database());
  for (const StringNode* h = lit.handles.get(); h != nullptr; h = h->next) {
    ads_name entity;
    if (resolveHandle(h->text.get(), entity)) highlightEntity(entity, true);
  }
  services->setWorkingDatabase(working);
}

void CDlgDDFMuro::OnCancel() {
  unhighlightAll();
  if (wallLinkDialog == this) wallLinkDialog = nullptr;
  // The last thing done: the window's end deletes this dialog (PostNcDestroy).
  DestroyWindow();
}

// The dialog owns itself, so it must be created with new, as cmd_DDWLINK does.
void CDlgDDFMuro::PostNcDestroy() { delete this; }

void closeWallLinkDialog() {
  if (wallLinkDialog != nullptr) wallLinkDialog->OnCancel();
}

}  // namespace trlv
