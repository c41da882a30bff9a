// AcDbObject's own filing (base data: handle and owner) and the whole-object filing that
// adds the extended data.
#include <cstring>

#include "db/dxf_groups_dwg.h"
#include "db/list_builder.h"
#include "db/resbuf_dxf_filer.h"
#include "db/xdata_store.h"

namespace trlvhost {

bool restoresOwner(AcDb::FilerType type) {
  return type == AcDb::kFileFiler || type == AcDb::kUndoFiler;
}

}  // namespace trlvhost

namespace {

using trlvhost::restoresOwner;

bool isText(const resbuf& rb, const char* text) {
  return rb.resval.rstring != nullptr && std::strcmp(rb.resval.rstring, text) == 0;
}

constexpr int kBraceCode = 102;
constexpr int kDictionaryLinkCode = 360;
constexpr const char* kDictionaryBrace = "{ACAD_XDICTIONARY";

// Reads the groups of a 102 "{NAME" ... 102 "}" block (reactor lists, the extension
// dictionary); a 360 group in it is the extension dictionary.
Acad::ErrorStatus readBracedGroups(AcDbDxfFiler* filer, AcDbObjectId& dictionary) {
  resbuf rb;
  Acad::ErrorStatus es;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == kBraceCode && isText(rb, "}")) return Acad::eOk;
    if (rb.restype == kDictionaryLinkCode) acdbGetObjectId(dictionary, rb.resval.rlname);
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

// The link groups: 102 "{ACAD_XDICTIONARY", 360 and 102 "}".
void appendDictionaryLink(ResbufPtr& list, AcDbObjectId dictionary) {
  ads_name name;
  acdbGetAdsName(name, dictionary);
  ResbufPtr link(acutBuildList(kBraceCode, kDictionaryBrace, kDictionaryLinkCode, name, kBraceCode,
                               "}", 0));
  resbuf* last = link.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = list.release();
  list = std::move(link);
}

// The kept groups (AcDbObject::hostKeptGroups) as dwgOut writes them before the extended
// data: a 102 "{HOST_KEPT_GROUPS" group, a 90 group with their number, then the groups.
constexpr const char* kKeptBrace = "{HOST_KEPT_GROUPS";
constexpr int kKeptCountCode = 90;

void prependKeptGroups(ResbufPtr& list, const resbuf* kept) {
  if (kept == nullptr) return;
  resbuf brace{};
  brace.restype = kBraceCode;
  brace.resval.rstring = const_cast<char*>(kKeptBrace);
  resbuf count{};
  count.restype = kKeptCountCode;
  for (const resbuf* rb = kept; rb != nullptr; rb = rb->rbnext) ++count.resval.rlong;
  ResbufPtr head;
  trlvhost::ListBuilder into(head);
  into.append(brace);
  into.append(count);
  for (const resbuf* rb = kept; rb != nullptr; rb = rb->rbnext) into.append(*rb);
  resbuf* last = head.get();
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = list.release();
  list = std::move(head);
}

// The kept groups among the groups that dwgIn read; null when there are none.
ResbufPtr keptGroupsOf(const resbuf* list) {
  const resbuf* rb = list;
  while (rb != nullptr && !(rb->restype == kBraceCode && isText(*rb, kKeptBrace))) rb = rb->rbnext;
  if (rb == nullptr || rb->rbnext == nullptr || rb->rbnext->restype != kKeptCountCode) return nullptr;
  std::int32_t count = rb->rbnext->resval.rlong;
  ResbufPtr kept;
  trlvhost::ListBuilder into(kept);
  for (rb = rb->rbnext->rbnext; rb != nullptr && count > 0; rb = rb->rbnext, --count) into.append(*rb);
  return kept;
}

// The extension dictionary of the groups that dwgOut writes before the extended data.
AcDbObjectId dictionaryLinkOf(const resbuf* list) {
  AcDbObjectId dictionary;
  if (list == nullptr || list->restype != kBraceCode || !isText(*list, kDictionaryBrace)) {
    return dictionary;
  }
  if (list->rbnext != nullptr && list->rbnext->restype == kDictionaryLinkCode) {
    acdbGetObjectId(dictionary, list->rbnext->resval.rlname);  // a dead name leaves no link
  }
  return dictionary;
}

}  // namespace

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return filer->writeSoftPointerId(m_owner);
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  AcDbObjectId owner;
  Acad::ErrorStatus es = filer->readSoftPointerId(&owner);
  if (es != Acad::eOk) return es;
  if (restoresOwner(filer->filerType())) m_owner = owner;
  return filer->filerStatus();
}

