// The object substitution dialog.
#include "objects/dialogs/substitution_dialog.h"

#include <strings.h>

#include <algorithm>

#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "objects/dialogs/slide_dialog.h"

namespace trlv {
namespace {

// Lets the user decide, for each parameter of a new object, whether it inherits from the replaced
// object or keeps its own value. setupFromContext and loadOldParameters fill sets and oldRows
// before DoModal; OnInitDialog then shows them, and storeResult writes the outcome back
// afterwards. The handlers work on newRows, a copy of the chosen set, and keep the two lists'
// second columns in step with it. List items are tied to rows by their description text, and a
// row's inheritFrom holds the number of an old parameter, or -1 for none.
enum Column { kNameColumn = 0, kSecondColumn = 1 };

constexpr int kNameWidth = 150;
constexpr int kSecondWidth = 80;

// The search starts before the first item (-1), and the result is also -1 when nothing is
// selected.
int firstSelected(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

std::string itemText(const CListCtrl& list, int item, int column = kNameColumn) {
  return static_cast<const char*>(list.GetItemText(item, column));
}

void addColumns(CListCtrl& list, const char* second) {
  list.InsertColumn(kNameColumn, "Parameters", LVCFMT_LEFT, kNameWidth);
  list.InsertColumn(kSecondColumn, second, LVCFMT_RIGHT, kSecondWidth);
}

// The workIndex of each row's record: the context's own for the first set, the set's for
// the others (the sets lie in the order buildParameterSets made them).
void takeWorkIndexes(CArrayTipologie& sets, const ObjectContext& context) {
  // Moves on only for i > 0, so sets[1] takes the first entry of parameterSets, sets[2] the
  // second; sets may therefore hold at most one element more than parameterSets.
  auto set = context.parameterSets.begin();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const ParameterList& records = i == 0 ? context.parameters : (set++)->parameters;
    for (CInfoParametri& row : sets[i].parameters) {
      const ParameterRecord* record = findParameter(row.number, records);
      // A row without a record of its number inherits nothing.
      row.inheritFrom = record != nullptr ? record->workIndex : -1;
    }
  }
}

}  // namespace

// The comparison is case-sensitive, unlike the name matching in OnInheritAll; with duplicate
// descriptions the first row answers for them.
int findByDescription(const CArrayInfoParametri& rows, const std::string& description) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].description == description) return static_cast<int>(i);
  }
  return -1;
}

BEGIN_MESSAGE_MAP(CDlgSostituisci, CDialog)
  ON_CBN_SELCHANGE(CDlgSostituisci::kSetCombo, &CDlgSostituisci::OnSetChanged)
  ON_BN_CLICKED(CDlgSostituisci::kAssociate, &CDlgSostituisci::OnAssociate)
  ON_BN_CLICKED(CDlgSostituisci::kInheritAll, &CDlgSostituisci::OnInheritAll)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgSostituisci::kNewList, &CDlgSostituisci::OnNewItemChanged)
  ON_EN_CHANGE(CDlgSostituisci::kValue, &CDlgSostituisci::OnValueTyped)
  ON_BN_CLICKED(CDlgSostituisci::kDisplayNew, &CDlgSostituisci::OnDisplayNew)
  ON_STN_CLICKED(CDlgSostituisci::kPicture, &CDlgSostituisci::OnPicture)
END_MESSAGE_MAP()

CDlgSostituisci::~CDlgSostituisci() {
  // The dialog owns the bitmap it loaded last; showPicture has already deleted the earlier ones.
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgSostituisci::setupFromContext(const ObjectContext& context) {
  sets = buildParameterSets(context, false);
  takeWorkIndexes(sets, context);
}

void CDlgSostituisci::loadOldParameters(const ParamSetChoice& choice) {
  // A second call replaces the old rows instead of adding to them.
  oldRows.clear();
  for (const ParameterRecord& record : choice.records) {
    CInfoParametri row;
    row.kind = kUserAssigned;
    row.typeLetter = static_cast<char16_t>(record.typeLetter);
    row.number = record.number;
    row.important = record.important;
    row.value = row.newValue = record.value;
    row.text = row.newText = record.text;
    row.inheritFrom = record.workIndex;
    row.description = replacePositionPlaceholder(record.description, choice.value);
    oldRows.push_back(std::move(row));
  }
}

void CDlgSostituisci::storeResult(ParamSetChoice& choice) const {
  // The records are rebuilt from nothing, so a parameter that the new object lacks does not
  // survive from the replaced one. The rows hold their own values and do not depend on the freed
  // list.
  freeParameterList(choice.records);
  // Index 0 is the last insert set, so it never counts as a named one; the name is compared as
  // well, ignoring case.
  const bool namedSet = chosenSet > 0 && chosenSet < static_cast<int>(sets.size()) &&
                        strcasecmp(sets[chosenSet].name.c_str(), kLastInsertParameters) != 0;
  for (const CInfoParametri& row : newRows) {
    ParameterRecord fields;
    fields.number = row.number;
    fields.kind = kUserAssigned;
    fields.important = 0;
    fields.typeLetter = static_cast<char>(row.typeLetter);
    fields.description = row.description;
    fields.value = row.value;
    fields.text = row.text;
    // The link is written on the stored record that setParameter returns. A row with number 3 and
    // inheritFrom 7 gives record 3 with workIndex 7, or -1 when a named set supplies the values.
    setParameter(fields, choice.records)->workIndex = namedSet ? -1 : row.inheritFrom;
  }
  // Without a named set, changed and setName keep whatever the caller had in them.
  if (namedSet) {
    choice.changed = true;
    choice.setName = sets[chosenSet].name;
  }
}

void CDlgSostituisci::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kOldList, m_oldList);
  DDX_Control(dx, kNewList, m_newList);
  DDX_Control(dx, kSetCombo, m_setCombo);
  DDX_Control(dx, kParameterLabel, m_parameterLabel);
  DDX_Control(dx, kValue, m_valueText);
  DDX_Control(dx, kPicture, m_picture);
  DDX_Check(dx, kDisplayNew, displayNew);
}

