// The DXF filers of drawing files: one reads an object's groups as the file gave them, one
// writes an object's groups into the file's text. Handles in the file become object ids of
// the database being read (ids of objects not read yet are made and filled later).
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "io/dxf_group_reader.h"
#include "io/dxf_group_writer.h"

namespace trlvhost {

// Over the groups of one object (without its leading 0 group). Points are gathered from
// their X, Y and Z groups; strings point into the groups, which outlive the filer.
class DxfFileInFiler : public AcDbDxfFiler {
 public:
  DxfFileInFiler(std::span<const DxfGroup> groups, AcDbDatabase* db);

  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return m_db; }

  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override;
  bool atSubclassData(const char* subClassName) override;
  bool atExtendedData() override;
  Acad::ErrorStatus readExtendedDataItem(resbuf* item) override;
  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writePoint(int code, const AcGePoint3d& value, bool is3d) override;

  // The group read last (or the first, before any read), for messages.
  const DxfGroup* current() const;
  // The index in the groups of the item read last.
  std::size_t lastIndex() const { return m_lastStart; }
  // How many of the object's own groups its dxfInFields left unread (groups it does not know),
  // and the index of the first of them (the size of the groups when none was left).
  int unreadGroups() const { return m_unread; }
  std::size_t firstUnread() const { return m_firstUnread; }

 private:
  bool atExtendedDataStart() const;
  Acad::ErrorStatus take(resbuf* item);

  std::span<const DxfGroup> m_groups;
  AcDbDatabase* m_db;
  std::size_t m_pos = 0;
  std::size_t m_lastStart = 0;
  Acad::ErrorStatus m_status = Acad::eOk;
  int m_unread = 0;
  std::size_t m_firstUnread;
  bool m_inExtendedData = false;
};

// Into a group writer. Ids are written as the handles of their objects ("0" for none).
class DxfFileOutFiler : public AcDbDxfFiler {
 public:
  DxfFileOutFiler(DxfGroupWriter& writer, AcDbDatabase* db) : m_writer(writer), m_db(db) {}

  // The DXF type of the record written next: its degree groups are converted from radians.
  void setRecordType(std::string recordType) { m_recordType = std::move(recordType); }
  // The groups the object written next holds that its class does not model
  // (AcDbObject::hostKeptGroups): each run goes at the end of the subclass section it was
  // read in, before the next marker or the extended data; runs of a section the class does
  // not write go before the extended data or, by endRecord, at the record's end, under their
  // marker. The list outlives the record's writing.
  void holdKeptGroups(const resbuf* kept);
  // Writes what is still held of the record's kept groups.
  Acad::ErrorStatus endRecord();

  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return m_db; }

  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return true; }
  bool atSubclassData(const char*) override { return false; }
  bool atExtendedData() override { return true; }
  Acad::ErrorStatus readExtendedDataItem(resbuf* item) override;
  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writePoint(int code, const AcGePoint3d& value, bool is3d) override;

 private:
  struct KeptRun {
    std::string section;  // "" before the first marker
    std::vector<const resbuf*> groups;
  };
  Acad::ErrorStatus keep(Acad::ErrorStatus status);
  Acad::ErrorStatus writeGroup(const resbuf& item);
  // The held runs of the section being left; with all, every run still held, the marker
  // before each run of another section.
  Acad::ErrorStatus writeKept(bool all);

  DxfGroupWriter& m_writer;
  AcDbDatabase* m_db;
  std::string m_recordType;
  Acad::ErrorStatus m_status = Acad::eOk;
  std::vector<KeptRun> m_kept;
  std::string m_section;  // of the record being written
};

// The X code of a point group: the code itself for 10-18, 110-118, 210-218, 1010-1018;
// the point's X code for its Y (+10) and Z (+20) groups.
int pointXCode(int code);

}  // namespace trlvhost
