// The stair options dialogs.
#include "stairs/stair_options_dialog.h"

#include "core/controls/dialog_items.h"
#include "core/geometry/angles.h"
#include "core/geometry/resource_strings.h"
#include "objects/dialogs/slide_dialog.h"
#include "stairs/stair_plan.h"

namespace trlv {

namespace {

constexpr const char* kHelpSlide = "scaleHlp";
constexpr const char* kHelpTitle = "Help on creation parameters of stairs";

}  // namespace

// Edit fields are handled when they lose the focus, so half-typed numbers are not recalculated.
// Each radio button sends its own click, which is why every button of a group that changes the
// enabled fields needs an entry.
BEGIN_MESSAGE_MAP(dlgScale, CDialog)
  ON_BN_CLICKED(dlgScale::kUseRiser, &dlgScale::OnUseRiser)
  ON_EN_KILLFOCUS(dlgScale::kRiserValue, &dlgScale::OnRiserLeft)
  ON_EN_KILLFOCUS(dlgScale::kDistance, &dlgScale::OnDistanceLeft)
  ON_BN_CLICKED(dlgScale::kLastTread, &dlgScale::OnLastTread)
  ON_EN_KILLFOCUS(dlgScale::kTreadsThickness, &dlgScale::OnTreadsLeft)
  ON_BN_CLICKED(dlgScale::kRoundedRadio, &dlgScale::OnNosing)
  ON_BN_CLICKED(dlgScale::kMiteredRadio, &dlgScale::OnNosing)
  ON_BN_CLICKED(dlgScale::kFilledRadio, &dlgScale::OnStructure)
  ON_BN_CLICKED(1171, &dlgScale::OnStructure)
  ON_BN_CLICKED(1172, &dlgScale::OnStructure)
  ON_BN_CLICKED(dlgScale::kOnlyTreadsRadio, &dlgScale::OnStructure)
  ON_BN_CLICKED(dlgScale::kSelectLandingsButton, &dlgScale::OnSelectLandings)
  ON_BN_CLICKED(dlgScale::kHelp, &dlgScale::OnHelp)
  ON_BN_CLICKED(dlgScale::kAdvanced, &dlgScale::OnAdvanced)
END_MESSAGE_MAP()

BOOL dlgScale::OnInitDialog() {
  const CSCALA& m = *m_model;
  m_startOffset = m.startOffset;
  m_useRiser = m.useRiser ? 1 : 0;
  m_lastTread = m.lastTreadOnArrival ? 1 : 0;
  // Must be set before the next line, because risers() reads it. risers() gives at least 1, so the
  // division also works for a stair without risers.
  m_riserCount = m.riserCount();
  m_riserValue = m.floorDistance / risers();
  m_distance = m.floorDistance;
  m_nosing = m.nosingKind;
  // The model has one field for both: the radius of a rounded nosing or the length of a mitered
  // one. copyToModel picks the one that fits the kind.
  m_radius = m_nosingLength = m.nosingLength;
  m_nosingThickness = m.nosingThickness;
  m_headroom = m.headroom;
  m_slab = m.slabThickness;
  m_cutPlane = m.cutPlaneHeight;
  m_treads = m.treadThickness;
  m_risers = m.riserThickness;
  m_flight = m.flightThickness;
  m_landing = m.landingThickness;
  m_startElevation = m.startElevation;
  m_arrivalElevation = m.arrivalElevation;
  m_startMode = m.startMode;
  m_arrivalMode = m.arrivalMode;
  m_structure = m.structureKind;
  // The base call copies the members to the controls through DoDataExchange, so they must all be
  // filled by now.
  CDialog::OnInitDialog();
  // The count is derived from the treads and is only shown.
  enableDlgItem(*this, kRiserCount, false);
  enableRiserFields();
  enableByStructure();
  return TRUE;
}

// Runs in both directions. When reading, a text that is no number ends the exchange and makes
// UpdateData return FALSE, and a radio group with no button chosen gives -1.
void dlgScale::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kLastTread, m_lastTread);
  DDX_Text(dx, kRiserCount, m_riserCount);
  DDX_Text(dx, kStartOffset, m_startOffset);
  DDX_Check(dx, kUseRiser, m_useRiser);
  DDX_Text(dx, kDistance, m_distance);
  DDX_Text(dx, kRiserValue, m_riserValue);
  DDX_Radio(dx, kRoundedRadio, m_nosing);
  DDX_Text(dx, kRadius, m_radius);
  DDX_Text(dx, kNosingThickness, m_nosingThickness);
  DDX_Text(dx, kNosingLength, m_nosingLength);
  DDX_Text(dx, kHeadroom, m_headroom);
  DDX_Text(dx, kSlab, m_slab);
  DDX_Radio(dx, kFilledRadio, m_structure);
  DDX_Text(dx, kTreadsThickness, m_treads);
  DDX_Text(dx, kRisersThickness, m_risers);
  DDX_Text(dx, kFlightThickness, m_flight);
  DDX_Text(dx, kLandingThickness, m_landing);
  DDX_Text(dx, kStartElevation, m_startElevation);
  DDX_Radio(dx, kStartModes, m_startMode);
  DDX_Text(dx, kArrivalElevation, m_arrivalElevation);
  DDX_Radio(dx, kArrivalModes, m_arrivalMode);
  DDX_Text(dx, kCutPlane, m_cutPlane);
}

