// Reading and writing an object's DXF groups in a drawing file.
#include "io/dxf_text_filer.h"

#include "io/dxf_angles.h"

namespace trlvhost {

namespace {

constexpr int kExtendedDataStart = 1001;
constexpr int kSubclassMarker = 100;
constexpr int kYOffset = 10;
constexpr int kZOffset = 20;

// The first code of each block of point codes: X at +0..9, Y at +10..19, Z at +20..29.
constexpr int kPointBlocks[] = {10, 110, 210, 1010};
constexpr int kPointBlockSize = 30;

}  // namespace

int pointXCode(int code) {
  for (int first : kPointBlocks) {
    if (code >= first && code < first + kPointBlockSize) {
      return first + (code - first) % kYOffset;
    }
  }
  return code;
}

DxfFileInFiler::DxfFileInFiler(std::span<const DxfGroup> groups, AcDbDatabase* db)
    : m_groups(groups), m_db(db), m_firstUnread(groups.size()) {}

const DxfGroup* DxfFileInFiler::current() const {
  if (m_groups.empty()) return nullptr;
  return &m_groups[std::min(m_lastStart, m_groups.size() - 1)];
}

bool DxfFileInFiler::atExtendedDataStart() const {
  return m_pos < m_groups.size() && m_groups[m_pos].code == kExtendedDataStart;
}

// Turns the group at m_pos (and, for a point, its Y and Z groups) into item.
Acad::ErrorStatus DxfFileInFiler::take(resbuf* item) {
  const DxfGroup& group = m_groups[m_pos];
  m_lastStart = m_pos++;
  item->rbnext = nullptr;
  item->restype = static_cast<short>(group.code);
  switch (group.type) {
    case RTREAL:
      item->resval.rreal = group.real;
      break;
    case RTSHORT:
      item->resval.rint = static_cast<short>(group.integer);
      break;
    case RTLONG:
      item->resval.rlong = static_cast<std::int32_t>(group.integer);
      break;
    case RT3DPOINT: {
      double* point = item->resval.rpoint;
      point[0] = group.real;
      point[1] = point[2] = 0.0;
      if (pointXCode(group.code) != group.code) break;  // a Y or Z without its X
      for (int axis = 1; axis <= 2; ++axis) {
        if (m_pos < m_groups.size() && m_groups[m_pos].code == group.code + axis * kYOffset) {
          point[axis] = m_groups[m_pos++].real;
        }
      }
      break;
    }
    case RTENAME: {
      AcDbHandle handle(group.text.c_str());
      AcDbObjectId id;
      if (!handle.isNull()) {
        // A reference to an object not read yet makes its id now; it is filled when read.
        m_db->getAcDbObjectId(id, true, handle);
      }
      acdbGetAdsName(item->resval.rlname, id);  // a null id gives the null name on purpose
      break;
    }
    default:
      item->resval.rstring = const_cast<char*>(group.text.c_str());
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus DxfFileInFiler::readItem(resbuf* item) {
  if (m_pos >= m_groups.size() || m_inExtendedData || atExtendedDataStart()) {
    return Acad::eEndOfFile;
  }
  return take(item);
}

Acad::ErrorStatus DxfFileInFiler::pushBackItem() {
  m_pos = m_lastStart;
  return Acad::eOk;
}

bool DxfFileInFiler::atEOF() { return m_pos >= m_groups.size(); }

bool DxfFileInFiler::atSubclassData(const char* subClassName) {
  if (m_pos >= m_groups.size() || !m_groups[m_pos].is(kSubclassMarker, subClassName)) return false;
  ++m_pos;
  return true;
}

bool DxfFileInFiler::atExtendedData() { return atEOF() || atExtendedDataStart(); }

Acad::ErrorStatus DxfFileInFiler::readExtendedDataItem(resbuf* item) {
  while (!m_inExtendedData && m_pos < m_groups.size() && !atExtendedDataStart()) {
    if (m_unread == 0) m_firstUnread = m_pos;
    ++m_pos;
    ++m_unread;
  }
  m_inExtendedData = true;
  if (m_pos >= m_groups.size()) return Acad::eEndOfFile;
  return take(item);
}

Acad::ErrorStatus DxfFileInFiler::writeItem(const resbuf&) { return Acad::eNotApplicable; }

Acad::ErrorStatus DxfFileInFiler::writePoint(int, const AcGePoint3d&, bool) {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus DxfFileOutFiler::keep(Acad::ErrorStatus status) {
  if (m_status == Acad::eOk) m_status = status;
  return status;
}

Acad::ErrorStatus DxfFileOutFiler::readItem(resbuf*) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfFileOutFiler::pushBackItem() { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfFileOutFiler::readExtendedDataItem(resbuf*) { return Acad::eNotApplicable; }

void DxfFileOutFiler::holdKeptGroups(const resbuf* kept) {
  m_kept.clear();
  m_section.clear();
  for (const resbuf* rb = kept; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kSubclassMarker) {
      m_kept.push_back({rb->resval.rstring != nullptr ? rb->resval.rstring : "", {}});
      continue;
    }
    if (m_kept.empty()) m_kept.push_back({});
    m_kept.back().groups.push_back(rb);
  }
}

Acad::ErrorStatus DxfFileOutFiler::writeKept(bool all) {
  std::vector<KeptRun> runs = std::move(m_kept);
  m_kept.clear();
  Acad::ErrorStatus es = Acad::eOk;
  for (const KeptRun& run : runs) {
    const bool here = run.section == m_section;
    if (!here && !all) {
      m_kept.push_back(run);
      continue;
    }
    if (!here && !run.section.empty()) es = keep(m_writer.writeString(kSubclassMarker, run.section));
    for (const resbuf* rb : run.groups) {
      if (es == Acad::eOk) es = writeGroup(*rb);
    }
  }
  return es;
}

Acad::ErrorStatus DxfFileOutFiler::endRecord() {
  Acad::ErrorStatus es = writeKept(true);
  m_section.clear();
  return es;
}

// A marker ends a section and the extended data the object's own groups: the kept groups of
// what ends go first.
Acad::ErrorStatus DxfFileOutFiler::writeItem(const resbuf& item) {
  if (!m_kept.empty() && (item.restype == kSubclassMarker || item.restype == kExtendedDataStart)) {
    Acad::ErrorStatus es = writeKept(item.restype == kExtendedDataStart);
    if (es != Acad::eOk) return es;
  }
  if (item.restype == kSubclassMarker) m_section = item.resval.rstring != nullptr ? item.resval.rstring : "";
  return writeGroup(item);
}

// A 0 group starts a record: a foreign entity holds the records that follow it in the file.
Acad::ErrorStatus DxfFileOutFiler::writeGroup(const resbuf& item) {
  int code = item.restype;
  if (code == 0 && item.resval.rstring != nullptr) m_recordType = item.resval.rstring;
  switch (acdbGroupCodeToType(code) == RTNONE ? RTNONE : dxfFileGroupType(code)) {
    case RTREAL:
      if (isDegreeGroup(m_recordType, code)) return keep(m_writer.writeDegrees(code, item.resval.rreal));
      return keep(m_writer.writeReal(code, item.resval.rreal));
    case RTSHORT:
      return keep(m_writer.writeInteger(code, item.resval.rint));
    case RTLONG:
      return keep(m_writer.writeInteger(code, item.resval.rlong));
    case RT3DPOINT: {
      const double* p = item.resval.rpoint;
      return writePoint(code, AcGePoint3d(p[0], p[1], p[2]), true);
    }
    case RTENAME: {
      AcDbObjectId id;
      acdbGetObjectId(id, item.resval.rlname);  // a null or dead name is written as no object
      return keep(m_writer.writeRaw(code, id.isNull() ? "0" : id.handle().toString()));
    }
    case RTSTR:
      return keep(m_writer.writeString(code, item.resval.rstring ? item.resval.rstring : ""));
    default:  // the union member of a code without a kind cannot be known
      return keep(m_writer.refuse(code, "a value of a code without a kind"));
  }
}

Acad::ErrorStatus DxfFileOutFiler::writePoint(int code, const AcGePoint3d& value, bool is3d) {
  if (dxfFileGroupType(code) != RT3DPOINT || pointXCode(code) != code) {
    return keep(m_writer.refuse(code, "a point"));
  }
  Acad::ErrorStatus es = m_writer.writeReal(code, value.x);
  if (es == Acad::eOk) es = m_writer.writeReal(code + kYOffset, value.y);
  if (es == Acad::eOk && is3d) es = m_writer.writeReal(code + kZOffset, value.z);
  return keep(es);
}

}  // namespace trlvhost
