// The object parameter dialog: its sets from the context, the values back into it, and the
// buttons that end it.
#include "objects/dialogs/parameter_dialog.h"

#include <strings.h>

#include "core/records/setup_record.h"
#include "objects/definitions/definition_writeback.h"

namespace trlv {
namespace {

// Carries parameter values between an object's context and the dialog's rows. setupFromContext
// builds the sets and picks the current one, loadSelectedSet copies that set into rows for
// editing, endWith records the button that closed the dialog, and applyToContext writes the rows
// back. Each row keeps the set's value beside the new one, and that pair decides whether the user
// edited the set or took it as it was.
constexpr int kShowOnlyImportantVariable = 115;  // MOSTRAPRPRINC

bool isLastInsert(const std::string& name) {
  return strcasecmp(name.c_str(), kLastInsertParameters) == 0;
}

// A new value the user left as the set gave it. Both values come from the same record
// unless the user changed one, so exact comparison is what is meant.
bool unchanged(const CInfoParametri& row) {
  return row.typeLetter == u'S' ? row.newText == row.text : row.newValue == row.value;
}

// The parameter takes the row's new value; true when that changed it.
bool takeNewValue(const CInfoParametri& row, ParameterRecord& parameter) {
  if (row.typeLetter == u'S') {
    if (parameter.text == row.newText) return false;
    parameter.text = row.newText;
    return true;
  }
  if (parameter.value == row.newValue) return false;  // exact: see unchanged()
  parameter.value = row.newValue;
  return true;
}

bool writesDefaults(int mode) { return mode == kInsertMode || mode == kOpeningLabelMode; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgParObj, CDialog)
  ON_BN_CLICKED(CDlgParObj::kSelect, &CDlgParObj::OnSelect)
  ON_BN_CLICKED(CDlgParObj::kAll, &CDlgParObj::OnAll)
  ON_BN_CLICKED(CDlgParObj::kApply, &CDlgParObj::OnApply)
  ON_BN_CLICKED(CDlgParObj::kFromDrawing, &CDlgParObj::OnFromDrawing)
  ON_BN_CLICKED(CDlgParObj::kFromObject, &CDlgParObj::OnFromObject)
  ON_BN_CLICKED(CDlgParObj::kOnlyImportant, &CDlgParObj::OnOnlyImportant)
  ON_CBN_SELCHANGE(CDlgParObj::kSetCombo, &CDlgParObj::OnSetChanged)
  ON_NOTIFY(HDN_TRACK, CDlgParObj::kHeader, &CDlgParObj::OnHeaderTrack)
END_MESSAGE_MAP()

CDlgParObj::~CDlgParObj() {
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgParObj::setupFromContext(const ObjectContext& context, int focusedRow) {
  sets = buildParameterSets(context, true);
  // A name not found gives a negative index, which falls back to the first set.
  chosenSet = std::max(0, sets.findByName(context.parameterSetName));
  focusRow = focusedRow;
  const std::string heading = insertMode == 1 ? "Insert object:" : "Modify object:";
  title = (heading + context.definitionFile).substr(0, kTitleCapacity - 1);
  int important = 1;
  // onlyImportant keeps its present value when the setup has none stored.
  if (getSetupInt(kShowOnlyImportantVariable, important)) onlyImportant = important;
}

bool CDlgParObj::applyToContext(ObjectContext& context) const {
  std::string name = sets[chosenSet].name;
  // The last-insert set counts as edited from the start; another set does so at its first changed
  // row, and its name is then replaced, because the values no longer match it.
  bool edited = true;
  if (!isLastInsert(name)) {
    edited = false;
    for (int i = 0; i < rowCount && !edited; ++i) {
      if (!unchanged(rows[i])) {
        name = kLastInsertParameters;
        edited = true;
      }
    }
  }
  context.parameterSetName = name;
  for (int i = 0; i < rowCount; ++i) {
    ParameterRecord* parameter = findParameter(rows[i].number, context.parameters);
    // takeNewValue compares with the object's value, not the set's. If the object has 80 and a
    // named set gives 90, the parameter becomes 90 but the name stays and no default is written.
    // Typing 100 instead changes the name too, and in a mode that writes defaults 100 goes into
    // the VAR section.
    if (parameter == nullptr || !takeNewValue(rows[i], *parameter)) continue;
    if (edited && writesDefaults(context.mode) && context.lines != nullptr) {
      writeVarDefault(*context.lines, *parameter);
    }
  }
  setSetupInt(kShowOnlyImportantVariable, onlyImportant);
  return true;
}

int CDlgParObj::focusedParameter(int& focusedRow) {
  // The focused row is counted from the first one shown: index 12 with firstRow 10 gives 2. It is
  // stored even when the index is out of range and 0 is returned.
  focusRow = focusedIndex - firstRow;
  focusedRow = focusRow;
  if (focusedIndex < 0 || focusedIndex >= static_cast<int>(rows.size())) return 0;
  return rows[focusedIndex].number;
}

void CDlgParObj::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kSetCombo, m_setCombo);
  DDX_Control(dx, kPicture, m_picture);
  DDX_Check(dx, kOnlyImportant, onlyImportant);
}

void CDlgParObj::loadSelectedSet() {
  // GetCurSel gives -1 when nothing is selected, which becomes the first set.
  chosenSet = std::max(0, m_setCombo.GetCurSel());
  rows.clear();
  // Two passes put the important rows first and keep the set's order within each group: rows
  // marked 0, 1, 0, 1 come out as second, fourth, first, third.
  for (int important : {1, 0}) {
    for (const CInfoParametri& row : sets[chosenSet].parameters) {
      if ((row.important != 0) == (important != 0)) rows.push_back(row);
    }
  }
}

// Relies on the order made by loadSelectedSet, so the count can stop at the first ordinary row;
// among must not exceed the number of rows.
int CDlgParObj::leadingImportantRows(int among) const {
  int count = 0;
  while (count < among && rows[count].important != 0) ++count;
  return count;
}

void CDlgParObj::endWith(Choice ended) {
  // When the data exchange fails, the dialog stays open and choice keeps its old value.
  if (!UpdateData(TRUE)) return;
  choice = ended;
  EndDialog(IDOK);
}

void CDlgParObj::OnOK() { endWith(kChoseOk); }
void CDlgParObj::OnSelect() { endWith(kChoseSelect); }
void CDlgParObj::OnAll() { endWith(kChoseAll); }
void CDlgParObj::OnApply() { endWith(kChoseApply); }
void CDlgParObj::OnFromDrawing() { endWith(kChoseFromDrawing); }
void CDlgParObj::OnFromObject() { endWith(kChoseFromObject); }

}  // namespace trlv
