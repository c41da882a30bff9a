// The per-drawing memory of the editing commands, dropped when its database says goodbye.
#include "cmds/edit_memory.h"

#include <map>
#include <memory>

namespace trlvhost {
namespace {

class MemoryKeeper;
std::map<const AcDbDatabase*, std::unique_ptr<MemoryKeeper>>& keepers() {
  static std::map<const AcDbDatabase*, std::unique_ptr<MemoryKeeper>> all;
  return all;
}

// Holds one drawing's memory and forgets it when the database goes, so that a later database
// at the same address never sees ids of a dead one.
class MemoryKeeper : public AcDbDatabaseReactor {
 public:
  EditMemory memory;
  void goodbye(const AcDbDatabase* db) override {
    const_cast<AcDbDatabase*>(db)->removeReactor(this);
    keepers().erase(db);  // deletes this: nothing may follow
  }
};

}  // namespace

EditMemory& editMemory(AcDbDatabase* db) {
  auto& all = keepers();
  auto found = all.find(db);
  if (found == all.end()) {
    auto keeper = std::make_unique<MemoryKeeper>();
    db->addReactor(keeper.get());
    found = all.emplace(db, std::move(keeper)).first;
  }
  return found->second->memory;
}

}  // namespace trlvhost
