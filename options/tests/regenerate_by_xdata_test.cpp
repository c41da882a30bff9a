// The rebuilding of every object of an application, stopped by the break key between two
// objects: those rebuilt before it keep their new blocks, the others stay as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "ed/editor.h"
#include "objects/tests/insert_fixture.h"
#include "options/regenerate_by_xdata.h"

namespace trlv {
namespace {

// Presses the break key as the given object reference takes its new block: that object is
// rebuilt, and the key is there for the check before the next one.
class BreakAtRebuild : public AcDbDatabaseReactor {
 public:
  explicit BreakAtRebuild(int rebuilt) : m_left(rebuilt) {}
  void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
    if (AcDbBlockReference::cast(obj) == nullptr || !m_seen.insert(obj->objectId()).second) return;
    if (--m_left == 0) trlvhost::editor().pressBreak();
  }

 private:
  int m_left;
  std::set<AcDbObjectId> m_seen;
};

class RegenerateByXDataTest : public test::InsertTest {
 protected:
  void writeObjects(int count) {
    library.write("door.txt", "VAR\nEND_VAR\nDRAW\n0\nLINE\nL\n(0 0 0) (3 0 0)\nEND\n");
    for (int i = 0; i < count; ++i) {
      makeObject(kFreePoint);
      ASSERT_EQ(write(), 1);
    }
  }
  // The block names of the drawing's INSERTs, in drawing order.
  std::vector<std::string> insertBlocks() {
    std::vector<std::string> names;
    ads_name walk;
    for (int status = acdbEntNext(nullptr, walk); status == RTNORM; status = acdbEntNext(walk, walk)) {
      ResbufPtr data(acdbEntGet(walk));
      if (std::string(findGroup(data.get(), 0)->resval.rstring) == "INSERT")
        names.emplace_back(findGroup(data.get(), 2)->resval.rstring);
    }
    return names;
  }
};

// Each case adds three objects to the drawing, and every object of the drawing is rebuilt in
// the order it was made until the key is pressed.
TEST_F(RegenerateByXDataTest, TheBreakKeyStopsBetweenObjects) {
  for (int breakAtRebuild : {0, 1, 2, 5}) {  // 0: never pressed
    SCOPED_TRACE("break at rebuild " + std::to_string(breakAtRebuild));
    writeObjects(3);
    const std::vector<std::string> before = insertBlocks();
    BreakAtRebuild reactor(breakAtRebuild);
    db().addReactor(&reactor);
    regenerateObjectsByXData(xdata::kParameters, nullptr);
    db().removeReactor(&reactor);
    (void)trlvhost::editor().takeBreak();
    const std::vector<std::string> after = insertBlocks();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      const bool rebuilt = breakAtRebuild == 0 || static_cast<int>(i) < breakAtRebuild;
      EXPECT_EQ(after[i] != before[i], rebuilt) << "object " << i;
    }
  }
}

}  // namespace
}  // namespace trlv