// One of the two is typed and the other is derived from it, so exactly one is enabled. m_useRiser
// must be up to date.
void dlgScale::enableRiserFields() {
  enableDlgItem(*this, kDistance, m_useRiser == 0);
  enableDlgItem(*this, kRiserValue, m_useRiser != 0);
}

// Which thickness fields the structure kind and the nosing kind use.
void dlgScale::enableByStructure() {
  // Works from the members, not the controls, so the handlers call UpdateData(TRUE) first.
  bool onlyTreads = m_structure == kOnlyTreads;
  enableDlgItem(*this, kTreadsThickness, m_structure == kSteps || onlyTreads);
  enableDlgItem(*this, kRisersThickness, m_structure == kSteps);
  for (int id : {kFlightThickness, kLandingThickness, kSelectLandingsButton}) enableDlgItem(*this, id, m_structure == kFlight);
  enableDlgItem(*this, kRadius, m_nosing == kRounded && !onlyTreads);
  enableDlgItem(*this, kNosingThickness, m_nosing == kMitered && !onlyTreads);
  // Unlike the radius and the nosing thickness, the mitered length stays editable when there are
  // only treads.
  enableDlgItem(*this, kNosingLength, m_nosing == kMitered);
}

void dlgScale::OnUseRiser() {
  if (!UpdateData(TRUE)) return;
  // The field about to be enabled starts from the value that fits the other one: a distance of 300
  // with 15 risers gives a riser of 20.
  if (m_useRiser != 0) m_riserValue = m_distance / risers();
  else m_distance = m_riserCount * m_riserValue;
  // Rewrites all the fields, so what was typed elsewhere survives only because it was read in
  // above.
  UpdateData(FALSE);
  enableRiserFields();
}

void dlgScale::OnRiserLeft() {
  if (!UpdateData(TRUE)) return;
  // The riser value leads here and the count is fixed, so the distance gives way; OnDistanceLeft
  // does the reverse.
  m_distance = m_riserCount * m_riserValue;
  UpdateData(FALSE);
}

void dlgScale::OnDistanceLeft() {
  if (!UpdateData(TRUE)) return;
  m_riserValue = m_distance / risers();
  UpdateData(FALSE);
}

void dlgScale::OnLastTread() {
  if (!UpdateData(TRUE)) return;
  // Counted from the model's treads, since the check box reaches the model only in copyToModel.
  // With 16 treads, a last tread on the arrival leaves 15 risers.
  m_riserCount = m_model->treadCount - (m_lastTread != 0 ? 1 : 0);
  // The typed quantity is kept and the other follows the new count: a riser of 20 with 15 risers
  // gives 300, while a distance of 300 with 16 risers gives 18.75.
  if (m_useRiser != 0) m_distance = m_riserCount * m_riserValue;
  else m_riserValue = m_distance / risers();
  UpdateData(FALSE);
}

void dlgScale::OnTreadsLeft() {
  if (!UpdateData(TRUE)) return;
  // The nosing follows the tread thickness. A thickness of 4 gives a radius of 2, because the
  // rounded profile is two radii high.
  m_nosingThickness = m_treads;
  m_radius = m_treads / 2.0;
  UpdateData(FALSE);
}

void dlgScale::OnNosing() {
  if (!UpdateData(TRUE)) return;
  enableByStructure();
}

void dlgScale::OnStructure() {
  if (!UpdateData(TRUE)) return;
  enableByStructure();
}

bool dlgScale::copyToModel() {
  // All fields are read before the first write, so an unreadable entry leaves the model as it was.
  if (!UpdateData(TRUE)) return false;
  CSCALA& m = *m_model;
  m.lastTreadOnArrival = m_lastTread != 0;
  m.startOffset = m_startOffset;
  m.riserHeight = m_riserValue;
  m.useRiser = m_useRiser != 0;
  m.floorDistance = m_distance;
  m.headroom = m_headroom;
  m.slabThickness = m_slab;
  m.cutPlaneHeight = m_cutPlane;
  m.startElevation = m_startElevation;
  m.arrivalElevation = m_arrivalElevation;
  // A group with no button chosen gives -1; the model then keeps its former mode.
  if (m_startMode >= 0 && m_startMode <= 2) m.startMode = m_startMode;
  if (m_arrivalMode >= 0 && m_arrivalMode <= 2) m.arrivalMode = m_arrivalMode;
  if (m_nosing == kRounded || m_nosing == kMitered) m.nosingKind = m_nosing;
  // Tests the model's kind, settled on the line before, so an invalid choice still takes the field
  // that fits the kind in force.
  m.nosingLength = m.nosingKind == kMitered ? m_nosingLength : m_radius;
  m.nosingThickness = m_nosingThickness;
  if (m_structure >= kFilled && m_structure <= kOnlyTreads) {
    m.structureKind = m_structure;
    m.riserThickness = m_structure == kOnlyTreads ? 0.0 : m_risers;
  }
  m.treadThickness = m_treads;
  m.flightThickness = m_flight;
  m.landingThickness = m_landing;
  return true;
}

