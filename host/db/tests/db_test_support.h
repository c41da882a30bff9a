// Test helpers of the database tests: a small entity class with a position, and a reactor
// that records what it is told.
#pragma once

#include <string>
#include <vector>

#include "dbapi.h"

namespace dbtest {

// A point-like entity: its DXF data are one 10 group after its subclass marker.
class Marker : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(Marker);

  AcGePoint3d position() const {
    assertReadEnabled();
    return m_position;
  }
  void setPosition(const AcGePoint3d& p) {
    assertWriteEnabled();
    m_position = p;
  }
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d m_position;
};

// Records each notification as "event handle" (objectErased adds its flag).
class RecordingReactor : public AcDbDatabaseReactor {
 public:
  void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override;
  void objectModified(const AcDbDatabase*, const AcDbObject* obj) override;
  void objectErased(const AcDbDatabase*, const AcDbObject* obj, bool erased) override;
  std::vector<std::string> events;
};

// Appends a marker at p to model space; returns its id, closed.
AcDbObjectId addMarker(AcDbDatabase& db, const AcGePoint3d& p, const char* layer = "0");
// Registers an application name in the APPID table.
void registerApp(AcDbDatabase& db, const char* name);
// Adds a layer record, closed.
AcDbObjectId addLayer(AcDbDatabase& db, const char* name);

}  // namespace dbtest
