// The list view (report view with columns, items, sub-items, selection, check boxes and
// image lists) and the tree view of the dialog toolkit.
#pragma once

#include "uicontrols.h"
#include "uidc.h"

constexpr int LVCFMT_LEFT = 0x0;
constexpr int LVCFMT_RIGHT = 0x1;
constexpr int LVCFMT_CENTER = 0x2;
constexpr UINT LVIS_FOCUSED = 0x1;
constexpr UINT LVIS_SELECTED = 0x2;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_IMAGE = 0x2;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr UINT LVNI_ALL = 0x0;
constexpr UINT LVNI_FOCUSED = 0x1;
constexpr UINT LVNI_SELECTED = 0x2;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr UINT LVFI_PARAM = 0x1;
constexpr UINT LVFI_STRING = 0x2;
constexpr UINT LVCF_FMT = 0x1;
constexpr UINT LVCF_WIDTH = 0x2;
constexpr UINT LVCF_TEXT = 0x4;
constexpr UINT LVIR_BOUNDS = 0;
constexpr UINT LVIR_LABEL = 2;

struct LVITEM {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
struct LVCOLUMN {
  UINT mask;
  int fmt;
  int cx;
  LPTSTR pszText;
  int cchTextMax;
  int iSubItem;
};
struct LVFINDINFO {
  UINT flags;
  LPCTSTR psz;
  LPARAM lParam;
};
// LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK, NM_DBLCLK, LVN_COLUMNCLICK.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
using NM_LISTVIEW = NMLISTVIEW;
using LPNMLISTVIEW = NMLISTVIEW*;
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

// An iteration position over selected items (GetFirstSelectedItemPosition).
struct POSITION__;
using POSITION = POSITION__*;

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  DWORD SetExtendedStyle(DWORD exStyle);
  DWORD GetExtendedStyle() const;
  // Returns the new column's index, -1 when it cannot.
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  // Inserts an item (in order with LVS_SORTASCENDING); its index, -1 when it cannot.
  int InsertItem(int index, LPCTSTR text);
  int InsertItem(int index, LPCTSTR text, int image);
  int InsertItem(const LVITEM* item);
  BOOL SetItem(const LVITEM* item);
  BOOL GetItem(LVITEM* item) const;
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  int GetItemText(int item, int subItem, LPTSTR buffer, int size) const;
  // Changes the state bits of mask (item -1: every item); sends LVN_ITEMCHANGED for each
  // item whose state changed.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  BOOL GetCheck(int item) const;
  UINT GetSelectedCount() const;
  // The next item after start (-1: from the first) with all the LVNI_ flags; -1 when none.
  int GetNextItem(int start, UINT flags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  int GetSelectionMark() const;
  int SetSelectionMark(int index);
  int FindItem(LVFINDINFO* info, int start = -1) const;
  BOOL EnsureVisible(int item, BOOL partialOK);
  BOOL RedrawItems(int first, int last);
  BOOL Update(int item);
  // The list does not own the image list.
  CImageList* SetImageList(CImageList* images, int which);
  CImageList* GetImageList(int which) const;
  // The row's rectangle in the list's client area: rows of 16 pixels under a header of 20
  // (none with LVS_NOCOLUMNHEADER), as wide as the columns. FALSE for no such row.
  BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
  // Paints one row of an owner-drawn report list (LVS_OWNERDRAWFIXED); the list calls it for
  // every row when it is painted. The base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
};

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;
// Special insertion places and parents.
extern HTREEITEM const TVI_ROOT;
extern HTREEITEM const TVI_FIRST;
extern HTREEITEM const TVI_LAST;
extern HTREEITEM const TVI_SORT;
constexpr UINT TVE_COLLAPSE = 0x1;
constexpr UINT TVE_EXPAND = 0x2;
constexpr UINT TVE_TOGGLE = 0x3;
constexpr UINT TVGN_ROOT = 0x0;
constexpr UINT TVGN_NEXT = 0x1;
constexpr UINT TVGN_PREVIOUS = 0x2;
constexpr UINT TVGN_PARENT = 0x3;
constexpr UINT TVGN_CHILD = 0x4;
constexpr UINT TVGN_CARET = 0x9;
constexpr UINT TVIF_TEXT = 0x1;
constexpr UINT TVIF_IMAGE = 0x2;
constexpr UINT TVIF_PARAM = 0x4;
constexpr UINT TVIF_HANDLE = 0x10;
constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
constexpr int TVSIL_NORMAL = 0;
constexpr UINT TVC_UNKNOWN = 0x0;
constexpr UINT TVC_BYMOUSE = 0x1;

struct TVITEM {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPTSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
// TVN_SELCHANGING and TVN_SELCHANGED.
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;
// TVN_BEGINLABELEDIT and TVN_ENDLABELEDIT: item.hItem, item.lParam and item.pszText (the
// edited text at the end; null when the edit was cancelled).
struct NMTVDISPINFO {
  NMHDR hdr;
  TVITEM item;
};
using LPNMTVDISPINFO = NMTVDISPINFO*;

class CTreeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Inserts under parent after the item given (TVI_FIRST, TVI_LAST, TVI_SORT or a sibling);
  // null when it cannot.
  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  // The same with the indexes of the item's image and of its image while selected.
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  // The tree does not own the image list.
  CImageList* SetImageList(CImageList* images, int which);
  CImageList* GetImageList(int which) const;
  // Starts editing the item's label (TVS_EDITLABELS): TVN_BEGINLABELEDIT, which the parent
  // refuses with a nonzero result. The driver's "> label" line ends the edit with
  // TVN_ENDLABELEDIT; a nonzero result there gives the item the edited text. FALSE when the
  // edit did not start.
  BOOL EditLabel(HTREEITEM item);
  // The item whose label is being edited, null when none.
  HTREEITEM GetEditingItem() const;
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetSelectedItem() const;
  BOOL ItemHasChildren(HTREEITEM item) const;
  // Selects an item (null: none), sending TVN_SELCHANGING and TVN_SELCHANGED.
  BOOL SelectItem(HTREEITEM item);
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL Expand(HTREEITEM item, UINT code);
};
