// Message boxes, the file dialog and the colour dialogs of the toolkit.
//
// Each one shows itself in the transcript and takes its answer from the dialog driver like
// any dialog: "> ok", "> cancel", "> yes", "> no" for message boxes; "> set 1000 VALUE" then
// "> ok" for the file and colour dialogs. Without an answer a message box takes its default
// button and a common dialog is accepted with its initial value; the transcript says so.
#pragma once

#include "uidialog.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x0;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;
constexpr UINT MB_APPLMODAL = 0x0;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

// [main thread] Shows the text with the buttons of type; returns the button chosen (IDOK,
// IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE).
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// [main thread] The same with string resource id of the selected resources; a missing string
// shows its id.
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
constexpr DWORD OFN_CREATEPROMPT = 0x2000;
constexpr DWORD OFN_EXPLORER = 0x80000;

struct OPENFILENAME {
  DWORD Flags;
  LPCTSTR lpstrTitle;
  LPCTSTR lpstrInitialDir;
  LPCTSTR lpstrDefExt;
  LPCTSTR lpstrFilter;  // "Text (*.txt)|*.txt|All (*.*)|*.*||" as the platform writes it
};

// The value field of the file and colour dialogs, for "> set 1000 VALUE".
constexpr int IDC_COMMON_DIALOG_VALUE = 1000;

class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
              CWnd* parent = nullptr);
  // [main thread] IDOK with a chosen path, or IDCANCEL. A name without a folder is taken in
  // the initial folder (lpstrInitialDir, else the folder of the initial name, else the
  // current folder); the default extension is added to a name without one. An open dialog
  // with OFN_FILEMUSTEXIST refuses a missing file; a save dialog with OFN_OVERWRITEPROMPT
  // asks before choosing an existing file (a Yes/No message box).
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;

  OPENFILENAME m_ofn{};

 private:
  bool m_open;
  CString m_defaultExt;
  CString m_initialName;
  CString m_filter;
  CString m_path;
};

constexpr DWORD CC_RGBINIT = 0x1;
constexpr DWORD CC_FULLOPEN = 0x2;
struct CHOOSECOLOR {
  DWORD Flags;
  COLORREF rgbResult;
};

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  // [main thread] IDOK with the colour chosen ("R,G,B"), or IDCANCEL.
  INT_PTR DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLOR m_cc{};
};

// [main thread] The host's colour dialog of colour indexes: color is the initial index in and
// the chosen one out (1-255; 0 BYBLOCK and 256 BYLAYER only with allowMetaColor). false when
// cancelled (color unchanged).
bool acedSetColorDialog(int& color, bool allowMetaColor, int currentLayerColor);

class AcCmColor;

// The tabs of the true-colour dialog.
constexpr int kACITab = 1;
constexpr int kTrueColorTab = 2;
constexpr int kColorBookTab = 4;
// [main thread] The host's colour dialog of true colours (its value field takes R,G,B, as the
// colour box): color is the initial colour in and the chosen one out. false when cancelled
// (color unchanged). Only the true-colour tab is shown here, whatever tabs asks.
bool acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor& currentLayerColor,
                                 int tabs = kACITab | kTrueColorTab | kColorBookTab);
// The RGB value (as RGB() packs it) that the host shows for a colour index: 1-9 the named
// colours, 10-249 24 hues in 15 degree steps of five shades each, full and half saturated,
// 250-255 the greys. Black for an index outside 1-255 (BYBLOCK, BYLAYER).
COLORREF acedGetRGB(int color);
