// The host's memory of a drawing: one per database, ended when the database says goodbye.
#include <gtest/gtest.h>

#include <memory>

#include "db/drawing_memory.h"

namespace {

struct Remembered {
  AcDbObjectId id;
  int uses = 0;
};
using Memory = trlvhost::DrawingMemory<Remembered>;

bool remembers(const AcDbDatabase* db) {
  bool found = false;
  Memory::forEach([&](const AcDbDatabase* held, Remembered&) { found = found || held == db; });
  return found;
}

TEST(DrawingMemory, EachDatabaseHasItsOwnAndItEndsWithTheDatabase) {
  auto first = std::make_unique<AcDbDatabase>();
  AcDbDatabase second;
  Memory::of(first.get()).id = first->modelSpaceId();
  Memory::of(first.get()).uses = 3;
  Memory::of(&second).uses = 5;
  EXPECT_EQ(Memory::of(first.get()).uses, 3);
  const AcDbDatabase* gone = first.get();
  first.reset();
  EXPECT_FALSE(remembers(gone));
  EXPECT_EQ(Memory::of(&second).uses, 5);

  // A database made where the old one was starts with nothing remembered.
  auto later = std::make_unique<AcDbDatabase>();
  EXPECT_TRUE(Memory::of(later.get()).id.isNull());
  EXPECT_EQ(Memory::of(later.get()).uses, 0);
  Memory::forgetAll();
}

TEST(DrawingMemory, ForgettingAllLeavesTheDatabasesUntold) {
  auto db = std::make_unique<AcDbDatabase>();
  Memory::of(db.get()).uses = 1;
  Memory::of(nullptr).uses = 2;
  Memory::forgetAll();
  EXPECT_FALSE(remembers(db.get()));
  EXPECT_FALSE(remembers(nullptr));
  db.reset();  // its goodbye finds no keeper left
  EXPECT_EQ(Memory::of(nullptr).uses, 0);
  Memory::forgetAll();
}

}  // namespace
