// The drawing database: object ids and handles, objects and entities, the open protocol,
// symbol tables, dictionaries, extended data, filers and database reactors.
//
// Open protocol. An object in a database is reached through its id and opened with
// acdbOpenObject for read, write or notify; it must be closed (close()) before another
// conflicting open. A conflicting open fails with the platform's status:
//   open for write while open for write  -> eWasOpenForWrite
//   open for write while open for read   -> eWasOpenForRead
//   open for read while open for write   -> eWasOpenForWrite
//   open of an erased object without openErased -> eWasErased
// Closing an object opened for write fires the database reactors (objectAppended for a new
// object, objectModified otherwise, objectErased when its erase state changed).
// The database owns every object added to it; the pointer from an open stays valid until the
// database goes, but touching a closed object is a protocol error that the host reports
// ("close(): object 2A1 not open") and that fails tests.
// A new object not yet in a database belongs to its creator; close() on it deletes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"
#include "geapi.h"
#include "rxapi.h"

namespace Acad {
enum ErrorStatus {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eAmbiguousInput = 4,
  eOutOfMemory = 6,
  eNotHandled = 8,
  eEndOfFile = 11,
  eKeyNotFound = 16,
  eDuplicateKey = 18,
  eInvalidIndex = 19,
  eFilerError = 27,
  eNullObjectId = 31,
  eInvalidDxfCode = 45,
  eBadDxfSequence = 47,
  eWrongDatabase = 54,
  eNotInDatabase = 61,
  eNoDatabase = 62,
  eAlreadyInDb = 76,
  eWasErased = 80,
  eWasOpenForRead = 81,
  eWasOpenForWrite = 82,
  eWasOpenForNotify = 86,
  eWasNotOpenForWrite = 88,
  eNotOpenForWrite = 89,
  eNotOpenForRead = 90,
  eInvalidOpenState = 93,
  eWasNotErased = 95,
  eDuplicateRecordName = 105,
  eInvalidSymbolTableName = 112,
  eNoDocument = 125,
  eFileNotFound = 131,
  eBadDwgHeader = 132,
  eInvalidDwgVersion = 137,
  eFileAccessErr = 157,
  eFileSystemErr = 158,
  eLockViolation = 191,
};
}  // namespace Acad

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2, kBagFiler = 3, kIdFiler = 4 };
enum LineWeight : int {
  kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18,
  kLnWt020 = 20, kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50,
  kLnWt053 = 53, kLnWt060 = 60, kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100,
  kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200,
  kLnWt211 = 211, kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3,
};
enum Visibility { kVisible = 0, kInvisible = 1 };
constexpr std::uint16_t kColorByBlock = 0;
constexpr std::uint16_t kColorByLayer = 256;
}  // namespace AcDb

class AcCmColor;
class AcDbDatabase;
class AcDbObject;
class AcDbEntity;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiWorldDraw;
namespace trlvhost {
class ObjectSlot;
struct XDataStore;
struct RareObjectData;
struct XDataApp;
struct DirectFields;

// A name held once for every holder of the same text (the layer and linetype names of
// entities, which share a few names), kept while the program runs.
class PooledName {
 public:
  explicit PooledName(const char* text);
  PooledName& operator=(const char* text);
  const char* c_str() const { return m_text->c_str(); }

 private:
  const std::string* m_text;
};
}

// A drawing-wide handle: unique within a database, never reused, written as hex text.
class AcDbHandle {
 public:
  AcDbHandle() = default;
  explicit AcDbHandle(std::uint64_t value) : m_value(value) {}
  // Parses hex text ("2A1"); a null handle when the text is not hex.
  explicit AcDbHandle(const char* hexText);
  bool isNull() const { return m_value == 0; }
  std::uint64_t value() const { return m_value; }
  // Upper-case hex without leading zeros, as DXF writes it.
  std::string toString() const;
  bool operator==(const AcDbHandle& other) const = default;
  auto operator<=>(const AcDbHandle& other) const = default;

 private:
  std::uint64_t m_value = 0;
};

// Names an object of a database for as long as the database lives, erased or not.
class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  static const AcDbObjectId kNull;
  bool isNull() const { return m_slot == nullptr; }
  bool isValid() const { return m_slot != nullptr; }
  bool isErased() const;
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  bool operator==(const AcDbObjectId& other) const = default;
  auto operator<=>(const AcDbObjectId& other) const = default;
  // The host's slot behind the id (host side only).
  trlvhost::ObjectSlot* slot() const { return m_slot; }
  explicit AcDbObjectId(trlvhost::ObjectSlot* slot) : m_slot(slot) {}

 private:
  trlvhost::ObjectSlot* m_slot = nullptr;
};
using AcDbObjectIdArray = std::vector<AcDbObjectId>;

