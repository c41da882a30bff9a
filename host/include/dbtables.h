// Symbol tables and their records, dictionaries. Included by dbapi.h.
//
// Table and dictionary lookups compare names without regard to case. Iterators skip erased
// records unless asked not to.
#pragma once

#include <memory>
#include <optional>
#include <string>

class AcDbSymbolTableRecord;
class AcDbBlockTableRecord;
class AcDbLayerTableRecord;
class AcDbLinetypeTableRecord;
class AcDbTextStyleTableRecord;
class AcDbDimStyleTableRecord;
class AcDbRegAppTableRecord;
class AcDbViewportTableRecord;
class AcDbViewTableRecord;
class AcDbUCSTableRecord;
class AcDbBlockTableRecordIterator;

class AcDbSymbolTableRecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

  Acad::ErrorStatus getName(const char*& name) const;
  Acad::ErrorStatus getName(std::string& name) const;
  const std::string& name() const { return m_name; }
  // [open for write] Refuses a name that acdbSNValid rejects (eInvalidInput) or one that is
  // already in the table (eDuplicateRecordName).
  Acad::ErrorStatus setName(const char* name);
  bool isDependent() const;  // an xref's record ("XREF|NAME")
  // Host side: whether the name may be given to a record of this kind (block and viewport
  // records also take the names that start with "*").
  virtual bool acceptsName(const char* name) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The leaf class's marker, then 2 name and 70 flags, as every record's DXF data start.
  Acad::ErrorStatus dxfOutNameAndFlags(AcDbDxfFiler* filer, const char* subClassName) const;
  // Reads the marker (optional), 2 and 70 in any order; stops before any other group.
  Acad::ErrorStatus dxfInNameAndFlags(AcDbDxfFiler* filer, const char* subClassName);
  std::string m_name;
  std::int16_t m_flags = 0;  // group 70
};

class AcDbSymbolTableIterator {
 public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                              bool openErased = false) const;
  template <class T>
  Acad::ErrorStatus getRecord(T*& record, AcDb::OpenMode mode, bool openErased = false) const {
    AcDbObjectId id;
    Acad::ErrorStatus es = getRecordId(id);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;
  }
  // Host side: iterates a copy of the table's record ids taken now.
  explicit AcDbSymbolTableIterator(AcDbObjectIdArray ids);

 private:
  AcDbObjectIdArray m_ids;
  std::ptrdiff_t m_pos = 0;
  bool m_skipDeleted = true;
};

class AcDbSymbolTable : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

  Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const char* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  template <class T>
  Acad::ErrorStatus getAt(const char* name, T*& record, AcDb::OpenMode mode,
                          bool openErased = false) const {
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErased);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;
  }
  bool has(const char* name) const;
  bool has(AcDbObjectId id) const;
  // [open for write] Adds the record (the table takes it); eDuplicateRecordName when the
  // name is taken, eInvalidInput for a record of another table's kind.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
  // The caller deletes the iterator.
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Every record id in table order, erased ones included (host side).
  const AcDbObjectIdArray& recordIds() const { return m_records; }
  // The record class this table holds.
  virtual AcRxClass* recordClass() const = 0;
  // Tables keep their record ids in DWG data (DXF lists the records after the table).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Host side: appends a record id as a file reader finds it (the record names this table
  // as owner).
  void appendRecordId(AcDbObjectId id) { m_records.push_back(id); }

 private:
  AcDbObjectIdArray m_records;
};

#define TRLV_DECLARE_TABLE(TABLE, RECORD)                                   \
  class TABLE : public AcDbSymbolTable {                                    \
    ACRX_DECLARE_MEMBERS(TABLE);                                            \
    AcRxClass* recordClass() const override;                                \
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;     \
  }