// The extension dictionary link is filed by dwgOut for the DWG filing made of DXF groups.
Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = filer->writeHandle(dxfHandleCode(), getDbHandle());
  const AcDbObjectId dictionary = extensionDictionary();
  if (es == Acad::eOk && !dictionary.isNull() && !trlvhost::writesEveryGroup(filer)) {
    filer->writeString(kBraceCode, kDictionaryBrace);
    filer->writeObjectId(kDictionaryLinkCode, dictionary);
    es = filer->writeString(kBraceCode, "}");
  }
  if (es != Acad::eOk) return es;
  return filer->writeObjectId(330, m_owner);
}

// The handle is the slot's, so a 5 group is passed over; groups may come in any order.
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  resbuf rb;
  Acad::ErrorStatus es;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == dxfHandleCode()) continue;
    if (rb.restype == kBraceCode && rb.resval.rstring != nullptr && rb.resval.rstring[0] == '{') {
      AcDbObjectId dictionary;
      es = readBracedGroups(filer, dictionary);
      if (es != Acad::eOk) return es;
      if (!dictionary.isNull() && restoresOwner(filer->filerType())) setExtensionDictionary(dictionary);
      continue;
    }
    if (rb.restype == 330) {
      AcDbObjectId owner;
      acdbGetObjectId(owner, rb.resval.rlname);  // an unknown name leaves no owner
      if (restoresOwner(filer->filerType())) m_owner = owner;
      continue;
    }
    return filer->pushBackItem();
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

Acad::ErrorStatus AcDbObject::dwgOut(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  ResbufPtr all(xData());
  prependKeptGroups(all, hostKeptGroups());
  if (!extensionDictionary().isNull()) appendDictionaryLink(all, extensionDictionary());
  return trlvhost::writeGroupsToDwg(filer, all.get());
}

// The object's whole state comes back: extended data not in the stream is dropped.
Acad::ErrorStatus AcDbObject::dwgIn(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = dwgInFields(filer);
  if (es != Acad::eOk) return es;
  ResbufPtr all;
  es = trlvhost::readGroupsFromDwg(filer, all);
  if (es != Acad::eOk) return es;
  if (restoresOwner(filer->filerType())) setExtensionDictionary(dictionaryLinkOf(all.get()));
  setHostKeptGroups(keptGroupsOf(all.get()));
  if (m_rare) m_rare->xdata.apps.clear();
  for (const resbuf* rb = all.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != 1001 || rb->resval.rstring == nullptr) continue;
    bool empty = rb->rbnext == nullptr || rb->rbnext->restype == 1001;
    trlvhost::storeXData(xdataStore(), rb, empty);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::dxfOut(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutFields(filer);
  for (const trlvhost::XDataApp& app : xdataApps()) {
    for (const resbuf* rb = app.data.get(); rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
      es = filer->writeItem(*rb);
    }
  }
  return es;
}

// Extended data in the groups replace that of the same applications (setXData's rules);
// for the entity API's lists the applications must be registered.
Acad::ErrorStatus AcDbObject::dxfIn(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = dxfInFields(filer);
  if (es != Acad::eOk) return es;
  resbuf** tail = nullptr;
  ResbufPtr groups;
  resbuf rb;
  while ((es = filer->readExtendedDataItem(&rb)) == Acad::eOk) {
    resbuf* copy = trlvhost::copyNode(rb);
    if (copy == nullptr) return Acad::eOutOfMemory;
    if (tail == nullptr) {
      groups.reset(copy);
    } else {
      *tail = copy;
    }
    tail = &copy->rbnext;
  }
  if (es != Acad::eEndOfFile) return es;
  if (!groups) return Acad::eOk;
  return trlvhost::setXDataOf(*this, xdataStore(), groups.get(), !restoresOwner(filer->filerType()));
}
