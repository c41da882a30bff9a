// Saving through symbolic links, as a user of the shell meets them: QSAVE, SAVEAS and WBLOCK
// onto names that are links write the drawings the links point to and keep the links.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dbapi.h"
#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;
using trlvhost::test::runShell;

// The entities of model space of the drawing file; -1 when it cannot be read.
int entitiesIn(const std::string& path) {
  AcDbDatabase db(false);
  if (db.readDwgFile(path.c_str()) != Acad::eOk) return -1;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
  int count = static_cast<int>(space->entityIds().size());
  space->close();
  return count;
}

TEST(SaveThroughLink, QsaveSaveasAndWblockWriteTheFilesTheLinksPointTo) {
  trlvhost::test::TempFolder folder;
  const std::string real = folder.path() + "/real";
  fs::create_directories(real);
  for (const char* name : {"plan.dxf", "copy.dxf", "door.dxf"}) {
    const auto made = runShell({{"--module", "none", "--save", real + "/" + name}, "", {}});
    ASSERT_EQ(made.exitStatus, trlvhost::kExitOk) << made.err;
    fs::create_symlink(std::string("real/") + name, folder.file(name));
  }
  const std::string script = "LINE\n0,0\n10,0\n\nQSAVE\nSAVEAS\n" + folder.file("copy.dxf") +
                             "\nYes\nWBLOCK\n" + folder.file("door.dxf") +
                             "\nYes\n\n0,0\nW\n-1,-1\n20,20\n\n";
  const auto run = runShell({{"--module", "none", "--script", "-", folder.file("plan.dxf")}, script, {}});
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  for (const char* name : {"plan.dxf", "copy.dxf", "door.dxf"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_symlink(folder.file(name))) << "the link is kept";
    EXPECT_EQ(entitiesIn(real + "/" + name), 1) << "the file it points to holds the line";
  }
}

}  // namespace
