// The options dialogs of the covering commands ("Floor slab options", "Slab options",
// "Z-Profiles creation options"): fields bound to drawing variables by a table, the hatch
// group (enabled by "Create &Hatch"), the pattern picker and the pattern's preview, and the
// buttons that close the dialog with an input mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/controls/num_edit.h"
#include "uiapi.h"

namespace trlv {

// One field of a dialog and the drawing variable it shows.
struct OptionField {
  // Radio: the index of the checked button of the group that starts at the control.
  enum class Kind { Number, Check, Text, Layer, Radio };
  int control;
  int variable;
  Kind kind;
};

// [dialog data saving] Fails the exchange unless the host takes the text as a symbol name,
// after the message box "Layer name is not valid"; the dialog stays open.
void ValidateLayerNameField(CDataExchange* dx, const CString& text);

class CDlgCoveringOptions : public CDialog {
 public:
  static constexpr int kHatchCheck = 1023;
  static constexpr int kPatternButton = 6;
  static constexpr int kPatternEdit = 102;
  static constexpr int kPreview = 1374;
  // The mode a plain OK leaves in the floor slab dialog: the command then does nothing.
  static constexpr int kNoMode = 3;
  // The idle mode of a dialog whose OK always goes on.
  static constexpr int kNoIdleMode = -1;

  ~CDlgCoveringOptions() override;
  CDlgCoveringOptions(const CDlgCoveringOptions&) = delete;
  CDlgCoveringOptions& operator=(const CDlgCoveringOptions&) = delete;

  // [working drawing] The variables of the table into the dialog, and back.
  virtual void loadSettings();
  virtual void saveSettings();
  int mode() const { return m_mode; }
  // True when the dialog was closed without choosing an input (its idle mode).
  bool closedIdle() const { return m_idleMode != kNoIdleMode && m_mode == m_idleMode; }

 protected:
  // hatchControls: enabled only while the hatch check is on; the mode starts at idleMode.
  CDlgCoveringOptions(UINT templateId, std::vector<OptionField> fields, std::vector<int> hatchControls,
                      int idleMode);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnHatchCheck();
  void OnPatternButton();
  void OnPatternLeft();
  // A button that closes the dialog with OK and its input mode.
  void closeWithMode(int mode);
  DECLARE_MESSAGE_MAP()

  // The shown text of the field of the control.
  CString& text(int control);
  int& check(int control);

 private:
  struct Value {
    CString text;
    int check = 0;
  };
  void enableHatch();
  void showPatternPreview();
  Value& value(int control);

  int m_idleMode;
  std::vector<OptionField> m_fields;
  std::vector<Value> m_values;  // per field
  std::vector<int> m_hatchControls;
  std::vector<std::unique_ptr<CadvNumEdit>> m_numbers;  // per Number field, in table order
  CStatic m_preview;
  HBITMAP m_shown = nullptr;  // owned
  int m_mode;
};

// "Floor slab options": no OK button; "&Points", "&External" and "&Contour" give the modes
// 0, 1 and 2.
class CDlgSolaio : public CDlgCoveringOptions {
 public:
  static constexpr UINT kTemplateId = 152;
  CDlgSolaio();

 protected:
  void OnPoints() { closeWithMode(0); }
  void OnExternal() { closeWithMode(1); }
  void OnContour() { closeWithMode(2); }
  DECLARE_MESSAGE_MAP()
};

// "Slab options" of the roof slabs; the slope shown in degrees while "Slope in &decimal
// degrees" is on, and editable only while "&Force slope value" is.
class CDlgT3D : public CDlgCoveringOptions {
 public:
  static constexpr UINT kTemplateId = 118;
  static constexpr int kSlopeEdit = 104;
  static constexpr int kDegreesCheck = 1028;
  static constexpr int kForceCheck = 1027;
  CDlgT3D();

  void loadSettings() override;
  void saveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void OnDegrees();
  void OnForce();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_degreesShown = false;  // the slope text is in degrees
};

// "Z-Profiles creation options": "&Points" and "&Contour" give the modes 0 and 1; the mode
// starts at 2, which does nothing.
class CDlgSimilSolaio : public CDlgCoveringOptions {
 public:
  static constexpr UINT kTemplateId = 315;
  CDlgSimilSolaio();

 protected:
  void OnPoints() { closeWithMode(0); }
  void OnContour() { closeWithMode(1); }
  DECLARE_MESSAGE_MAP()
};

// [in a command] Loads the dialog's settings, shows it with the module's resources and, on
// OK with an input mode, stores them. False (nothing stored) when it was cancelled or closed
// in its idle mode.
bool runOptionsDialog(CDlgCoveringOptions& dialog);

}  // namespace trlv
