// What every symbol table record has: a name unique in its table and the flags of group 70.
#include <cstring>
#include <strings.h>

#include "db/dxf_groups_dwg.h"
#include "db/main_entity_order.h"
#include "db/open_protocol.h"
#include "db/symbol_name.h"
#include "rx/host_class.h"

// Holds the name and flags common to table records and files them for the derived classes. setName
// guards the name against invalid text and live namesakes in the owning table, while
// dxfInNameAndFlags stores what a file says without those checks. Derived records combine
// dxfOutFields and dxfInFields, which handle the common marker, with the two name-and-flags
// helpers, which take the derived class's own marker.
TRLV_HOST_CLASS(AcDbSymbolTableRecord, AcDbObject, "", nullptr)

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const char*& name) const {
  assertReadEnabled();
  // Points into m_name, so a later rename can make it invalid; the std::string overload gives a
  // copy that lasts.
  name = m_name.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::string& name) const {
  assertReadEnabled();
  name = m_name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name) {
  assertWriteEnabled();
  if (!acceptsName(name)) return Acad::eInvalidInput;
  // A record without an owning table skips the search for duplicates; AcDbSymbolTable::add makes
  // that check when the record is added.
  if (const auto* table = trlvhost::peek<AcDbSymbolTable>(ownerId())) {
    for (AcDbObjectId id : table->recordIds()) {
      const auto* other = trlvhost::peek<AcDbSymbolTableRecord>(id);
      // Leaving out the record itself lets "Walls" become "WALLS", which would otherwise clash
      // with its own old name.
      if (other != this && other != nullptr && !id.isErased() &&
          strcasecmp(other->m_name.c_str(), name) == 0) {
        return Acad::eDuplicateRecordName;
      }
    }
  }
  m_name = name;
  // A block's name tells whether it is a layout, whose entities are main entities.
  if (AcDbBlockTableRecord::cast(this) != nullptr) trlvhost::forgetMainEntityOrder(database());
  return Acad::eOk;
}

// The bar may stand anywhere in the name: "SITE|WALLS" is dependent.
bool AcDbSymbolTableRecord::isDependent() const { return m_name.find('|') != std::string::npos; }

bool AcDbSymbolTableRecord::acceptsName(const char* name) const {
  return trlvhost::isValidSymbolName(name);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  return trlvhost::dwgOutThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  return trlvhost::dwgInThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  return filer->writeString(100, "AcDbSymbolTableRecord");
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbSymbolTableRecord");  // optional marker
  return filer->filerStatus();
}

// Writes 100, 2 and 70 in that order, under the marker passed in, so a derived class calls it
// after the common fields are out.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutNameAndFlags(AcDbDxfFiler* filer,
                                                           const char* subClassName) const {
  filer->writeString(100, subClassName);
  filer->writeString(2, m_name);
  return filer->writeInt16(70, m_flags);
}

// Names from files are kept as they are: a file may hold names the host would not give.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfInNameAndFlags(AcDbDxfFiler* filer,
                                                          const char* subClassName) {
  filer->atSubclassData(subClassName);  // optional marker
  resbuf rb;
  Acad::ErrorStatus es;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // Groups 2 and 70 may come in either order, and a repeated one replaces the earlier value.
    // Anything else, a group 2 without a string included, ends the loop and is put back for the
    // derived class.
    if (rb.restype == 2 && rb.resval.rstring != nullptr) {
      m_name = rb.resval.rstring;
    } else if (rb.restype == 70) {
      m_flags = rb.resval.rint;
    } else {
      return filer->pushBackItem();
    }
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}
