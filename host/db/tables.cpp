// The nine symbol tables: each names its record class.
#include "rx/host_class.h"
#include "dbapi.h"

// Defines the concrete tables with one macro, which registers the class and fills in recordClass
// and dxfOutFields. recordClass is what AcDbSymbolTable::add tests a new record against, so a
// layer record is refused by the linetype table. The DXF output is the base table's, with nothing
// added.
#define TRLV_DEFINE_TABLE(TABLE, RECORD)                                       \
  TRLV_HOST_CONCRETE_CLASS(TABLE, AcDbSymbolTable, "")                         \
  AcRxClass* TABLE::recordClass() const { return RECORD::desc(); }             \
  Acad::ErrorStatus TABLE::dxfOutFields(AcDbDxfFiler* filer) const {           \
    return AcDbSymbolTable::dxfOutFields(filer);                               \
  }

TRLV_DEFINE_TABLE(AcDbBlockTable, AcDbBlockTableRecord)
TRLV_DEFINE_TABLE(AcDbLayerTable, AcDbLayerTableRecord)
TRLV_DEFINE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord)
TRLV_DEFINE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord)
TRLV_DEFINE_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord)
TRLV_DEFINE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord)
TRLV_DEFINE_TABLE(AcDbViewportTable, AcDbViewportTableRecord)
TRLV_DEFINE_TABLE(AcDbViewTable, AcDbViewTableRecord)
TRLV_DEFINE_TABLE(AcDbUCSTable, AcDbUCSTableRecord)