TRLV_DECLARE_TABLE(AcDbBlockTable, AcDbBlockTableRecord);
TRLV_DECLARE_TABLE(AcDbLayerTable, AcDbLayerTableRecord);
TRLV_DECLARE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord);
TRLV_DECLARE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord);
TRLV_DECLARE_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord);
TRLV_DECLARE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord);
TRLV_DECLARE_TABLE(AcDbViewportTable, AcDbViewportTableRecord);
TRLV_DECLARE_TABLE(AcDbViewTable, AcDbViewTableRecord);
TRLV_DECLARE_TABLE(AcDbUCSTable, AcDbUCSTableRecord);
#undef TRLV_DECLARE_TABLE

// A block: *Model_Space, *Paper_Space, named blocks, anonymous "*U" and "*D" blocks.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);

  // [open for write] Takes the entity; it is open for write after, the caller closes it.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  // The caller deletes the iterator.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Every entity id in drawing order, erased ones included (host side).
  const AcDbObjectIdArray& entityIds() const { return m_entities; }
  AcGePoint3d origin() const { return m_origin; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
  bool isAnonymous() const;
  bool isLayout() const;  // *Model_Space and *Paper_Space*
  bool hasAttributeDefinitions() const;
  bool isFromExternalReference() const;
  const char* pathName() const { return m_pathName.c_str(); }
  Acad::ErrorStatus setPathName(const char* path);
  const char* comments() const { return m_comments.c_str(); }
  Acad::ErrorStatus setComments(const char* text);
  // The layout of *Model_Space and *Paper_Space blocks (null for other blocks).
  AcDbObjectId getLayoutId() const { return m_layout; }
  Acad::ErrorStatus setLayoutId(AcDbObjectId layout);
  bool acceptsName(const char* name) const override;
  // Origin, path, comments and the entity ids follow the DXF groups in DWG data.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Host side: appends an entity id as a file reader finds it.
  void appendEntityId(AcDbObjectId id) { m_entities.push_back(id); }

 private:
  AcDbObjectIdArray m_entities;
  AcDbObjectId m_layout;
  AcGePoint3d m_origin;
  std::string m_pathName;
  std::string m_comments;
};

class AcDbBlockTableRecordIterator {
 public:
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                              bool openErased = false) const;
  explicit AcDbBlockTableRecordIterator(AcDbObjectIdArray ids);

 private:
  AcDbObjectIdArray m_ids;
  std::ptrdiff_t m_pos = 0;
  bool m_skipDeleted = true;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

  bool isOff() const { return m_off; }
  void setIsOff(bool off);
  bool isFrozen() const;
  Acad::ErrorStatus setIsFrozen(bool frozen);
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isPlottable() const { return m_plottable; }
  Acad::ErrorStatus setIsPlottable(bool plottable);
  std::uint16_t colorIndex() const { return m_color; }
  // Setting an index ends a true colour.
  void setColorIndex(std::uint16_t color);
  // The index, or the true colour (DXF 420) the layer was given beside it.
  AcCmColor color() const;
  // [open for write] An index (1-255) or a true colour; eInvalidInput for another method.
  Acad::ErrorStatus setColor(const AcCmColor& color);
  // The linetype record; until a file reader's linetype is read, found again by its name.
  AcDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(AcDbObjectId linetype);
  AcDb::LineWeight lineWeight() const { return m_lineWeight; }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  bool m_off = false;
  bool m_plottable = true;
  std::uint16_t m_color = 7;
  std::optional<std::uint32_t> m_trueColor;  // red, green, blue (red highest)
  AcDbObjectId m_linetype;
  std::string m_linetypeName = "Continuous";
  AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

  const char* comments() const { return m_comments.c_str(); }
  Acad::ErrorStatus setComments(const char* text);
  double patternLength() const;
  int numDashes() const { return static_cast<int>(m_dashes.size()); }
  double dashLengthAt(int index) const;
  // Positive dash, negative gap, zero dot, as a .lin file gives them.
  void setDashes(std::vector<double> dashes);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::string m_comments;
  std::vector<double> m_dashes;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

  double textSize() const { return m_textSize; }
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const { return m_xScale; }
  Acad::ErrorStatus setXScale(double scale);
  double obliquingAngle() const { return m_oblique; }
  Acad::ErrorStatus setObliquingAngle(double angle);
  const char* fileName() const { return m_fileName.c_str(); }
  Acad::ErrorStatus setFileName(const char* name);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  double m_textSize = 0.0;
  double m_xScale = 1.0;
  double m_oblique = 0.0;
  double m_lastHeight = 2.5;
  std::string m_fileName = "txt";
};

