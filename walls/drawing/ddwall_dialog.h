// The modeless 3D wall settings dialog of "TRLVDDWALL": it shows the settings the wall sides
// of its selection share ("*VARIES*", no radio button on, the indeterminate check where they
// differ), writes them on Apply, selects the sides of a chain of walls with Perimeter and
// follows every change of the pick-first set while it is open. At most one is open; the
// module holds it in ddWallDialog, null while none is open.
#pragma once

#include <string>
#include <vector>

#include "adsapi.h"
#include "uiapi.h"

namespace trlv {

namespace ddwall {

enum Control : int {
  kHeight = 1036,
  kByFloor = 1228,
  kOffset = 1002,
  kKeepHeight = 1201,
  kEdgesBoth = 1030,
  kEdgesBottom = 1029,
  kEdgesTop = 1028,
  kEdgesNone = 1011,
  kPictureBoth = 1031,
  kPictureBottom = 1032,
  kPictureTop = 1033,
  kPictureNone = 1019,
  kApply = 1230,
  kClose = 1229,
  kPerimeter = 1231,
};

// String table ids.
inline constexpr UINT kAlreadyActive = 3120;
inline constexpr UINT kInvalidHeight = 3121;
inline constexpr UINT kPerimeterPrompt = 3122;
inline constexpr UINT kNotAWallEntity = 3123;

inline constexpr const char* kVaries = "*VARIES*";

}  // namespace ddwall

class CDlgDDMuro : public CDialog {
 public:
  static constexpr UINT kTemplate = 156;
  CDlgDDMuro() : CDialog(kTemplate) {}

  // [working drawing] Takes the wall layer list and the multi-floor switch of the drawing,
  // which isWallSideEntity reads from then on.
  void readWallLayers();
  // [working drawing] A LINE or ARC on a wall layer: its layer (up to the first "$" when
  // floor layers are on) is "TRLV" and a listed name (floor layers on) or a listed name.
  bool isWallSideEntity(const ads_name entity) const;
  // The selection set the dialog works on; it becomes the dialog's, freed when replaced or
  // when the dialog closes.
  void holdSelection(const ads_name set);
  // [working drawing] A new set of the wall sides of set (set itself is left alone), held as
  // the selection; nothing when set is the selection already.
  void holdWallSidesOf(const ads_name set);
  // [working drawing] Shows the settings of the sides of the selection; an empty selection
  // leaves the controls as they are.
  void refreshFromSelection();
  // As its Close button does: frees the selection set it holds, clears ddWallDialog, ends the
  // dialog as cancelled and destroys the window (a dialog made with new is deleted then).
  void OnClose() override;

 protected:
  // The window shows the settings of the selection as it opens.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override { OnClose(); }
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnByFloor();
  void OnHeightChange();
  void OnPictureBoth() { checkEdges(0); }
  void OnPictureBottom() { checkEdges(1); }
  void OnPictureTop() { checkEdges(2); }
  void OnPictureNone() { checkEdges(3); }
  // Turns on the radio button of the edge visibility index, the others off.
  void checkEdges(int index);
  void OnApply();
  void OnCloseButton() { OnClose(); }
  void OnPerimeter();

  void resetValues();
  // The selection's set, made empty when the dialog holds none.
  void ensureSelection();

  bool m_floorLayersOn = true;
  std::vector<std::string> m_wallLayers;
  CString m_offsetText = "0.0";
  CString m_heightText;
  int m_edgeIndex = 0;
  int m_keepHeight = 0;
  int m_byFloor = 1;
  ads_name m_selection{0, 0};
  bool m_holdsSelection = false;

  DECLARE_MESSAGE_MAP()
};

extern CDlgDDMuro* ddWallDialog;

// [main thread] Closes the open dialog as its Close button does; nothing when none is open.
void closeDDWallDialog();

// [main thread] The pick-first notification: the open dialog takes the wall sides of the new
// pick-first set and shows them; nothing when none is open or there is no pick-first set.
void refreshDDWallFromPickfirst();

}  // namespace trlv
