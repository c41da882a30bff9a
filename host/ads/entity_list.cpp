// Entity lists: the object's list for acdbEntGet, the section order for acdbEntMake and
// acdbEntMod, and the small list helpers they share.
#include "ads/entity_list.h"

#include <set>
#include <string>
#include <vector>

#include "ads/wildcard.h"
#include "db/foreign_record.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_name.h"
#include "db/xdata_store.h"

namespace trlvhost {
namespace {

constexpr int kNameGroup = -1;
constexpr int kTypeGroup = 0;
constexpr int kHandleGroup = 5;
constexpr int kOwnerGroup = 330;
constexpr int kMarkerGroup = 100;
constexpr int kXDataMarker = -3;
constexpr int kAppGroup = 1001;

// The groups of AcDbEntity's section, written only when they differ from the default.
const std::set<int> kEntityCommonCodes = {8, 6, 62, 370, 48, 60, 67, 410};

bool startsXData(const resbuf* rb) { return rb->restype == kXDataMarker || rb->restype == kAppGroup; }

// A chain of nodes being built, the caller owning them through head.
struct Chain {
  ResbufPtr head;
  resbuf* tail = nullptr;
  void append(resbuf* rb) {
    if (rb == nullptr) return;
    if (tail == nullptr) {
      head.reset(rb);
    } else {
      tail->rbnext = rb;
    }
    tail = rb;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
  }
};

// acdbEntGet gives the owner before the handle, as the platform does.
void moveOwnerBeforeHandle(resbuf* list) {
  for (resbuf* prev = list; prev != nullptr && prev->rbnext != nullptr; prev = prev->rbnext) {
    resbuf* handle = prev->rbnext;
    resbuf* owner = handle->rbnext;
    if (handle->restype == kHandleGroup && owner != nullptr && owner->restype == kOwnerGroup) {
      handle->rbnext = owner->rbnext;
      owner->rbnext = handle;
      prev->rbnext = owner;
      return;
    }
  }
}

bool wantedApp(const char* app, const resbuf* apps) {
  for (const resbuf* rb = apps; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != RTSTR || rb->resval.rstring == nullptr) continue;
    if (wildcardMatch(app != nullptr ? app : "", rb->resval.rstring, LetterCase::Ignore)) return true;
  }
  return false;
}

// The -3 marker and the data of the wanted applications; null when none is wanted.
resbuf* wantedXData(const AcDbObject& obj, const resbuf* apps) {
  ResbufPtr all(obj.xData());
  Chain kept;
  bool keep = false;
  for (const resbuf* rb = all.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kAppGroup) keep = wantedApp(rb->resval.rstring, apps);
    if (keep) kept.append(copyNode(*rb));
  }
  if (!kept.head) return nullptr;
  resbuf* marker = acutNewRb(kXDataMarker);
  marker->rbnext = kept.head.release();
  return marker;
}

struct Section {
  std::string marker;  // empty for the object's base groups before any marker
  std::set<int> codes;
  std::vector<const resbuf*> groups;
};

std::vector<Section> sectionsOf(const AcDbObject& prototype) {
  std::vector<Section> sections(1);
  // Every group, defaults included: a group left out at its default (a thickness of 0) would
  // otherwise travel with its neighbour into the wrong section and end that section early.
  ResbufDxfWriter writer(prototype.database());
  writer.setComplete(true);
  if (prototype.dxfOutFields(&writer) != Acad::eOk) return sections;
  for (const resbuf* rb = writer.list(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kMarkerGroup) {
      sections.push_back({rb->resval.rstring != nullptr ? rb->resval.rstring : "", {}, {}});
      if (sections.back().marker == "AcDbEntity") sections.back().codes = kEntityCommonCodes;
    } else {
      sections.back().codes.insert(rb->restype);
    }
  }
  return sections;
}