// A dimension style: its dimension variables by name ("DIMSCALE", "DIMTXT"...), typed as the
// platform types them; unknown names are refused.
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

  AcDbDimStyleTableRecord();
  // False when name is no dimension variable.
  // getVar fills value (a string stays the record's); setVar takes a value of the variable's
  // type (RTSHORT, RTREAL, RTSTR; an RTSHORT is taken for a real too).
  bool getVar(const char* name, resbuf& value) const;
  bool setVar(const char* name, const resbuf& value);
  int dxfHandleCode() const override { return 105; }
  double dimscale() const;
  double dimtxt() const;
  double dimasz() const;
  double dimexo() const;
  double dimexe() const;
  double dimlfac() const;
  int dimdec() const;
  int dimzin() const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  struct Values;
  std::shared_ptr<Values> m_values;
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// A tiled viewport ("*ACTIVE") or a named view: what the view commands set.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);

  AcGePoint2d centerPoint() const { return m_center; }
  void setCenterPoint(const AcGePoint2d& center);
  double height() const { return m_height; }
  void setHeight(double height);
  double width() const { return m_width; }
  void setWidth(double width);
  AcGePoint3d target() const { return m_target; }
  void setTarget(const AcGePoint3d& target);
  AcGeVector3d viewDirection() const { return m_viewDirection; }
  void setViewDirection(const AcGeVector3d& direction);
  double lensLength() const { return m_lensLength; }
  void setLensLength(double length);
  std::int16_t viewMode() const { return m_viewMode; }
  void setViewMode(std::int16_t mode);
  // The view's rotation about its direction, in radians.
  double viewTwist() const { return m_viewTwist; }
  void setViewTwist(double angle);

  // The view groups that viewports and views share, by their codes in each kind.
  struct ViewCodes {
    int center, target, direction, height, width, lens, mode, twist;
  };

 protected:
  void dxfOutView(AcDbDxfFiler* filer, const ViewCodes& codes) const;
  // True when the group was one of the view's (and taken).
  bool dxfInView(const resbuf& rb, const ViewCodes& codes);
  AcGePoint2d m_center;
  double m_height = 297.0;
  double m_width = 420.0;
  AcGePoint3d m_target;
  AcGeVector3d m_viewDirection{0, 0, 1};
  double m_lensLength = 50.0;
  std::int16_t m_viewMode = 0;
  double m_viewTwist = 0.0;
};

class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
  bool acceptsName(const char* name) const override;
  // The window of the screen it fills (0,0 to 1,1 for the whole one), its snap base, snap and
  // grid spacing, and the rotation of the snap and grid in radians.
  AcGePoint2d lowerLeftCorner() const { return m_lowerLeft; }
  AcGePoint2d upperRightCorner() const { return m_upperRight; }
  AcGePoint2d snapBase() const { return m_snapBase; }
  AcGeVector2d snapIncrements() const { return m_snapIncrements; }
  AcGeVector2d gridIncrements() const { return m_gridIncrements; }
  double snapAngle() const { return m_snapAngle; }
  void setSnapAngle(double angle);
  // The number of sides circles are zoomed with.
  std::int16_t circleSides() const { return m_circleSides; }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // True when the group was one of the viewport's own (and taken).
  bool dxfInViewport(const resbuf& rb);
  AcGePoint2d m_lowerLeft{0.0, 0.0};
  AcGePoint2d m_upperRight{1.0, 1.0};
  AcGePoint2d m_snapBase{0.0, 0.0};
  AcGeVector2d m_snapIncrements{1.0, 1.0};
  AcGeVector2d m_gridIncrements{1.0, 1.0};
  double m_snapAngle = 0.0;
  std::int16_t m_circleSides = 1000;
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);

  AcGePoint3d origin() const { return m_origin; }
  AcGeVector3d xAxis() const { return m_xAxis; }
  AcGeVector3d yAxis() const { return m_yAxis; }
  void setOrigin(const AcGePoint3d& origin);
  void setXAxis(const AcGeVector3d& axis);
  void setYAxis(const AcGeVector3d& axis);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d m_origin;
  AcGeVector3d m_xAxis{1, 0, 0};
  AcGeVector3d m_yAxis{0, 1, 0};
};

