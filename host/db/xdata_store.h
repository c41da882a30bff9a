// The extended data of one object: per application, in the order they were first set, each
// list starting with its 1001 group.
#pragma once

#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

struct XDataApp {
  std::string name;
  ResbufPtr data;  // 1001 name, then the application's groups
};

struct XDataStore {
  std::vector<XDataApp> apps;
};

// What few objects hold, apart, so that the others do not carry room for it.
struct RareObjectData {
  XDataStore xdata;
  AcDbObjectId extensionDictionary;
  ResbufPtr keptGroups;  // hostKeptGroups
};

// A copy of the list from rb on (strings copied); null for null.
resbuf* copyList(const resbuf* rb);
// A copy of one node, without its successors.
resbuf* copyNode(const resbuf& rb);

// Stores (or, when empty, removes) the application whose 1001 group is head.
void storeXData(XDataStore& store, const resbuf* head, bool empty);
// Sets the applications of the list on object (setXData's rules). With checkApps each must
// be registered in the object's database (or the working one); else nothing changes.
Acad::ErrorStatus setXDataOf(AcDbObject& object, XDataStore& store, const resbuf* list,
                             bool checkApps);
bool isRegisteredApp(const AcDbDatabase* db, const char* name);

}  // namespace trlvhost
