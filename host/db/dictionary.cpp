// Dictionaries: entries by key in insertion order, keys compared without regard to case;
// erased entries are passed over by lookups and iterators.
#include <strings.h>

#include "db/dxf_groups_dwg.h"
#include "db/open_protocol.h"
#include "db/resbuf_dxf_filer.h"
#include "rx/host_class.h"

// Keeps named references to objects in a plain vector, so lookups are linear and the order is that
// of insertion. Erasing an object does not remove its entry: readers test each id and skip the
// erased ones, which lets an unerased object reappear under its key. setAt is the way in and also
// brings a new object into the database, while remove drops only the entry. The DWG methods go
// through the DXF ones, so the field format is defined once.
TRLV_HOST_CONCRETE_CLASS(AcDbDictionary, AcDbObject, "DICTIONARY")

namespace {

using Entries = std::vector<AcDbDictionary::Entry>;

// Writing picks one of the two entry codes by m_hardOwner; reading accepts both, whatever the flag
// says.
constexpr int kSoftEntryCode = 350;
constexpr int kHardEntryCode = 360;
constexpr int kHardOwnerCode = 280;
constexpr int kMergeStyleCode = 281;

Entries::const_iterator findKey(const Entries& entries, const char* key) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    // Several entries may share a key as long as the others are erased. With an erased "A" first
    // and a live "a" third, a search for "A" gives the third.
    if (!it->id.isErased() && strcasecmp(it->key.c_str(), key) == 0) return it;
  }
  return entries.end();
}

}  // namespace

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObjectId& id) const {
  assertReadEnabled();
  // Cleared before any check, so a caller that ignores the status holds a null id rather than an
  // old one.
  id = AcDbObjectId();
  if (key == nullptr) return Acad::eInvalidInput;
  auto it = findKey(m_entries, key);
  if (it == m_entries.end()) return Acad::eKeyNotFound;
  id = it->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(key, id);
  return es == Acad::eOk ? acdbOpenObject(obj, id, mode) : es;
}