class AcDbDictionaryIterator;

// A dictionary of objects by key, in insertion order; keys compared without regard to case.
// The dictionary owns (hard-owns) its entries.
class AcDbDictionary : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbDictionary);

  Acad::ErrorStatus getAt(const char* key, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const char* key, AcDbObject*& obj, AcDb::OpenMode mode) const;
  template <class T>
  Acad::ErrorStatus getAt(const char* key, T*& obj, AcDb::OpenMode mode) const {
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(key, id);
    return es == Acad::eOk ? acdbOpenObject(obj, id, mode) : es;
  }
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::string& key) const;
  bool has(const char* key) const;
  bool has(AcDbObjectId id) const;
  std::uint32_t numEntries() const;
  // [open for write] Adds newValue under key (replacing, and erasing, an entry of that key);
  // the object joins the database when it is new. It is open for write after; caller closes.
  Acad::ErrorStatus setAt(const char* key, AcDbObject* newValue, AcDbObjectId& newId);
  // [open for write] Takes the entry out; the object stays in the database, ownerless.
  Acad::ErrorStatus remove(const char* key);
  Acad::ErrorStatus remove(const char* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  // The caller deletes the iterator. Iterates the entries as they are now.
  AcDbDictionaryIterator* newIterator() const;
  // Whether the file gives the entries as hard-owned (DXF 280, the entries then 360 groups),
  // and how a copy merges entries of the same key (281).
  bool isTreatElementsAsHard() const { return m_hardOwner; }
  void setTreatElementsAsHard(bool doIt);
  std::int16_t mergeStyle() const { return m_mergeStyle; }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Entry {
    std::string key;
    AcDbObjectId id;
  };
  const std::vector<Entry>& entries() const { return m_entries; }

 private:
  std::vector<Entry> m_entries;
  bool m_hardOwner = false;
  std::int16_t m_mergeStyle = 1;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
  const char* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode);
  bool done() const;
  bool next();

 private:
  std::vector<AcDbDictionary::Entry> m_entries;
  std::size_t m_pos = 0;
};

// A record of arbitrary groups kept in a dictionary.
class AcDbXrecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbXrecord);

  // A new list; caller frees.
  Acad::ErrorStatus rbChain(resbuf** ppRb) const;
  Acad::ErrorStatus setFromRbChain(const resbuf& chain);
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  ResbufPtr m_data;
};

// A layout: a sheet of paper space (or the model tab) linked with its block record. Its DXF
// data carry the plot settings and the sheet's limits, extents and UCS: as a file gave them,
// else at the defaults of an unconfigured sheet.
class AcDbLayout : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbLayout);

  const char* getLayoutName() const { return m_name.c_str(); }
  Acad::ErrorStatus setLayoutName(const char* name);
  int getTabOrder() const { return m_tabOrder; }
  void setTabOrder(int order);
  AcDbObjectId getBlockTableRecordId() const { return m_block; }
  Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId block);
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::string m_name;
  int m_tabOrder = 0;
  AcDbObjectId m_block;
  ResbufPtr m_plotSettings;  // the AcDbPlotSettings groups as read, markers left out
  ResbufPtr m_layoutGroups;  // the AcDbLayout groups as read, name, tab order and block too
};
