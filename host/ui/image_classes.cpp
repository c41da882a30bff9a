// CBitmap and CImageList.
#include "platform/bitmaps.h"
#include "uicontrols.h"

// Wraps a bitmap handle and keeps the bookkeeping of an image list. CBitmap holds one handle at a
// time, while CImageList stores only the image size and the count, not the pixels. Creating a list
// from a resource loads a temporary CBitmap, takes the height from it and passes it to Add.
BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }

BOOL CBitmap::LoadBitmap(LPCTSTR name) {
  // Frees the handle held so far, which the next line would otherwise leak.
  DeleteObject();
  m_bitmap = ::LoadBitmap(AfxGetResourceHandle(), name);
  return m_bitmap != nullptr ? TRUE : FALSE;
}

BOOL CBitmap::Attach(HBITMAP bitmap) {
  if (m_bitmap != nullptr || bitmap == nullptr) return FALSE;
  m_bitmap = bitmap;
  return TRUE;
}

// The caller takes over the handle and must delete it.
HBITMAP CBitmap::Detach() {
  HBITMAP bitmap = m_bitmap;
  m_bitmap = nullptr;
  return bitmap;
}

BOOL CBitmap::DeleteObject() {
  if (m_bitmap == nullptr) return FALSE;
  ::DeleteObject(m_bitmap);
  m_bitmap = nullptr;
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const { return ::GetObject(m_bitmap, sizeof(BITMAP), info); }

BOOL CImageList::Create(int cx, int cy, UINT /*flags*/, int /*initial*/, int /*grow*/) {
  if (cx <= 0 || cy <= 0) return FALSE;
  m_cx = cx;
  m_cy = cy;
  m_count = 0;
  m_created = true;
  return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int /*grow*/, COLORREF mask) {
  CBitmap bitmap;
  if (cx <= 0 || !bitmap.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info{};
  bitmap.GetBitmap(&info);
  m_cx = cx;
  m_cy = info.bmHeight;
  m_count = 0;
  m_created = true;
  return Add(&bitmap, mask) >= 0 ? TRUE : FALSE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF /*mask*/) {
  BITMAP info{};
  if (!m_created || bitmap == nullptr || bitmap->GetBitmap(&info) == 0) return -1;
  int first = m_count;
  // Only whole images count: a bitmap 70 wide with m_cx 16 adds 4. Both Create forms refuse a
  // width below 1, so the division is defined.
  m_count += info.bmWidth / m_cx;
  return first;
}

BOOL CImageList::DeleteImageList() {
  bool was = m_created;
  m_created = false;
  m_count = 0;
  return was ? TRUE : FALSE;
}
