// The settings pages' controls that each edit one drawing variable: a table of control,
// variable and kind, with the data exchange, the reading and writing of the record and the
// sign and zero rules of the numeric edits.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/controls/num_edit.h"
#include "core/records/setup_record.h"
#include "uiapi.h"

namespace trlv {

enum class FieldKind {
  Check,          // a check box stored as 0 or 1
  InvertedCheck,  // a check box stored as 1 when cleared, 0 when ticked
  Real,           // a numeric edit of ten decimals
  Whole,          // a numeric edit of whole numbers
  Text,           // a plain edit
  Radio,          // a radio group: the index of the chosen button
};

struct SetupField {
  int control;
  int index;  // of the drawing variable
  FieldKind kind;
  SignRule sign = SignRule::Any;
  int zeroRule = 0;  // not 0: the value 0 is refused
};

// The values of a page's fields, held between the controls and the record.
class SetupFieldSet {
 public:
  explicit SetupFieldSet(std::span<const SetupField> fields);

  // The numeric edits bound to their controls and every value exchanged with its control.
  void exchange(CDataExchange* dx);
  // The rules of the numeric edits; call once the page's window exists.
  void applyRules();
  // [open record] Every value taken from the record / written into it.
  void read(const TRLV_SETUP& setup);
  void write(TRLV_SETUP& setup) const;
  // [working drawing] read from the drawing's record; false when it cannot be opened.
  bool readDrawing();
  // [working drawing] write into the drawing's record; false when it cannot be opened.
  bool writeDrawing() const;
  // True when the numeric edit of that control holds a value its rules accept; else the
  // focus moves into it. No message box: the edit has shown its own on leaving it.
  bool validate(CDialog& page, int control);

 private:
  struct Value {
    int whole = 0;
    double real = 0.0;
    CString text;
  };
  CadvNumEdit* numEdit(int control);

  std::span<const SetupField> m_fields;
  std::vector<Value> m_values;
  std::vector<std::unique_ptr<CadvNumEdit>> m_edits;  // one per field, null when not numeric
};

// The page's validation of each listed control in order; false at the first refused one.
bool validateFields(CDialog& page, SetupFieldSet& fields, std::initializer_list<int> controls);

}  // namespace trlv