// The section of a code: the first that files it, else the one the list's own marker named,
// else the section of the group before it (optional groups travel with their neighbours:
// an alignment point after the insertion point), else the last.
Section* sectionFor(std::vector<Section>& sections, int code, Section* marked, Section* previous) {
  for (Section& s : sections) {
    if (s.codes.count(code) != 0) return &s;
  }
  if (marked != nullptr) return marked;
  return previous != nullptr ? previous : &sections.back();
}

// The section named by a marker of the list, searched from the one named before it.
Section* markedSection(std::vector<Section>& sections, const char* marker, Section* after) {
  auto it = after != nullptr ? sections.begin() + (after - sections.data()) : sections.begin();
  for (; marker != nullptr && it != sections.end(); ++it) {
    if (it->marker == marker) return &*it;
  }
  return nullptr;
}

resbuf* stringNode(int code, const char* text) {
  resbuf* rb = acutNewRb(code);
  if (rb != nullptr) rb->resval.rstring = acutNewString(text);
  return rb;
}

}  // namespace

// Another program's record answers the type it was read as.
const char* typeNameOf(const AcDbObject& obj) {
  const char* type = dxfRecordType(obj);
  return *type != '\0' ? type : obj.isA()->name();
}

ResbufPtr objectList(const AcDbObject& obj, const resbuf* apps) {
  Chain list;
  resbuf* name = acutNewRb(kNameGroup);
  copyName(obj.objectId(), name->resval.rlname);
  list.append(name);
  list.append(stringNode(kTypeGroup, typeNameOf(obj)));
  ResbufDxfWriter writer(obj.database());
  if (obj.dxfOutFields(&writer) != Acad::eOk) return nullptr;
  list.append(writer.release().release());
  moveOwnerBeforeHandle(list.head.get());
  if (apps != nullptr) list.append(wantedXData(obj, apps));
  return std::move(list.head);
}

ResbufPtr orderedForFiling(const resbuf* list, const AcDbObject& prototype) {
  std::vector<Section> sections = sectionsOf(prototype);
  const resbuf* rb = list;
  Section* marked = nullptr;
  Section* previous = nullptr;
  for (; rb != nullptr && !startsXData(rb); rb = rb->rbnext) {
    if (rb->restype == kMarkerGroup) {
      marked = markedSection(sections, rb->resval.rstring, marked);
      continue;
    }
    if (rb->restype == kNameGroup || rb->restype == kTypeGroup || rb->restype == RTDXF0) continue;
    previous = sectionFor(sections, rb->restype, marked, previous);
    previous->groups.push_back(rb);
  }
  Chain out;
  for (const Section& s : sections) {
    if (!s.marker.empty()) out.append(stringNode(kMarkerGroup, s.marker.c_str()));
    for (const resbuf* g : s.groups) out.append(copyNode(*g));
  }
  for (; rb != nullptr; rb = rb->rbnext) out.append(copyNode(*rb));
  return std::move(out.head);
}

void copyName(AcDbObjectId id, std::int64_t* name) {
  ads_name n;
  acdbGetAdsName(n, id);  // a null id gives the null name, which callers want for "none"
  name[0] = n[0];
  name[1] = n[1];
}

const resbuf* findGroup(const resbuf* list, int code) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == code) return rb;
  }
  return nullptr;
}

bool ensureLayer(AcDbDatabase* db, const resbuf* list) {
  const resbuf* layer = findGroup(list, 8);
  if (layer == nullptr || db == nullptr) return true;
  const char* name = layer->resval.rstring;
  if (name == nullptr || !isValidSymbolName(name)) return false;
  AcDbLayerTable* table = nullptr;
  if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return false;
  bool ok = table->has(name) || addNamedRecord(table, new AcDbLayerTableRecord(), name);
  table->close();
  return ok;
}

bool addNamedRecord(AcDbSymbolTable* table, AcDbSymbolTableRecord* record, const char* name) {
  if (record->setName(name) == Acad::eOk && table->add(record) == Acad::eOk) {
    record->close();
    return true;
  }
  delete record;
  return false;
}

}  // namespace trlvhost
