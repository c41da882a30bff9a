// DXF filers over result-buffer lists: the writer collects an object's groups into a new
// list, the reader feeds a list to an object's dxfInFields. acdbEntGet, acdbEntMake and
// acdbEntMod, the DWG filing derived from DXF groups and the file readers go through them.
//
// Entity names (groups -1, 330-369, 390-399 ...) are carried as ads_name (acdbGetAdsName).
#pragma once

#include <optional>

#include "dbapi.h"

namespace trlvhost {

class ResbufDxfWriter : public AcDbDxfFiler {
 public:
  explicit ResbufDxfWriter(AcDbDatabase* db, AcDb::FilerType type = AcDb::kBagFiler);
  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return m_type; }
  AcDbDatabase* database() const override { return m_db; }
  // Reading is not this filer's business: eNotApplicable.
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus readExtendedDataItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override { return Acad::eNotApplicable; }
  bool atEOF() override { return true; }
  bool atSubclassData(const char*) override { return false; }
  bool atExtendedData() override { return true; }
  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writePoint(int code, const AcGePoint3d& value, bool is3d) override;

  // A complete writer asks for every group, defaults included, so that reading the groups
  // back into an existing object restores all of its state (the DWG filing made of DXF
  // groups: snapshots, undo, the binary file).
  void setComplete(bool complete) { m_complete = complete; }
  bool isComplete() const { return m_complete; }

  // The groups written so far; the writer keeps them.
  const resbuf* list() const { return m_head.get(); }
  // The groups written so far; the caller takes them and the writer starts empty.
  ResbufPtr release();

 private:
  AcDbDatabase* m_db;
  AcDb::FilerType m_type;
  Acad::ErrorStatus m_status = Acad::eOk;
  ResbufPtr m_head;
  resbuf* m_tail = nullptr;
  bool m_complete = false;
};

// True when the filer wants every group written, defaults included: classes that leave
// groups at their defaults out of DXF data write them all for such a filer.
bool writesEveryGroup(const AcDbDxfFiler* filer);

// The DXF group of the first number of the list that is not finite (a point's y and z one
// and two tens above its code, as DXF files carry them); none when every number is.
std::optional<int> firstNonFiniteGroup(const resbuf* list);

class ResbufDxfReader : public AcDbDxfFiler {
 public:
  // Reads list, which the caller keeps alive and unchanged while the reader is used. Leading
  // entity name (-1) and type (0) groups are skipped: the object's data follow them. The
  // object's own groups end where its extended data start (-3 or 1001).
  ResbufDxfReader(const resbuf* list, AcDbDatabase* db, AcDb::FilerType type = AcDb::kBagFiler);
  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return m_type; }
  AcDbDatabase* database() const override { return m_db; }
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus readExtendedDataItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override;
  bool atSubclassData(const char* subClassName) override;
  bool atExtendedData() override;
  // Writing is not this filer's business: eNotApplicable.
  Acad::ErrorStatus writeItem(const resbuf& item) override;
  Acad::ErrorStatus writePoint(int code, const AcGePoint3d& value, bool is3d) override;

 private:
  static bool startsExtendedData(const resbuf* rb);
  AcDbDatabase* m_db;
  AcDb::FilerType m_type;
  Acad::ErrorStatus m_status = Acad::eOk;
  const resbuf* m_next;
  const resbuf* m_last = nullptr;
  bool m_inExtendedData = false;
};

}  // namespace trlvhost
