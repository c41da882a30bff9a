// What the host remembers of one drawing between calls (its selection sets, the pick-first set,
// table cursors, what the editing commands keep): one Memory per database, dropped when the
// database says goodbye, so that a later database at the same address never sees ids of a dead
// one and nothing that names an object outlives its drawing.
#pragma once

#include <map>
#include <memory>

#include "dbapi.h"

namespace trlvhost {

template <class Memory>
class DrawingMemory {
 public:
  // [main thread] The memory of db, made on first use; it lives until db says goodbye. A null
  // db (no drawing open) has a memory of its own that lives until forgetAll.
  static Memory& of(AcDbDatabase* db) {
    auto& all = keepers();
    auto found = all.find(db);
    if (found == all.end()) {
      auto keeper = std::make_unique<Keeper>();
      if (db != nullptr) db->addReactor(keeper.get());
      found = all.emplace(db, std::move(keeper)).first;
    }
    return found->second->memory;
  }

  // [main thread] Calls visit(db, memory) for every drawing that has a memory; visit must not
  // make or drop one.
  template <class Visit>
  static void forEach(Visit visit) {
    for (auto& [db, keeper] : keepers()) visit(db, keeper->memory);
  }

  // [main thread] Drops every memory (a fresh host for the next test).
  static void forgetAll() {
    auto& all = keepers();
    for (auto& [db, keeper] : all) {
      if (db != nullptr) const_cast<AcDbDatabase*>(db)->removeReactor(keeper.get());
    }
    all.clear();
  }

 private:
  class Keeper : public AcDbDatabaseReactor {
   public:
    Memory memory;
    void goodbye(const AcDbDatabase* db) override {
      const_cast<AcDbDatabase*>(db)->removeReactor(this);
      keepers().erase(db);  // deletes this: nothing may follow
    }
  };

  static std::map<const AcDbDatabase*, std::unique_ptr<Keeper>>& keepers() {
    static std::map<const AcDbDatabase*, std::unique_ptr<Keeper>> all;
    return all;
  }
};

}  // namespace trlvhost
