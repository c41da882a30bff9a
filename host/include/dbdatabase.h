// The drawing database and the host's application services. Included by dbapi.h.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// One drawing: its objects by handle, its tables, its named objects dictionary and its
// header variables. One per document; more can be made for files being read or written.
class AcDbDatabase : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDatabase);

  // buildDefaultDrawing: the tables with their standard records (layer "0", linetypes
  // ByBlock, ByLayer, Continuous, style "STANDARD", dimension style "STANDARD", APPID "ACAD",
  // "*ACTIVE" viewport, *Model_Space and *Paper_Space with their layouts) and the named
  // objects dictionary. Without it the database is empty, for a file reader to fill.
  explicit AcDbDatabase(bool buildDefaultDrawing = true);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Adds a new object (the database takes it) and gives it a handle; it is open for write
  // after, the caller closes it. Objects that belong in a table, block or dictionary are
  // added through those instead.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  // Adds an object under a handle read from a file (host side: file readers and undo).
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj, const AcDbHandle& handle);
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                    const AcDbHandle& handle) const;
  // Every object id in handle order, erased ones included (host side).
  AcDbObjectIdArray allObjectIds() const;
  AcDbHandle handseed() const;

  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId linetypeTableId() const;
  AcDbObjectId textStyleTableId() const;
  AcDbObjectId dimStyleTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId viewportTableId() const;
  AcDbObjectId viewTableId() const;
  AcDbObjectId UCSTableId() const;
  AcDbObjectId namedObjectsDictionaryId() const;
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m) { return getBlockTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m) { return getLayerTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) { return getLinetypeTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) { return getTextStyleTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) { return getDimStyleTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m) { return getRegAppTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& t, AcDb::OpenMode m) { return getViewportTable(t, m); }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);

  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  // Model space while TILEMODE is 1 (or a model-space viewport is active), else paper space.
  AcDbObjectId currentSpaceId() const;

  // Current properties for new entities.
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId layer);
  AcDbObjectId celtype() const;
  Acad::ErrorStatus setCeltype(AcDbObjectId linetype);
  std::uint16_t cecolor() const;
  Acad::ErrorStatus setCecolor(std::uint16_t color);
  AcDb::LineWeight celweight() const;
  Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
  AcDbObjectId textstyle() const;
  AcDbObjectId dimstyle() const;
  Acad::ErrorStatus setDimstyle(AcDbObjectId style);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  bool tilemode() const;
  Acad::ErrorStatus setTilemode(bool tiled);

  // The drawing's header variables by name ("$EXTMIN" without the dollar: "EXTMIN"), the ones
  // the DXF HEADER carries and the per-drawing system variables keep. getHeaderVar fills a
  // resbuf whose string the database owns; false when the name is not a header variable.
  bool getHeaderVar(const char* name, resbuf& value) const;
  bool setHeaderVar(const char* name, const resbuf& value);
  std::vector<std::string> headerVarNames() const;

  // Drawing extents, grown as entities are added or changed; updateExt recomputes them.
  AcGePoint3d extmin() const;
  AcGePoint3d extmax() const;
  Acad::ErrorStatus updateExt(bool bExact = false);

  // Loads the linetypes matching the name (wildcards allowed) from a .lin file found on the
  // support path; eFileNotFound or eKeyNotFound when it cannot.
  Acad::ErrorStatus loadLineTypeFile(const char* ltName, const char* fileName);
  // Removes from ids the objects that something in the drawing still uses.
  Acad::ErrorStatus purge(AcDbObjectIdArray& ids);

  // Drawing files: .dxf (R2000 ASCII) or .dwg (the host's own binary format) by extension.
  // A failed read leaves the database as it was; a failed save leaves the old file.
  Acad::ErrorStatus readDwgFile(const char* fileName);
  Acad::ErrorStatus dxfIn(const char* fileName);
  Acad::ErrorStatus saveAs(const char* fileName);
  Acad::ErrorStatus dxfOut(const char* fileName) const;
  const char* filename() const { return m_fileName.c_str(); }
  void setFilename(std::string name) { m_fileName = std::move(name); }

  // Reactors are not owned.
  void addReactor(AcDbDatabaseReactor* reactor);
  void removeReactor(AcDbDatabaseReactor* reactor);
  const std::vector<AcDbDatabaseReactor*>& reactors() const { return m_reactors; }

  // Host side: the object store behind the ids.
  struct Store;
  Store& store() const { return *m_store; }
  // Host side: exchanges the whole content (objects, tables, dictionaries, header variables)
  // with other's, so that a drawing read into a fresh database replaces this one at once.
  // Reactors and file names stay with each database. Refused (eWasOpenForRead or
  // eWasOpenForWrite) while an object of either database is open; nothing changes then.
  Acad::ErrorStatus swapContent(AcDbDatabase& other);

 private:
  std::unique_ptr<Store> m_store;
  std::vector<AcDbDatabaseReactor*> m_reactors;
  std::string m_fileName;
};

// What the host application serves to the database layer.
class AcDbHostApplicationServices : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbHostApplicationServices);

  // The database of the current document (null when none is open).
  AcDbDatabase* workingDatabase() const { return m_working; }
  void setWorkingDatabase(AcDbDatabase* db) { m_working = db; }
  // Finds a file on the support path: eOk and the full path, or eFileNotFound.
  virtual Acad::ErrorStatus findFile(std::string& found, const char* fileName,
                                     AcDbDatabase* db = nullptr) const;

 private:
  AcDbDatabase* m_working = nullptr;
};
AcDbHostApplicationServices* acdbHostApplicationServices();
inline AcDbDatabase* acdbCurDwg() { return acdbHostApplicationServices()->workingDatabase(); }