// Compares ids only and so also finds the key of an erased object; has(id) adds the erasure test
// itself.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::string& key) const {
  assertReadEnabled();
  for (const Entry& entry : m_entries) {
    if (entry.id == id) {
      key = entry.key;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const char* key) const {
  AcDbObjectId id;
  return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  std::string key;
  return !id.isErased() && nameAt(id, key) == Acad::eOk;
}

std::uint32_t AcDbDictionary::numEntries() const {
  assertReadEnabled();
  std::uint32_t count = 0;
  // The count can be smaller than m_entries.size(), since erased entries stay in the vector.
  for (const Entry& entry : m_entries) count += entry.id.isErased() ? 0 : 1;
  return count;
}

// The replaced object is erased when it can be opened for write; it is held open elsewhere
// otherwise, and the replacement is refused with that status.
Acad::ErrorStatus AcDbDictionary::setAt(const char* key, AcDbObject* newValue, AcDbObjectId& newId) {
  assertWriteEnabled();
  newId = AcDbObjectId();
  if (key == nullptr || *key == '\0' || newValue == nullptr) return Acad::eInvalidInput;
  // A new object goes into this dictionary's own database, so the dictionary must be resident
  // first.
  if (database() == nullptr) return Acad::eNotInDatabase;
  if (newValue->database() != nullptr && newValue->database() != database()) return Acad::eWrongDatabase;
  auto old = findKey(m_entries, key);
  if (old != m_entries.end()) {
    // Setting the same object again under its key changes nothing; the stored spelling of the key
    // stays, even if the new one differs in case.
    if (old->id == newValue->objectId()) {
      newId = old->id;
      return Acad::eOk;
    }
    AcDbObject* replaced = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(replaced, old->id, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    replaced->erase();  // status eOk: it was open for write and not erased
    replaced->close();
    // The replacement is appended, not put in the old place: replacing A in A, B, C gives B, C, A.
    m_entries.erase(old);
  }
  if (newValue->database() == nullptr) {
    newValue->setOwnerId(objectId());
    // The object comes back open for write, and the caller has to close it.
    Acad::ErrorStatus es = database()->addAcDbObject(newId, newValue);
    if (es != Acad::eOk) return es;
  } else {
    newId = newValue->objectId();
    // A resident object changes owner only if the caller holds it open for write; otherwise the
    // entry is added and the owner stays as it was.
    if (newValue->isWriteEnabled()) newValue->setOwnerId(objectId());
  }
  m_entries.push_back({key, newId});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key, AcDbObjectId& returnId) {
  assertWriteEnabled();
  returnId = AcDbObjectId();
  if (key == nullptr) return Acad::eInvalidInput;
  auto it = findKey(m_entries, key);
  if (it == m_entries.end()) return Acad::eKeyNotFound;
  returnId = it->id;
  // Only the entry goes. The object stays in the database, not erased, and returnId lets the
  // caller still reach it.
  m_entries.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  assertWriteEnabled();
  // Removes the first entry with this id, erased or not; an object listed under two keys keeps the
  // second.
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->id == objId) {
      m_entries.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  assertReadEnabled();
  std::vector<Entry> live;
  for (const Entry& entry : m_entries) {
    if (!entry.id.isErased()) live.push_back(entry);
  }
  // The iterator gets its own copy of the live entries, so the dictionary may change during the
  // walk without upsetting it. The caller owns the returned iterator.
  return new AcDbDictionaryIterator(std::move(live));
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  return trlvhost::dwgOutThroughDxf(*this, filer);
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  return trlvhost::dwgInThroughDxf(*this, filer);
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt) {
  assertWriteEnabled();
  m_hardOwner = doIt;
}

// Entries as 3 key / 350 id pairs (360 for a hard owner); erased entries are left out, as they
// are gone for a file (a complete filer keeps them, so that an unerased entry comes back in
// its place).
Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbDictionary");
  if (m_hardOwner) filer->writeInt16(kHardOwnerCode, 1);
  filer->writeInt16(kMergeStyleCode, m_mergeStyle);
  for (const Entry& entry : m_entries) {
    if (entry.id.isErased() && !trlvhost::writesEveryGroup(filer)) continue;
    filer->writeString(3, entry.key);
    filer->writeObjectId(m_hardOwner ? kHardEntryCode : kSoftEntryCode, entry.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbDictionary");  // optional marker
  // Entries are gathered aside and replace the old ones only after the read ends normally, so a
  // read error leaves the existing list in place.
  std::vector<Entry> entries;
  std::string key;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == 3) {
      key = rb.resval.rstring ? rb.resval.rstring : "";
    } else if (rb.restype == kSoftEntryCode || rb.restype == kHardEntryCode) {
      AcDbObjectId id;
      // An entry needs a preceding key and an id that resolves; otherwise it is dropped. The key
      // is then cleared, so of two ids after one key only the first is kept.
      if (acdbGetObjectId(id, rb.resval.rlname) == Acad::eOk && !key.empty()) entries.push_back({key, id});
      key.clear();
    } else if (rb.restype == kHardOwnerCode) {
      m_hardOwner = rb.resval.rint != 0;
    } else if (rb.restype == kMergeStyleCode) {
      m_mergeStyle = rb.resval.rint;
    } else {
      // The group belongs to whatever follows the dictionary, so it is put back for the next
      // reader.
      filer->pushBackItem();
      break;
    }
  }
  if (es != Acad::eOk && es != Acad::eEndOfFile) return es;
  m_entries = std::move(entries);
  return Acad::eOk;
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : m_entries(std::move(entries)) {}

const char* AcDbDictionaryIterator::name() const {
  // The text belongs to the iterator's copy and lasts only as long as the iterator.
  return done() ? nullptr : m_entries[m_pos].key.c_str();
}

AcDbObjectId AcDbDictionaryIterator::objectId() const {
  return done() ? AcDbObjectId() : m_entries[m_pos].id;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, m_entries[m_pos].id, mode);
}

bool AcDbDictionaryIterator::done() const { return m_pos >= m_entries.size(); }

bool AcDbDictionaryIterator::next() {
  // Never moves beyond the end, so further calls keep returning false. With two entries, the first
  // call from the start gives true and the second false.
  if (!done()) ++m_pos;
  return !done();
}
