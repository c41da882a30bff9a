// Controls holding a position in a range: CScrollBar, CSpinButtonCtrl, CSliderCtrl,
// CProgressCtrl.
#include <algorithm>

#include "ui/control_rows.h"

using trlvhost::hasWindow;

namespace {

// Keeps the range, position and step of scroll bars, spins, sliders and progress bars in the
// window record, so the four classes share the same fields and the same two helpers. Getters and
// setters ask hasWindow before they touch the record. Scroll bars and sliders pull the position
// inside as soon as the range changes, while spins and progress bars leave it alone until the
// position is next set.
void setRange(HWND window, int low, int high) {
  window->rangeMin = low;
  window->rangeMax = high;
}

// The position kept inside the range (which may run either way for spins).
int clampToRange(HWND window, int pos) {
  // std::clamp requires its low bound not to exceed its high one, so a spin running from 100 to 0
  // is put in order first; position 120 then becomes 100.
  int low = std::min(window->rangeMin, window->rangeMax);
  int high = std::max(window->rangeMin, window->rangeMax);
  return std::clamp(pos, low, high);
}

}  // namespace

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SCROLLBAR", "", style, rect, parent, id);
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL /*redraw*/) {
  if (!hasWindow(this, "CScrollBar::SetScrollRange")) return;
  setRange(m_hWnd, minPos, maxPos);
  // A narrower range moves the position to the nearer end: 80 becomes 50 when the range shrinks to
  // 0 to 50.
  m_hWnd->pos = clampToRange(m_hWnd, m_hWnd->pos);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
  // Without a window the outputs keep the values the caller gave them, whereas the spin and
  // progress versions set them to zero.
  if (!hasWindow(this, "CScrollBar::GetScrollRange")) return;
  *minPos = m_hWnd->rangeMin;
  *maxPos = m_hWnd->rangeMax;
}

int CScrollBar::SetScrollPos(int pos, BOOL /*redraw*/) {
  if (!hasWindow(this, "CScrollBar::SetScrollPos")) return 0;
  int old = m_hWnd->pos;
  m_hWnd->pos = clampToRange(m_hWnd, pos);
  // The answer is the position before the call; the clamped new one has to be read with
  // GetScrollPos.
  return old;
}

int CScrollBar::GetScrollPos() const {
  return hasWindow(this, "CScrollBar::GetScrollPos") ? m_hWnd->pos : 0;
}

void CScrollBar::ShowScrollBar(BOOL show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) { SetRange32(lower, upper); }

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  if (hasWindow(this, "CSpinButtonCtrl::SetRange32")) setRange(m_hWnd, lower, upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = upper = 0;
  if (!hasWindow(this, "CSpinButtonCtrl::GetRange32")) return;
  lower = m_hWnd->rangeMin;
  upper = m_hWnd->rangeMax;
}

int CSpinButtonCtrl::SetPos(int pos) {
  if (!hasWindow(this, "CSpinButtonCtrl::SetPos")) return 0;
  int old = m_hWnd->pos;
  m_hWnd->pos = clampToRange(m_hWnd, pos);
  // The buddy shows the clamped position, not the requested one: SetPos(150) in a range of 0 to
  // 100 writes "100". Its text is stored directly in the record, so no change notification is sent
  // from here.
  if (m_hWnd->buddy != nullptr && (m_hWnd->style & UDS_SETBUDDYINT) != 0) {
    m_hWnd->buddy->text = std::to_string(m_hWnd->pos);
  }
  return old;
}

int CSpinButtonCtrl::GetPos() const {
  return hasWindow(this, "CSpinButtonCtrl::GetPos") ? m_hWnd->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  if (!hasWindow(this, "CSpinButtonCtrl::SetBuddy")) return nullptr;
  CWnd* old = trlvhost::objectOf(m_hWnd->buddy);
  // The link is to the window, not the object, so the buddy needs its window before this call;
  // without one, the spin ends up with no buddy.
  m_hWnd->buddy = buddy != nullptr ? buddy->m_hWnd : nullptr;
  return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  return hasWindow(this, "CSpinButtonCtrl::GetBuddy") ? trlvhost::objectOf(m_hWnd->buddy) : nullptr;
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("msctls_trackbar32", "", style, rect, parent, id);
}

void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL /*redraw*/) {
  if (!hasWindow(this, "CSliderCtrl::SetRange")) return;
  setRange(m_hWnd, minPos, maxPos);
  m_hWnd->pos = clampToRange(m_hWnd, m_hWnd->pos);
}

int CSliderCtrl::GetRangeMin() const {
  return hasWindow(this, "CSliderCtrl::GetRangeMin") ? m_hWnd->rangeMin : 0;
}

int CSliderCtrl::GetRangeMax() const {
  return hasWindow(this, "CSliderCtrl::GetRangeMax") ? m_hWnd->rangeMax : 0;
}

void CSliderCtrl::SetPos(int pos) {
  if (hasWindow(this, "CSliderCtrl::SetPos")) m_hWnd->pos = clampToRange(m_hWnd, pos);
}

int CSliderCtrl::GetPos() const {
  return hasWindow(this, "CSliderCtrl::GetPos") ? m_hWnd->pos : 0;
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper) { SetRange32(lower, upper); }

void CProgressCtrl::SetRange32(int lower, int upper) {
  if (hasWindow(this, "CProgressCtrl::SetRange32")) setRange(m_hWnd, lower, upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = upper = 0;
  if (!hasWindow(this, "CProgressCtrl::GetRange")) return;
  lower = m_hWnd->rangeMin;
  upper = m_hWnd->rangeMax;
}

int CProgressCtrl::SetPos(int pos) {
  if (!hasWindow(this, "CProgressCtrl::SetPos")) return 0;
  int old = m_hWnd->pos;
  m_hWnd->pos = clampToRange(m_hWnd, pos);
  return old;
}

int CProgressCtrl::GetPos() const {
  return hasWindow(this, "CProgressCtrl::GetPos") ? m_hWnd->pos : 0;
}

// Goes through SetPos and therefore stops at the ends of the range: 95 plus 10 gives 100 in a
// range of 0 to 100, where StepIt would wrap.
int CProgressCtrl::OffsetPos(int delta) { return SetPos(GetPos() + delta); }

int CProgressCtrl::SetStep(int step) {
  if (!hasWindow(this, "CProgressCtrl::SetStep")) return 0;
  int old = m_hWnd->step;
  m_hWnd->step = step;
  return old;
}

int CProgressCtrl::StepIt() {
  if (!hasWindow(this, "CProgressCtrl::StepIt")) return 0;
  int old = m_hWnd->pos;
  // Reaching the end exactly does not wrap. With range 0 to 100 and step 10, 90 goes to 100, and
  // only the next step, to 110, returns to 0.
  int next = m_hWnd->pos + m_hWnd->step;
  // The platform's progress bar wraps to the start when a step passes the end.
  m_hWnd->pos = next > m_hWnd->rangeMax ? m_hWnd->rangeMin : next;
  return old;
}
