// Extended data of an object: read per application, replaced per application.
#include <strings.h>

#include <vector>

#include "db/database_store.h"
#include "db/open_protocol.h"
#include "db/symbol_lookup.h"
#include "db/xdata_store.h"

namespace {

constexpr int kAppNameCode = 1001;

bool isXDataCode(int code) {
  return (code >= 1000 && code <= 1005) || (code >= 1010 && code <= 1013) ||
         (code >= 1040 && code <= 1042) || code == 1070 || code == 1071;
}

bool matchesApp(const trlvhost::XDataApp& app, const char* name) {
  return strcasecmp(app.name.c_str(), name) == 0;
}

// One application's part of a list given to setXData.
struct AppPart {
  const resbuf* head;  // the 1001 group
  bool empty;          // nothing after the 1001: the application's data goes
};

// Splits the list into applications; eInvalidInput when it does not start with 1001, when a
// name is empty or when a group is no extended data group.
Acad::ErrorStatus splitByApp(const resbuf* list, std::vector<AppPart>& parts) {
  if (list != nullptr && list->restype == -3) list = list->rbnext;
  if (list == nullptr || list->restype != kAppNameCode) return Acad::eInvalidInput;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == kAppNameCode) {
      if (rb->resval.rstring == nullptr || *rb->resval.rstring == '\0') return Acad::eInvalidInput;
      bool empty = rb->rbnext == nullptr || rb->rbnext->restype == kAppNameCode;
      parts.push_back({rb, empty});
    } else if (!isXDataCode(rb->restype)) {
      return Acad::eInvalidInput;
    }
  }
  return Acad::eOk;
}

// A copy of one application's groups, up to the next 1001.
ResbufPtr copyApp(const resbuf* head) {
  resbuf* first = trlvhost::copyNode(*head);
  resbuf* tail = first;
  for (const resbuf* rb = head->rbnext; rb != nullptr && rb->restype != kAppNameCode;
       rb = rb->rbnext) {
    tail->rbnext = trlvhost::copyNode(*rb);
    tail = tail->rbnext;
  }
  return ResbufPtr(first);
}

}  // namespace

namespace trlvhost {

bool isRegisteredApp(const AcDbDatabase* db, const char* name) {
  if (db == nullptr || db->store().ids.regAppTable.isNull()) return true;
  return !findRecord(db->store().ids.regAppTable, name).isNull();
}

void storeXData(XDataStore& store, const resbuf* head, bool empty) {
  const char* name = head->resval.rstring;
  auto it = store.apps.begin();
  while (it != store.apps.end() && !matchesApp(*it, name)) ++it;
  if (empty) {
    if (it != store.apps.end()) store.apps.erase(it);
  } else if (it != store.apps.end()) {
    it->data = copyApp(head);
  } else {
    store.apps.push_back({name, copyApp(head)});
  }
}

// Sets the list's applications; with checkApps, unregistered applications refuse all.
Acad::ErrorStatus setXDataOf(AcDbObject& object, XDataStore& store, const resbuf* list,
                             bool checkApps) {
  std::vector<AppPart> parts;
  Acad::ErrorStatus es = splitByApp(list, parts);
  if (es != Acad::eOk) return es;
  AcDbDatabase* db = object.database() ? object.database()
                                       : acdbHostApplicationServices()->workingDatabase();
  for (const AppPart& part : parts) {
    if (checkApps && !isRegisteredApp(db, part.head->resval.rstring)) return Acad::eInvalidInput;
  }
  for (const AppPart& part : parts) storeXData(store, part.head, part.empty);
  return Acad::eOk;
}

}  // namespace trlvhost

resbuf* AcDbObject::xData(const char* regappName) const {
  assertReadEnabled();
  bool all = regappName == nullptr || std::string_view(regappName) == "*";
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const trlvhost::XDataApp& app : xdataApps()) {
    if (!all && !matchesApp(app, regappName)) continue;
    *tail = trlvhost::copyList(app.data.get());
    while (*tail != nullptr) tail = &(*tail)->rbnext;
  }
  return head;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  assertWriteEnabled();
  return trlvhost::setXDataOf(*this, xdataStore(), xdata, true);
}