BOOL CDlgSostituisci::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members; the lists, combo and
  // picture cannot be used before it.
  CDialog::OnInitDialog();
  setLabel(kNewLabel, kNewObjectString, newName);
  setLabel(kOldLabel, kOldObjectString, oldName);
  showPicture();
  addColumns(m_oldList, "Associated");
  addColumns(m_newList, "Value");
  for (std::size_t i = 0; i < oldRows.size(); ++i) {
    const int item = m_oldList.InsertItem(static_cast<int>(i), oldRows[i].description.c_str());
    m_oldList.SetItemText(item, kSecondColumn, "");
  }
  m_oldList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_setCombo.ResetContent();
  for (const CTipologia& set : sets) m_setCombo.AddString(set.name.c_str());
  if (m_setCombo.GetCount() > 0) {
    chosenSet = 0;
    m_setCombo.SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE, so the set has to be loaded by hand. OnInheritAll comes
    // after it because it walks the items of the new list.
    loadChosenSet();
    OnInheritAll();
  }
  return TRUE;
}

void CDlgSostituisci::setLabel(int id, UINT format, const std::string& name) {
  std::string pattern;
  loadResString(pattern, format);
  CString text;
  // The resource string serves as the format, so it must contain exactly one %s, for the name.
  text.Format(pattern.c_str(), name.c_str());
  SetDlgItemText(id, text.c_str());
}

std::string CDlgSostituisci::shownName() const { return displayNew != 0 ? newName : oldName; }

void CDlgSostituisci::showPicture() {
  // The prefixes differ from those CDlgSlide passes: for the name DOOR this asks for IDB__DOOR,
  // the slide for IDB_DOOR.
  HBITMAP bitmap = loadObjectBitmap("_", "IDB__", shownName());
  // When no picture is found, the previous one stays both on screen and owned.
  if (bitmap == nullptr) return;
  // The control gets the new bitmap before the old one is deleted, so it never refers to a deleted
  // handle.
  m_picture.SetBitmap(bitmap);
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  m_bitmap = bitmap;
}

void CDlgSostituisci::loadChosenSet() {
  CString name;
  const int selected = m_setCombo.GetCurSel();
  if (selected >= 0) m_setCombo.GetLBText(selected, name);
  m_newList.DeleteAllItems();
  // A name that is not found gives a negative index, which becomes 0, the last insert set.
  chosenSet = std::max(0, sets.findByName(static_cast<const char*>(name)));
  // This is a copy: associations and typed values leave sets untouched and are lost when a set is
  // chosen again. The test keeps an empty sets from being indexed.
  newRows = sets.empty() ? CArrayInfoParametri{} : sets[chosenSet].parameters;
  for (std::size_t i = 0; i < newRows.size(); ++i) {
    const int item = m_newList.InsertItem(static_cast<int>(i), newRows[i].description.c_str());
    m_newList.SetItemText(item, kSecondColumn, newRows[i].formatValue(false).c_str());
  }
  // Selecting the first item raises LVN_ITEMCHANGED, whose handler looks the item up in newRows,
  // so the rows must be in place by now.
  m_newList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  refreshOldMarkers();
}

// Matching by name runs on opening and on request, not here; after a change of set the rows carry
// the links that the set's records gave them.
void CDlgSostituisci::OnSetChanged() { loadChosenSet(); }

// The link stores the old parameter's number, not its position: an old row at index 0 with number
// 12 gives inheritFrom 12. The new row's own value stays, so dropAssociations can show it again.
void CDlgSostituisci::associate(int newItem, int oldItem) {
  m_newList.SetItemText(newItem, kSecondColumn, kInheritedMarker);
  const int newRow = findByDescription(newRows, itemText(m_newList, newItem));
  const int oldRow = findByDescription(oldRows, itemText(m_oldList, oldItem));
  if (newRow >= 0 && oldRow >= 0) newRows[newRow].inheritFrom = oldRows[oldRow].number;
}

void CDlgSostituisci::OnAssociate() {
  const int newItem = firstSelected(m_newList);
  const int oldItem = firstSelected(m_oldList);
  // Both lists need a selection; otherwise nothing changes.
  if (newItem < 0 || oldItem < 0) return;
  associate(newItem, oldItem);
  refreshOldMarkers();
}