// [main thread] The entity name of an object id and back; acdbGetObjectId refuses (eInvalidInput)
// a name that names no object of a live database.
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);

// A typed binary stream: the DWG filers over memory and over files. A read past the end or
// of the wrong type sets filerStatus() to eEndOfFile / eFilerError and returns it; later
// reads keep failing.
class AcDbDwgFiler : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDwgFiler);

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual AcDbDatabase* database() const = 0;

  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus readInt8(std::int8_t* value) = 0;
  virtual Acad::ErrorStatus readInt16(std::int16_t* value) = 0;
  virtual Acad::ErrorStatus readInt32(std::int32_t* value) = 0;
  virtual Acad::ErrorStatus readInt64(std::int64_t* value) = 0;
  virtual Acad::ErrorStatus readUInt16(std::uint16_t* value) = 0;
  virtual Acad::ErrorStatus readUInt32(std::uint32_t* value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus readString(std::string* value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus readDbHandle(AcDbHandle* value) = 0;
  // Ids travel as handles and are resolved in the filer's database.
  virtual Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* value) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* value) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* value) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* value) = 0;
  Acad::ErrorStatus readReal(double* value) { return readDouble(value); }

  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  virtual Acad::ErrorStatus writeInt8(std::int8_t value) = 0;
  virtual Acad::ErrorStatus writeInt16(std::int16_t value) = 0;
  virtual Acad::ErrorStatus writeInt32(std::int32_t value) = 0;
  virtual Acad::ErrorStatus writeInt64(std::int64_t value) = 0;
  virtual Acad::ErrorStatus writeUInt16(std::uint16_t value) = 0;
  virtual Acad::ErrorStatus writeUInt32(std::uint32_t value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus writeString(const std::string& value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus writeDbHandle(const AcDbHandle& value) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& value) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& value) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& value) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& value) = 0;
  Acad::ErrorStatus writeReal(double value) { return writeDouble(value); }
};

// A stream of DXF groups (group code and value). The same interface carries the ASCII DXF
// file, the lists of acdbEntGet/acdbEntMake and the DWG filing derived from DXF fields.
// readItem fills a resbuf whose string points into the filer (valid until the next read).
// At the end of an object's own data (where its extended data starts, or the object ends)
// readItem returns eEndOfFile. writeItem copies the value it is given.
class AcDbDxfFiler : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDxfFiler);

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual AcDbDatabase* database() const = 0;
  virtual int precision() const { return 16; }

  virtual Acad::ErrorStatus readItem(resbuf* item) = 0;
  // The next readItem returns the last item again.
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual bool atEOF() = 0;
  // True, and the marker consumed, when the next item is 100 with this subclass name.
  virtual bool atSubclassData(const char* subClassName) = 0;
  // True when the next item starts extended data (1001) or the end of the object.
  virtual bool atExtendedData() = 0;

  // Host side: the next group of the object's extended data (from its first 1001 on; own
  // groups still unread before it are skipped); eEndOfFile at the end of the object.
  virtual Acad::ErrorStatus readExtendedDataItem(resbuf* item) = 0;

  virtual Acad::ErrorStatus writeItem(const resbuf& item) = 0;
  Acad::ErrorStatus writeString(int code, const char* value);
  Acad::ErrorStatus writeString(int code, const std::string& value) {
    return writeString(code, value.c_str());
  }
  Acad::ErrorStatus writeBool(int code, bool value);
  Acad::ErrorStatus writeInt16(int code, std::int16_t value);
  Acad::ErrorStatus writeUInt16(int code, std::uint16_t value);
  Acad::ErrorStatus writeInt32(int code, std::int32_t value);
  Acad::ErrorStatus writeUInt32(int code, std::uint32_t value);
  Acad::ErrorStatus writeDouble(int code, double value);
  Acad::ErrorStatus writeReal(int code, double value) { return writeDouble(code, value); }
  Acad::ErrorStatus writeAngle(int code, double value) { return writeDouble(code, value); }
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value);
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value);
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value);
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& value);
  Acad::ErrorStatus writeHandle(int code, const AcDbHandle& value);
  // Writes the point with the third coordinate only when is3d (LWPOLYLINE vertices are 2D).
  virtual Acad::ErrorStatus writePoint(int code, const AcGePoint3d& value, bool is3d) = 0;
};

