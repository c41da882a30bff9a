// The parapet dialog.
#include "coverings/fullonly/parapet_dialog.h"

#include "core/geometry/resource_strings.h"
#include "coverings/editing/covering_options_dialog.h"
#include "objects/dialogs/slide_dialog.h"

namespace trlv {

namespace {
// Edits the segments of a parapet's path one at a time through a single set of fields. showSegment
// fills the fields from m_current and highlights it; storeSegment checks them, writes them back
// and removes the highlight, so the two alternate as OnNext steps along the path. Save and Create
// both go through close, which also copies the shared settings and leaves the action for the
// command to carry out. Cancel leaves the action alone, though segments already passed with Next
// keep their edits in memory.
constexpr std::int32_t kDecimals = 10;
constexpr std::int32_t kRefuseZero = 1;  // a parapet without thickness has no body
constexpr const char* kHelpSlide = "parapettoHlp";
constexpr const char* kHelpTitle = "Help on creation parameters of parapets";

// Start and End follow the walk; an arc walked clockwise keeps its values by its angles.
bool exchanged(const PathSegment& s) { return s.kind == kPathArc && s.counterClockwise == 0; }
}  // namespace

BEGIN_MESSAGE_MAP(CDlgParapetto, CDialog)
  ON_BN_CLICKED(CDlgParapetto::kNext, &CDlgParapetto::OnNext)
  ON_BN_CLICKED(CDlgParapetto::kSave, &CDlgParapetto::OnSave)
  ON_BN_CLICKED(CDlgParapetto::kCreate, &CDlgParapetto::OnCreate)
  ON_BN_CLICKED(CDlgParapetto::kHelp, &CDlgParapetto::OnHelp)
END_MESSAGE_MAP()

BOOL CDlgParapetto::OnInitDialog() {
  // Set before the base call, whose data exchange sends these members to the controls.
  m_layer = m_parapet.layerName;
  m_draw2D = m_parapet.draw2D ? 1 : 0;
  m_onFloor = m_parapet.relatedToFloor ? 1 : 0;
  m_alignLeft = m_parapet.alignLeft ? 1 : 0;
  m_thickness = m_parapet.thickness;
  CDialog::OnInitDialog();
  // The edits are attached to their controls by DDX_Control during the base call, so their rules
  // come after it.
  m_thicknessEdit.setRules(SignRule::NotNegative, kRefuseZero);
  for (CadvNumEdit* edit : {&m_heightEndEdit, &m_heightStartEdit, &m_baseEndEdit, &m_baseStartEdit}) {
    edit->setRules(SignRule::Any, 0);
  }
  for (CadvNumEdit* edit : {&m_heightEndEdit, &m_heightStartEdit, &m_baseEndEdit, &m_baseStartEdit,
                            &m_thicknessEdit}) {
    edit->setDecimals(kDecimals);
  }
  m_current = m_parapet.segments.get();
  showSegment();
  return TRUE;
}

void CDlgParapetto::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kHeightEnd, m_heightEndEdit);
  DDX_Control(dx, kHeightStart, m_heightStartEdit);
  DDX_Control(dx, kBaseEnd, m_baseEndEdit);
  DDX_Control(dx, kBaseStart, m_baseStartEdit);
  DDX_Control(dx, kThickness, m_thicknessEdit);
  DDX_Text(dx, kLayer, m_layer);
  ValidateLayerNameField(dx, m_layer);
  DDX_Text(dx, kThickness, m_thickness);
  DDX_Check(dx, kDraw2D, m_draw2D);
  DDX_Check(dx, kOnFloor, m_onFloor);
  DDX_Check(dx, kAlignLeft, m_alignLeft);
  DDX_Check(dx, kSmoothSides, m_smoothSides);
  DDX_Text(dx, kHeightStart, m_heightStart);
  DDX_Text(dx, kHeightEnd, m_heightEnd);
  DDX_Text(dx, kBaseStart, m_baseStart);
  DDX_Text(dx, kBaseEnd, m_baseEnd);
}

void CDlgParapetto::showSegment() {
  if (m_current == nullptr) return;
  // A copy, so that exchanging the ends for display leaves the stored segment as it is.
  PathSegment s = *m_current;
  if (exchanged(s)) swapSegmentEnds(s);
  m_heightStart = s.heightStart;
  m_heightEnd = s.heightEnd;
  m_baseStart = s.baseStart;
  m_baseEnd = s.baseEnd;
  const bool arc = s.kind == kPathArc;
  m_smoothSides = arc && s.smoothSides != 0 ? 1 : 0;
  if (CWnd* box = GetDlgItem(kSmoothSides)) box->EnableWindow(arc ? TRUE : FALSE);
  UpdateData(FALSE);
  HighlightParapetSegment(*m_current, m_parapet, true);
}

bool CDlgParapetto::storeSegment() {
  // Refused input returns before anything changes: the segment keeps its values and its highlight,
  // and the dialog stays on it.
  if (!UpdateData(TRUE)) return false;
  HighlightParapetSegment(*m_current, m_parapet, false);
  PathSegment& s = *m_current;
  s.heightStart = m_heightStart;
  s.heightEnd = m_heightEnd;
  s.baseStart = m_baseStart;
  s.baseEnd = m_baseEnd;
  // The same exchange as in showSegment, which undoes itself: a clockwise arc shown with bases 10
  // and 20 is stored with 20 and 10.
  if (exchanged(s)) swapSegmentEnds(s);
  // A line's box is disabled and shown cleared, so its stored flag is left alone.
  if (s.kind == kPathArc) s.smoothSides = m_smoothSides != 0 ? 1 : 0;
  return true;
}

void CDlgParapetto::OnNext() {
  if (!storeSegment()) return;
  // After the last segment the walk returns to the first; a path of one segment shows itself
  // again.
  m_current = m_current->next != nullptr ? m_current->next : m_parapet.segments.get();
  showSegment();
}

void CDlgParapetto::close(ParapetAction action) {
  if (!storeSegment()) return;
  m_parapet.action = action;
  // The values of the segment shown last, in walking order, become the defaults that the parapet's
  // destructor stores.
  m_parapet.heightStart = m_heightStart;
  m_parapet.heightEnd = m_heightEnd;
  m_parapet.baseStart = m_baseStart;
  m_parapet.baseEnd = m_baseEnd;
  m_parapet.layerName = m_layer;
  m_parapet.draw2D = m_draw2D != 0;
  m_parapet.relatedToFloor = m_onFloor != 0;
  m_parapet.alignLeft = m_alignLeft != 0;
  m_parapet.thickness = m_thickness;
  EndDialog(IDOK);
}

void CDlgParapetto::OnSave() { close(ParapetAction::Save); }

void CDlgParapetto::OnCreate() { close(ParapetAction::Create); }

void CDlgParapetto::OnCancel() {
  if (m_current != nullptr) HighlightParapetSegment(*m_current, m_parapet, false);
  CDialog::OnCancel();
}

void CDlgParapetto::OnHelp() {
  CDlgSlide help(this);
  help.setSlideName(kHelpSlide);
  help.setTitle(kHelpTitle);
  help.DoModal();
}

// The path must hold at least one segment, because storeSegment uses m_current without a test.
void runParapetDialog(CParapetto& parapet) {
  CDlgParapetto dialog(parapet);
  ModuleResourceScope resources;
  dialog.DoModal();
}

}  // namespace trlv