// Pairs items whose names are equal apart from case, such as Width and WIDTH, taking the first old
// item that fits. New rows without a partner keep the link or value they had.
void CDlgSostituisci::OnInheritAll() {
  for (int newItem = 0; newItem < m_newList.GetItemCount(); ++newItem) {
    const std::string name = itemText(m_newList, newItem);
    for (int oldItem = 0; oldItem < m_oldList.GetItemCount(); ++oldItem) {
      if (strcasecmp(itemText(m_oldList, oldItem).c_str(), name.c_str()) != 0) continue;
      associate(newItem, oldItem);
      m_oldList.SetItemText(oldItem, kSecondColumn, kAssociatedMarker);
      break;
    }
  }
}

void CDlgSostituisci::OnNewItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // The notification also comes for focus changes and for items losing their selection; only an
  // item that has just become selected goes on.
  if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0 ||
      (change->uOldState & LVIS_SELECTED) != 0) {
    return;
  }
  const std::string description = itemText(m_newList, change->iItem);
  const std::string shown = itemText(m_newList, change->iItem, kSecondColumn);
  m_parameterLabel.SetWindowText(description.c_str());
  m_valueText.SetWindowText(shown == kInheritedMarker ? "" : shown.c_str());
  const int row = findByDescription(newRows, description);
  const int inherits = row >= 0 ? newRows[row].inheritFrom : -1;
  // Index -1 addresses every item, so the old list ends up with just the inherited parameter
  // selected, or with none.
  m_oldList.SetItemState(-1, 0, LVIS_SELECTED);
  if (inherits < 0) return;
  for (std::size_t i = 0; i < oldRows.size(); ++i) {
    if (oldRows[i].number != inherits) continue;
    // The row index doubles as the item index, which relies on the old list keeping the order in
    // which OnInitDialog inserted it.
    m_oldList.SetItemState(static_cast<int>(i), LVIS_SELECTED | LVIS_FOCUSED,
                           LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
}

// The label names the parameter being edited, so the item and its row are found through the
// label's text and not through the list's selection.
void CDlgSostituisci::OnValueTyped() {
  CString label;
  CString typed;
  m_parameterLabel.GetWindowText(label);
  m_valueText.GetWindowText(typed);
  for (int item = 0; item < m_newList.GetItemCount(); ++item) {
    if (m_newList.GetItemText(item, kNameColumn) != label) continue;
    m_newList.SetItemText(item, kSecondColumn, typed.c_str());
    const int row = findByDescription(newRows, static_cast<const char*>(label));
    if (row >= 0) {
      CInfoParametri& typedRow = newRows[row];
      // A typed value takes the place of the inheritance.
      typedRow.inheritFrom = -1;
      typedRow.parseNewValue(static_cast<const char*>(typed));
      // parseNewValue fills the new fields, while storeResult reads value and text, so they are
      // copied across.
      typedRow.value = typedRow.newValue;
      typedRow.text = typedRow.newText;
    }
    break;
  }
  // Typing over a named set means its values no longer stand as stored: the rows are kept, but
  // they now count as the last insert set, without links. If set 0 was already chosen, the other
  // rows keep theirs.
  if (chosenSet > 0) dropAssociations();
  chosenSet = 0;
  refreshOldMarkers();
}

// Every new row takes the value shown for it; an item that showed the inherited marker shows
// its value again, so that the list never claims an inheritance that OK would not store.
void CDlgSostituisci::dropAssociations() {
  // The texts are restored first, because inheritFrom still tells which items show the marker; the
  // loop after this one clears it.
  for (int item = 0; item < m_newList.GetItemCount(); ++item) {
    const int row = findByDescription(newRows, itemText(m_newList, item));
    if (row < 0 || newRows[row].inheritFrom < 0) continue;
    m_newList.SetItemText(item, kSecondColumn, newRows[row].formatValue(false).c_str());
  }
  for (CInfoParametri& row : newRows) row.inheritFrom = -1;
}

// Recomputes each marker from newRows. Several new rows may inherit from one old parameter, so its
// marker goes only when the last of them lets go.
void CDlgSostituisci::refreshOldMarkers() {
  for (int item = 0; item < m_oldList.GetItemCount(); ++item) {
    const int row = findByDescription(oldRows, itemText(m_oldList, item));
    if (row < 0) continue;
    const int number = oldRows[row].number;
    const bool inherited = std::any_of(newRows.begin(), newRows.end(), [number](const CInfoParametri& r) {
      return r.inheritFrom == number;
    });
    m_oldList.SetItemText(item, kSecondColumn, inherited ? kAssociatedMarker : "");
  }
}

void CDlgSostituisci::OnDisplayNew() {
  // Brings the check box into displayNew, which shownName reads to choose between the two names.
  UpdateData(TRUE);
  showPicture();
}

void CDlgSostituisci::OnPicture() {
  CDlgSlide slide(this);
  slide.setSlideName(shownName());
  slide.DoModal();
}

}  // namespace trlv