// The bounding box of one or more entities.
class AcDbExtents {
 public:
  AcDbExtents();  // empty: min above max
  AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
  const AcGePoint3d& minPoint() const { return m_min; }
  const AcGePoint3d& maxPoint() const { return m_max; }
  bool isEmpty() const;
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  void transformBy(const AcGeMatrix3d& m);

 private:
  AcGePoint3d m_min;
  AcGePoint3d m_max;
};

// The base of every database object.
class AcDbObject : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbObject);

  AcDbObject();
  ~AcDbObject() override;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;

  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const;
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
  // The object's extension dictionary; null when it has none.
  AcDbObjectId extensionDictionary() const;
  AcDbHandle getDbHandle() const;
  AcDbDatabase* database() const;

  bool isErased() const;
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isNewObject() const;
  // [open for write] Erases (or unerases); an erased object stays readable, xdata too.
  Acad::ErrorStatus erase(bool erasing = true);
  // [open for read] Becomes open for write; refused when other readers hold it.
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  // [open] Ends this open; fires reactors after a write. Not in a database: deletes this.
  Acad::ErrorStatus close();
  // Report a protocol error naming the call when the object is not open as needed.
  void assertReadEnabled() const;
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  void assertNotifyEnabled() const;

  // [open for read] A new list of the extended data of one application (all when null or "*"),
  // each application starting with its 1001 group; null when there is none. Caller frees.
  resbuf* xData(const char* regappName = nullptr) const;
  // [open for write] Replaces the data of each application named by a 1001 group of the list;
  // an application with no groups after its 1001 loses its data; others keep theirs.
  // Applications must be registered in the APPID table (eInvalidInput otherwise).
  Acad::ErrorStatus setXData(const resbuf* xdata);

  // Filing of the object's own fields. A class's dxfOutFields is the one source of its group
  // codes; the default DWG filing writes those DXF fields to the DWG filer, so only classes
  // with a DWG layout of their own override dwgInFields/dwgOutFields. Each override calls its
  // parent's first and stops on its failure.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // The object with its extended data, as the file and the entity API carry it.
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
  Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;

  // Called by erase() before the erase state changes: an object that owns others (polyline
  // vertices, attributes) erases or unerases them with it. A failure leaves the state as it was.
  virtual Acad::ErrorStatus subErase(bool /*erasing*/) { return Acad::eOk; }
  // Host side: called once the object has joined a database, so that the objects it holds
  // (vertices and attributes appended before) join it too.
  virtual Acad::ErrorStatus hostAddedToDatabase() { return Acad::eOk; }

  // Host side: the slot that holds this object once it is in a database.
  trlvhost::ObjectSlot* hostSlot() const { return m_slot; }
  void setHostSlot(trlvhost::ObjectSlot* slot) { m_slot = slot; }
  // Host side: the group code of the handle in the object's DXF data (DIMSTYLE uses 105).
  virtual int dxfHandleCode() const { return 5; }
  // Host side: the groups of the object's record in a drawing file that its class does not
  // model, held as read so that the drawing's files write them back: in the order read, each
  // run after the subclass marker (100) it followed in the record. Null when there are none.
  const resbuf* hostKeptGroups() const;
  void setHostKeptGroups(ResbufPtr groups);

 private:
  friend struct trlvhost::DirectFields;  // reads the binary records of the common entities
  // Made when the object first takes extended data, an extension dictionary or kept groups;
  // most objects never do.
  trlvhost::RareObjectData& rare();
  trlvhost::XDataStore& xdataStore();
  void setExtensionDictionary(AcDbObjectId dictionary);
  const std::vector<trlvhost::XDataApp>& xdataApps() const;

  trlvhost::ObjectSlot* m_slot = nullptr;
  AcDbObjectId m_owner;
  std::unique_ptr<trlvhost::RareObjectData> m_rare;
};

// [main thread] Opens the object of id. On success obj is open in mode; the caller closes it.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
  AcDbObject* base = nullptr;
  obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(base, id, mode, openErased);
  if (es != Acad::eOk) return es;
  obj = T::cast(base);
  if (obj == nullptr) {
    base->close();
    return Acad::eNotApplicable;
  }
  return Acad::eOk;
}
template <class T>
Acad::ErrorStatus acdbOpenAcDbEntity(T*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false) {
  return acdbOpenObject(ent, id, mode, openErased);
}

