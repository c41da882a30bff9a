// DXF filers over result-buffer lists.
#include "db/resbuf_dxf_filer.h"

#include <cmath>
#include <cstring>

#include "db/xdata_store.h"

namespace trlvhost {

// The writer appends a copy of each group to a list it owns; the reader walks a list owned by the
// caller, with m_next as its position and m_last as the item that can be pushed back. An object's
// own groups end at the first -3 or 1001, and readExtendedDataItem carries on from the 1001. Each
// filer answers calls for the other direction with eNotApplicable.
ResbufDxfWriter::ResbufDxfWriter(AcDbDatabase* db, AcDb::FilerType type) : m_db(db), m_type(type) {}

Acad::ErrorStatus ResbufDxfWriter::readItem(resbuf*) { return Acad::eNotApplicable; }

Acad::ErrorStatus ResbufDxfWriter::readExtendedDataItem(resbuf*) { return Acad::eNotApplicable; }

Acad::ErrorStatus ResbufDxfWriter::writeItem(const resbuf& item) {
  if (m_status != Acad::eOk) return m_status;
  resbuf* copy = copyNode(item);
  // The failure is kept in m_status, so later writes are refused and the list never continues past
  // a missing group.
  if (copy == nullptr) return m_status = Acad::eOutOfMemory;
  if (m_tail == nullptr) {
    m_head.reset(copy);
  } else {
    m_tail->rbnext = copy;
  }
  m_tail = copy;
  return Acad::eOk;
}

// A list has no 2D points: the third coordinate is kept (0 for 2D points).
Acad::ErrorStatus ResbufDxfWriter::writePoint(int code, const AcGePoint3d& value, bool /*is3d*/) {
  resbuf rb{};
  rb.restype = static_cast<short>(code);
  rb.resval.rpoint[0] = value.x;
  rb.resval.rpoint[1] = value.y;
  rb.resval.rpoint[2] = value.z;
  return writeItem(rb);
}

bool writesEveryGroup(const AcDbDxfFiler* filer) {
  const auto* writer = dynamic_cast<const ResbufDxfWriter*>(filer);
  return writer != nullptr && writer->isComplete();
}

ResbufPtr ResbufDxfWriter::release() {
  // The nodes now belong to the caller; with the old tail, the next writeItem would append to the
  // released list.
  m_tail = nullptr;
  return std::move(m_head);
}

ResbufDxfReader::ResbufDxfReader(const resbuf* list, AcDbDatabase* db, AcDb::FilerType type)
    : m_db(db), m_type(type), m_next(list) {
  while (m_next != nullptr && (m_next->restype == -1 || m_next->restype == 0)) {
    m_next = m_next->rbnext;
  }
}

bool ResbufDxfReader::startsExtendedData(const resbuf* rb) {
  return rb == nullptr || rb->restype == -3 || rb->restype == 1001;
}

Acad::ErrorStatus ResbufDxfReader::readItem(resbuf* item) {
  if (m_status != Acad::eOk) return m_status;
  if (startsExtendedData(m_next)) return Acad::eEndOfFile;
  *item = *m_next;
  // The item is a shallow copy: its string still belongs to the list, and only the link is cut.
  item->rbnext = nullptr;
  m_last = m_next;
  m_next = m_next->rbnext;
  return Acad::eOk;
}

Acad::ErrorStatus ResbufDxfReader::readExtendedDataItem(resbuf* item) {
  if (m_status != Acad::eOk) return m_status;
  if (!m_inExtendedData) {
    while (m_next != nullptr && m_next->restype != 1001) m_next = m_next->rbnext;
    // The jump to the first 1001 is made once; later calls return every following group up to the
    // end of the list.
    m_inExtendedData = true;
  }
  if (m_next == nullptr) return Acad::eEndOfFile;
  *item = *m_next;
  item->rbnext = nullptr;
  m_last = m_next;
  m_next = m_next->rbnext;
  return Acad::eOk;
}

Acad::ErrorStatus ResbufDxfReader::pushBackItem() {
  // Only the latest item can go back, and only once: after a push back m_next equals m_last, so a
  // second call fails this test.
  if (m_last == nullptr || m_last->rbnext != m_next) return Acad::eInvalidInput;
  m_next = m_last;
  return Acad::eOk;
}

bool ResbufDxfReader::atEOF() { return m_status != Acad::eOk || startsExtendedData(m_next); }

bool ResbufDxfReader::atSubclassData(const char* subClassName) {
  if (m_next == nullptr || m_next->restype != 100 || m_next->resval.rstring == nullptr) return false;
  if (std::strcmp(m_next->resval.rstring, subClassName) != 0) return false;
  // The marker is consumed only on a match, and can then be pushed back like an item that was
  // read.
  m_last = m_next;
  m_next = m_next->rbnext;
  return true;
}

bool ResbufDxfReader::atExtendedData() { return startsExtendedData(m_next); }

Acad::ErrorStatus ResbufDxfReader::writeItem(const resbuf&) { return Acad::eNotApplicable; }

Acad::ErrorStatus ResbufDxfReader::writePoint(int, const AcGePoint3d&, bool) {
  return Acad::eNotApplicable;
}

std::optional<int> firstNonFiniteGroup(const resbuf* list) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    switch (acdbGroupCodeToType(rb->restype)) {
      case RTREAL:
        if (!std::isfinite(rb->resval.rreal)) return rb->restype;
        break;
      case RT3DPOINT:
        for (int i = 0; i < 3; ++i) {
          // For a point with code 10, a bad x gives 10, a bad y 20 and a bad z 30.
          if (!std::isfinite(rb->resval.rpoint[i])) return rb->restype + 10 * i;
        }
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace trlvhost
