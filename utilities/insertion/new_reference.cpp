// The new block reference of an insertion.
#include "utilities/insertion/new_reference.h"

#include <cstring>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "dbapi.h"

namespace trlv {
namespace {

// Finds the block reference an insertion has just made and edits it through its entity data. The
// caller takes lastEntity before the insertion and passes it to newBlockReference afterwards; the
// name it gives can then go to the attribute functions and changeReference. Tags and values go
// through the same walk over the attributes, so they match by position.
bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

std::string entityType(const ads_name entity) {
  ResbufPtr data(acdbEntGet(entity));
  const resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
  return type != nullptr && type->resval.rstring != nullptr ? type->resval.rstring : "";
}

// Calls visit with each attribute of the reference and its data, in order.
template <class Visit>
void forEachAttribute(const ads_name reference, Visit visit) {
  ads_name current = {reference[0], reference[1]};
  ads_name next;
  // After a reference come its attributes, then the end of the sequence; the first entity of
  // another type ends the walk, also when there are no attributes.
  while (acdbEntNext(current, next) == RTNORM) {
    ResbufPtr data(acdbEntGet(next));
    const resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
    if (type == nullptr || type->resval.rstring == nullptr ||
        std::strcmp(type->resval.rstring, "ATTRIB") != 0)
      return;
    visit(data);
    current[0] = next[0];
    current[1] = next[1];
  }
}

void appendNode(resbuf*& tail, resbuf* node) {
  tail->rbnext = node;
  tail = node;
}

}  // namespace

bool blockDefined(const std::string& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = table->has(name.c_str());
  table->close();
  return has;
}

LastEntity lastEntity() {
  LastEntity last;
  // False in an empty drawing, where a reference found later needs no comparison.
  last.any = acdbEntLast(last.name) == RTNORM;
  return last;
}

bool newBlockReference(const LastEntity& before, ads_name reference) {
  if (acdbEntLast(reference) != RTNORM) return false;
  // The same last entity as before means that the insertion added nothing.
  if (before.any && sameName(before.name, reference)) return false;
  return entityType(reference) == "INSERT";
}

std::vector<std::string> attributeTags(const ads_name reference) {
  std::vector<std::string> tags;
  forEachAttribute(reference, [&](ResbufPtr& data) {
    const resbuf* tag = findGroup(data.get(), 2);
    // An attribute without a tag still gets an empty entry, which keeps the later positions right.
    tags.emplace_back(tag != nullptr && tag->resval.rstring != nullptr ? tag->resval.rstring : "");
  });
  return tags;
}

void setAttributeValues(const ads_name reference, const std::vector<std::string>& values) {
  std::size_t index = 0;
  forEachAttribute(reference, [&](ResbufPtr& data) {
    // With fewer values than attributes the remaining ones stay unchanged.
    if (index >= values.size()) return;
    resbuf* head = replaceGroup(data.release(), 1, values[index++].c_str());
    data.reset(head);
    (void)acdbEntMod(data.get());  // a refused value keeps the attribute's default
  });
  (void)acdbEntUpd(reference);
}

bool changeReference(const ads_name reference, const ReferenceChange& change) {
  ResbufPtr data(acdbEntGet(reference));
  if (!data) return false;
  if (!change.layer.empty()) data.reset(replaceGroup(data.release(), 8, change.layer.c_str()));
  if (change.elevation) {
    if (resbuf* at = findGroup(data.get(), 10)) at->resval.rpoint[2] = *change.elevation;
  }
  if (change.symbolScale) {
    // The application must be registered before the host accepts extended data under its name.
    xdata::registerApplication(xdata::kLibrarySymbol);
    resbuf* tail = data.get();
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    // Extended data goes at the end of the list: the -3 marker, the application name, then the
    // scale.
    appendNode(tail, acutNewRb(-3));
    appendNode(tail, acutNewRb(1001));
    tail->resval.rstring = acutNewString(xdata::kLibrarySymbol);
    appendNode(tail, acutNewRb(1040));
    tail->resval.rreal = *change.symbolScale;
  }
  return acdbEntMod(data.get()) == RTNORM;
}

}  // namespace trlv