// Where a preview or a regeneration draws: the graphics log that tests read.
class AcGiWorldGeometry {
 public:
  virtual ~AcGiWorldGeometry() = default;
  virtual bool polyline(std::uint32_t count, const AcGePoint3d* points) = 0;
  virtual bool polygon(std::uint32_t count, const AcGePoint3d* points) = 0;
  virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
  virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                           const AcGeVector3d& startVector, double sweepAngle) = 0;
  // The arc from start through point to end, drawn in the centre form; three points on one
  // line draw as the polyline through them.
  virtual bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                           const AcGePoint3d& end);
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                    const AcGeVector3d& direction, double height, double widthFactor,
                    double oblique, const char* text) = 0;
};
class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;
  virtual void setColor(std::uint16_t colorIndex) = 0;
  virtual void setLayer(const AcDbObjectId& layerId) = 0;
  virtual std::uint16_t color() const = 0;
};
class AcGiWorldDraw {
 public:
  virtual ~AcGiWorldDraw() = default;
  virtual AcGiWorldGeometry& geometry() const = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual bool regenAbort() const { return false; }
};

// The base of every entity: layer, colour, linetype, lineweight, visibility.
class AcDbEntity : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbEntity);

  AcDbEntity();
  AcDbObjectId blockId() const { return ownerId(); }

  const char* layer() const;
  AcDbObjectId layerId() const;
  // [open for write] The layer by name must exist in the entity's database once it has one;
  // before that the name is kept and resolved when the entity is added.
  Acad::ErrorStatus setLayer(const char* newLayer, bool doSubents = true);
  Acad::ErrorStatus setLayer(AcDbObjectId newLayer, bool doSubents = true);
  // 256 BYLAYER, 0 BYBLOCK, 1-255 the colour index. Setting an index ends a true colour.
  std::uint16_t colorIndex() const;
  Acad::ErrorStatus setColorIndex(std::uint16_t color, bool doSubents = true);
  // The colour: the index's method, or a true colour (DXF 420) whose index (62) stays what
  // programs without true colours show.
  AcCmColor color() const;
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  const char* linetype() const;
  Acad::ErrorStatus setLinetype(const char* newLinetype, bool doSubents = true);
  double linetypeScale() const;
  Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);
  AcDb::LineWeight lineWeight() const;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);
  AcDb::Visibility visibility() const;
  Acad::ErrorStatus setVisibility(AcDb::Visibility visible, bool doSubents = true);
  // Layer, colour, linetype, linetype scale, lineweight and visibility of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* source, bool doSubents = true);
  // Set the properties from the database's current ones (CLAYER, CECOLOR...).
  void setDatabaseDefaults(AcDbDatabase* db = nullptr);
  // Host side: binds the layer and linetype names to the records of the entity's database
  // (done when the entity joins it); names without a record stay names.
  void resolveSymbolReferences();

  Acad::ErrorStatus highlight();
  Acad::ErrorStatus unhighlight();
  bool isHighlighted() const;

  // [open for write] Moves, rotates, scales or mirrors the entity. eNotApplicable when the
  // class cannot take the transform (a non-uniform scale of an arc).
  virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  // Draws the entity into the graphics log; transient preview entities of the jigs override it.
  virtual bool worldDraw(AcGiWorldDraw* mode);

  // Entities file their DWG data as their DXF groups (base data included).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend struct trlvhost::DirectFields;
  // By name until the entity is in a database; the id keeps a renamed record.
  trlvhost::PooledName m_layer{"0"};
  AcDbObjectId m_layerId;
  trlvhost::PooledName m_linetype{"BYLAYER"};
  AcDbObjectId m_linetypeId;
  // Largest first, the visibility as one byte: a drawing holds many entities.
  double m_linetypeScale = 1.0;
  std::optional<std::uint32_t> m_trueColor;  // red, green, blue (red highest)
  AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
  std::uint16_t m_color = AcDb::kColorByLayer;
  bool m_highlighted = false;
  bool m_invisible = false;
};

// Database notifications, fired synchronously when a written object is closed.
class AcDbDatabaseReactor : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);

  virtual void objectAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/) {}
  virtual void objectUnAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/) {}
  virtual void objectReAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/) {}
  virtual void objectOpenedForModify(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/) {}
  virtual void objectModified(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/) {}
  virtual void objectErased(const AcDbDatabase* /*db*/, const AcDbObject* /*obj*/, bool /*erased*/ = true) {}
  virtual void headerSysVarWillChange(const AcDbDatabase* /*db*/, const char* /*name*/) {}
  virtual void headerSysVarChanged(const AcDbDatabase* /*db*/, const char* /*name*/, bool /*success*/) {}
  virtual void goodbye(const AcDbDatabase* /*db*/) {}
};

#include "cmcolor.h"
#include "dbtables.h"
#include "dbentities.h"
#include "dbdatabase.h"
