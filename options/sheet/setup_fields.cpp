// The table-driven fields of the settings pages.
#include "options/sheet/setup_fields.h"

namespace trlv {
namespace {

// Drives a page's controls from a table in which each row ties a control to a setting index and a
// kind. Values travel in two steps: read and write move them between the settings and m_values,
// and exchange moves them between m_values and the controls. A page therefore reads before it
// fills its controls, and takes the controls' contents in before it writes. Table, values and
// edits are parallel lists sharing one index.
constexpr int kRealDecimals = 10;

bool isNumeric(FieldKind kind) { return kind == FieldKind::Real || kind == FieldKind::Whole; }
bool isCheck(FieldKind kind) { return kind == FieldKind::Check || kind == FieldKind::InvertedCheck; }

}  // namespace

SetupFieldSet::SetupFieldSet(std::span<const SetupField> fields)
    : m_fields(fields), m_values(fields.size()) {
  for (const SetupField& field : m_fields)
    m_edits.push_back(isNumeric(field.kind) ? std::make_unique<CadvNumEdit>() : nullptr);
}

// Null both for a control outside the table and for one whose field is not numeric.
CadvNumEdit* SetupFieldSet::numEdit(int control) {
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    if (m_fields[i].control == control) return m_edits[i].get();
  return nullptr;
}

void SetupFieldSet::exchange(CDataExchange* dx) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const SetupField& field = m_fields[i];
    Value& value = m_values[i];
    // Attaches the edit object to its control before the text is exchanged; later exchanges find
    // it already attached.
    if (m_edits[i]) DDX_Control(dx, field.control, *m_edits[i]);
    switch (field.kind) {
      case FieldKind::Check:
      case FieldKind::InvertedCheck: DDX_Check(dx, field.control, value.whole); break;
      case FieldKind::Real: DDX_Text(dx, field.control, value.real); break;
      case FieldKind::Whole: DDX_Text(dx, field.control, value.whole); break;
      case FieldKind::Radio: DDX_Radio(dx, field.control, value.whole); break;
      case FieldKind::Text: DDX_Text(dx, field.control, value.text); break;
    }
  }
}

void SetupFieldSet::applyRules() {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (!m_edits[i]) continue;
    m_edits[i]->setRules(m_fields[i].sign, m_fields[i].zeroRule);
    m_edits[i]->setDecimals(m_fields[i].kind == FieldKind::Real ? kRealDecimals : 0);
  }
}

void SetupFieldSet::read(const TRLV_SETUP& setup) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const SetupField& field = m_fields[i];
    const SetupVariable& entry = setup.entry(field.index);
    Value& value = m_values[i];
    // The inversion happens here and in write, so m_values holds the tick as shown: a stored 0
    // reads as 1, ticked, and is written back as 0.
    if (field.kind == FieldKind::InvertedCheck) {
      value.whole = entry.shortValue != 0 ? 0 : 1;
    } else if (isCheck(field.kind)) {
      value.whole = entry.shortValue != 0 ? 1 : 0;
    } else if (field.kind == FieldKind::Whole || field.kind == FieldKind::Radio) {
      value.whole = entry.shortValue;
    } else if (field.kind == FieldKind::Real) {
      value.real = entry.realValue;
    } else {
      value.text = entry.text.c_str();
    }
  }
}

void SetupFieldSet::write(TRLV_SETUP& setup) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const SetupField& field = m_fields[i];
    SetupVariable& entry = setup.entry(field.index);
    const Value& value = m_values[i];
    if (field.kind == FieldKind::InvertedCheck) {
      entry.shortValue = value.whole != 0 ? 0 : 1;
    } else if (isCheck(field.kind)) {
      // Reduces a tick to 0 or 1: a stored 5 reads as 1 and is written back as 1.
      entry.shortValue = value.whole != 0 ? 1 : 0;
    } else if (field.kind == FieldKind::Whole || field.kind == FieldKind::Radio) {
      // The cast keeps 16 bits, so a value must lie between -32768 and 32767 to be stored as
      // entered.
      entry.shortValue = static_cast<std::int16_t>(value.whole);
    } else if (field.kind == FieldKind::Real) {
      entry.realValue = value.real;
    } else {
      entry.text = static_cast<const char*>(value.text);
    }
  }
}

bool SetupFieldSet::readDrawing() {
  TRLV_SETUP* setup = openSetup(true);
  // On failure the values stay as they were, and the settings are closed only when they were
  // opened.
  if (setup == nullptr) return false;
  read(*setup);
  setup->close();
  return true;
}

bool SetupFieldSet::writeDrawing() const {
  TRLV_SETUP* setup = openSetup(false);
  if (setup == nullptr) return false;
  write(*setup);
  setup->close();
  return true;
}

bool SetupFieldSet::validate(CDialog& page, int control) {
  CadvNumEdit* edit = numEdit(control);
  // A control without a numeric edit has nothing to check and passes.
  if (edit == nullptr || edit->validate(false)) return true;
  page.GotoDlgCtrl(edit);
  return false;
}

bool validateFields(CDialog& page, SetupFieldSet& fields, std::initializer_list<int> controls) {
  // Stops at the first failure, leaving the focus on that control; an empty list passes.
  for (int control : controls)
    if (!fields.validate(page, control)) return false;
  return true;
}

}  // namespace trlv
