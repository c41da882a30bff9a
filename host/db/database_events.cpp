// The database's response to a closed write: drawing extents, then the reactors, each given
// the event synchronously. Reactors may add or remove reactors while they are called.
#include "db/database_events.h"

#include <vector>

#include "db/database_store.h"

namespace trlvhost {
namespace {

void tellReactors(const AcDbDatabase& db, const AcDbObject& object, WriteKind kind) {
  std::vector<AcDbDatabaseReactor*> reactors = db.reactors();
  for (AcDbDatabaseReactor* reactor : reactors) {
    switch (kind) {
      case WriteKind::Appended:
        reactor->objectAppended(&db, &object);
        break;
      case WriteKind::EraseChanged:
        reactor->objectErased(&db, &object, object.isErased());
        reactor->objectModified(&db, &object);
        break;
      case WriteKind::Modified:
        reactor->objectModified(&db, &object);
        break;
    }
  }
}

}  // namespace

void objectWritten(AcDbDatabase::Store& store, const AcDbObject& object, WriteKind kind) {
  noteExtentsOf(store, object);
  tellReactors(*store.database, object, kind);
}

}  // namespace trlvhost
