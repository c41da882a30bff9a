// The slots of a database by handle, given in rising order or not, and names shared by text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/handle_index.h"
#include "db/object_slot.h"
#include "dbapi.h"

using namespace trlvhost;

TEST(HandleIndex, FindsEverySlotAndVisitsThemInHandleOrder) {
  // Rising handles with some out of order among them, as a file or an insert gives them;
  // small gaps (0x11 to 0x20) and large ones (0x31 to 0x1000), and handles in both.
  const std::vector<std::uint64_t> handles = {0x10, 0x11, 0x20, 0x05, 0x15, 0x21, 0x30, 0x01, 0x31,
                                              0x1000, 0x1001, 0x500, 0x1fff, 0x12, 0x2000};
  std::vector<ObjectSlot> slots(handles.size());
  HandleIndex index;
  for (std::size_t i = 0; i < handles.size(); ++i) index.insert(handles[i], &slots[i]);

  for (std::size_t i = 0; i < handles.size(); ++i) EXPECT_EQ(index.find(handles[i]), &slots[i]);
  for (std::uint64_t missing : {0x0u, 0x02u, 0x13u, 0x22u, 0x32u, 0x501u, 0xfffu, 0x1002u, 0x2001u}) {
    EXPECT_EQ(index.find(missing), nullptr) << missing;
  }

  std::vector<std::uint64_t> visited;
  index.forEach([&](const ObjectSlot* slot) {
    visited.push_back(handles[static_cast<std::size_t>(slot - slots.data())]);
  });
  EXPECT_EQ(visited, (std::vector<std::uint64_t>{0x01, 0x05, 0x10, 0x11, 0x12, 0x15, 0x20, 0x21, 0x30,
                                                 0x31, 0x500, 0x1000, 0x1001, 0x1fff, 0x2000}));
}

TEST(HandleIndex, AnEmptyIndexFindsNothing) {
  HandleIndex index;
  EXPECT_EQ(index.find(1), nullptr);
  int visits = 0;
  index.forEach([&](const ObjectSlot*) { ++visits; });
  EXPECT_EQ(visits, 0);
}

TEST(PooledName, HoldsOneStringPerText) {
  PooledName a("WALLS");
  PooledName b(std::string("WALLS").c_str());
  PooledName other("walls");
  EXPECT_EQ(a.c_str(), b.c_str());  // the same string, not a copy
  EXPECT_NE(a.c_str(), other.c_str());
  EXPECT_STREQ(other.c_str(), "walls");
  b = "DOORS";
  EXPECT_STREQ(b.c_str(), "DOORS");
  EXPECT_STREQ(a.c_str(), "WALLS");
  b = nullptr;
  EXPECT_STREQ(b.c_str(), "");
}
