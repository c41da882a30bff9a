// "Stair options": the options of a stair model, the riser relations kept consistent while
// the user types, and the exit that asks for landings. "Advanced stairs settings": the flight
// design, the walking-line start, the cut lines and the 2D parapets. Both work on the model
// only; the calling command decides what follows.
#pragma once

#include "stairs/stair_model.h"
#include "uiapi.h"

namespace trlv {

class dlgScale : public CDialog {
 public:
  static constexpr UINT kTemplateId = 226;
  enum Exit : int { kSelectLandings = 0, kCancelled = 1, kAccepted = 2 };
  enum Control : int {
    kDistance = 1158, kRiserValue = 1157, kStartOffset = 1159, kRiserCount = 1160,
    kHeadroom = 1161, kSlab = 1162, kRoundedRadio = 1163, kMiteredRadio = 1164, kUseRiser = 1166,
    kRadius = 1167, kNosingLength = 1168, kNosingThickness = 1169, kFilledRadio = 1170,
    kTreadsThickness = 1173, kRisersThickness = 1174, kFlightThickness = 1175,
    kLandingThickness = 1176, kSelectLandingsButton = 1177, kHelp = 1178,
    kStartElevation = 1179, kArrivalElevation = 1180, kStartModes = 1181, kArrivalModes = 1184,
    kLastTread = 1187, kCutPlane = 1188, kOnlyTreadsRadio = 1189, kAdvanced = 1207,
  };

  explicit dlgScale(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  void setModel(CSCALA* model) { m_model = model; }
  int exitCode() const { return m_exit; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnUseRiser();
  void OnRiserLeft();
  void OnDistanceLeft();
  void OnLastTread();
  void OnTreadsLeft();
  void OnNosing();
  void OnStructure();
  void OnSelectLandings();
  void OnHelp();
  void OnAdvanced();
  DECLARE_MESSAGE_MAP()

 private:
  void enableRiserFields();
  void enableByStructure();
  bool copyToModel();
  double risers() const { return m_riserCount > 0 ? m_riserCount : 1; }

  CSCALA* m_model = nullptr;
  int m_exit = kSelectLandings;
  int m_lastTread = 0, m_useRiser = 0, m_riserCount = 0;
  int m_nosing = 0, m_structure = 0, m_startMode = 0, m_arrivalMode = 0;
  double m_startOffset = 0, m_distance = 0, m_riserValue = 0;
  double m_radius = 0, m_nosingThickness = 0, m_nosingLength = 0;
  double m_headroom = 0, m_slab = 0, m_cutPlane = 0;
  double m_treads = 0, m_risers = 0, m_flight = 0, m_landing = 0;
  double m_startElevation = 0, m_arrivalElevation = 0;
};

class DLGSCALEavan : public CDialog {
 public:
  static constexpr UINT kTemplateId = 252;
  enum Control : int {
    kRiserThickness = 1208, kTreadThickness = 1209, kArrowSize = 1211, kStartSize = 1215,
    kPathNone = 1221, kCutDistance = 1222, kCutSlope = 1223, kLeftStart = 1347,
    kRightStart = 1348, kLeftArrival = 1351, kRightArrival = 1352,
  };

  DLGSCALEavan(CWnd* parent, CSCALA* model) : CDialog(kTemplateId, parent), m_model(model) {}

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CSCALA* m_model;
  int m_pathKind = 0;
  double m_riser = 0, m_tread = 0, m_size = 0, m_arrow = 0, m_distance = 0, m_slopeDegrees = 0;
  double m_leftStart = 0, m_rightStart = 0, m_leftArrival = 0, m_rightArrival = 0;
};

// [in a command] Runs the options on the model with the module's resources; the exit code.
int runStairOptions(dlgScale& dialog);
// [in a command] The options of the model, reopened after the landings are picked as long as
// the user asks for them; true when they were accepted with OK.
bool runStairOptionsLoop(CSCALA& model);

}  // namespace trlv