void dlgScale::OnOK() {
  // On an unreadable entry the dialog stays open. The exit code is set before closing because the
  // caller reads it after DoModal.
  if (!copyToModel()) return;
  m_exit = kAccepted;
  EndDialog(IDOK);
}

void dlgScale::OnCancel() {
  // Must be set each time: the dialog object is reused and would otherwise report the exit of its
  // last run.
  m_exit = kCancelled;
  EndDialog(IDCANCEL);
}

void dlgScale::OnSelectLandings() {
  // The typed values are stored first, because the reopened dialog loads its fields from the model
  // again. It closes with IDOK as OnOK does, so only m_exit tells the two apart.
  if (!copyToModel()) return;
  m_exit = kSelectLandings;
  EndDialog(IDOK);
}

void dlgScale::OnHelp() {
  CDlgSlide slide(this);
  slide.setSlideName(kHelpSlide);
  slide.setTitle(kHelpTitle);
  slide.DoModal();
}

void dlgScale::OnAdvanced() {
  // Its OK writes straight to the same model. The two dialogs write different fields, so
  // copyToModel does not overwrite the advanced settings.
  DLGSCALEavan advanced(this, m_model);
  advanced.DoModal();
}

BOOL DLGSCALEavan::OnInitDialog() {
  const CSCALA& m = *m_model;
  m_riser = m.flightRiserThickness;
  m_tread = m.flightTreadThickness;
  m_pathKind = m.pathStartKind;
  m_size = m.pathStartSize;
  m_arrow = m.arrowSize;
  m_distance = m.cutLineDistance;
  // The model holds radians and the field shows degrees; OnOK converts back. A slope of 45 is
  // stored as about 0.785.
  m_slopeDegrees = m.cutLineSlope * 180.0 / piValue;
  m_leftStart = m.parapetLeftStart;
  m_rightStart = m.parapetRightStart;
  m_leftArrival = m.parapetLeftArrival;
  m_rightArrival = m.parapetRightArrival;
  return CDialog::OnInitDialog();
}

void DLGSCALEavan::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kRiserThickness, m_riser);
  DDX_Text(dx, kTreadThickness, m_tread);
  DDX_Radio(dx, kPathNone, m_pathKind);
  DDX_Text(dx, kStartSize, m_size);
  DDX_Text(dx, kArrowSize, m_arrow);
  DDX_Text(dx, kCutDistance, m_distance);
  DDX_Text(dx, kCutSlope, m_slopeDegrees);
  DDX_Text(dx, kLeftStart, m_leftStart);
  DDX_Text(dx, kRightStart, m_rightStart);
  DDX_Text(dx, kLeftArrival, m_leftArrival);
  DDX_Text(dx, kRightArrival, m_rightArrival);
}

void DLGSCALEavan::OnOK() {
  // Nothing is written and the dialog stays open when a field cannot be read.
  if (!UpdateData(TRUE)) return;
  CSCALA& m = *m_model;
  m.flightRiserThickness = m_riser;
  m.flightTreadThickness = m_tread;
  if (m_pathKind >= 0 && m_pathKind <= 2) m.pathStartKind = m_pathKind;
  m.pathStartSize = m_size;
  m.arrowSize = m_arrow;
  m.cutLineDistance = m_distance;
  m.cutLineSlope = m_slopeDegrees * piValue / 180.0;
  m.parapetLeftStart = m_leftStart;
  m.parapetRightStart = m_rightStart;
  m.parapetLeftArrival = m_leftArrival;
  m.parapetRightArrival = m_rightArrival;
  EndDialog(IDOK);
}

int runStairOptions(dlgScale& dialog) {
  // Has to live until DoModal returns, as the dialog is loaded from the module's resources.
  ModuleResourceScope resources;
  // m_exit starts as kSelectLandings, so passing it on after a failed start would keep
  // runStairOptionsLoop going round.
  if (dialog.DoModal() < 0) return dlgScale::kCancelled;  // no template: nothing was accepted
  return dialog.exitCode();
}

bool runStairOptionsLoop(CSCALA& model) {
  // One object serves every round; OnInitDialog refills it from the model, including what
  // PickLandings changed.
  dlgScale dialog;
  dialog.setModel(&model);
  int exit = dlgScale::kSelectLandings;
  while ((exit = runStairOptions(dialog)) == dlgScale::kSelectLandings) PickLandings(model);
  return exit == dlgScale::kAccepted;
}

}  // namespace trlv
