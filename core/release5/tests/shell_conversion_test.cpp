// A release-5 drawing opened through the shell: the module converts it as the drawing loads,
// the saved drawing holds the converted records, and opening that one again converts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/record_classes.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "core/release5/tests/release5_data.h"
#include "dbapi.h"
#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace trlv::release5 {
namespace {

// Looked for in the shell's output: its presence shows that the conversion ran, its absence that
// it did not.
constexpr const char* kConverting = "Converting drawing from release 5 of Tralvo";

// Opens a saved drawing in this process, as the working one.
class SavedDrawing {
 public:
  explicit SavedDrawing(const std::string& path) {
    // The record classes must be registered before the file is read, so that their objects load as
    // those classes.
    registerRecordClasses();
    m_db = std::make_unique<AcDbDatabase>(false);
    m_read = m_db->readDwgFile(path.c_str()) == Acad::eOk;
    // The getters, the selection and the table search take no database argument; they work on the
    // current one, so it must be this drawing.
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }
  // Undoes the constructor in reverse: the host lets go of the database before it is deleted, and
  // its objects are gone before their classes are removed.
  ~SavedDrawing() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    removeRecordClasses();
  }
  SavedDrawing(const SavedDrawing&) = delete;
  SavedDrawing& operator=(const SavedDrawing&) = delete;
  bool read() const { return m_read; }

  // How many main entities carry data of the application.
  static std::int32_t carrying(const char* application) {
    // -3 opens the extended data part of the filter, 1001 gives the application name, and the
    // final 0 ends the argument list.
    ResbufPtr filter(acutBuildList(-3, 1001, application, 0));
    ads_name set;
    // A selection that finds nothing also fails to return RTNORM, so it counts as 0 and leaves no
    // set to free.
    if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return 0;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    acedSSFree(set);
    return length;
  }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
  bool m_read = false;
};

TEST(ShellConversion, Release5DrawingIsConvertedWhenTheShellOpensIt) {
  trlvhost::test::TempFolder folder;
  std::string drawing = folder.write("release5.dxf", test::standardDrawing().text());
  std::string converted = folder.path() + "/converted.dxf";
  auto run = trlvhost::test::runShellScript("; nothing to do\n", {drawing, "--save", converted});
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.out << run.err;
  EXPECT_NE(run.out.find(kConverting), std::string::npos) << run.out;

  {
    // The inner block closes this drawing before the second shell run, so the two SavedDrawing
    // objects never overlap in their use of the working database and the record classes.
    SavedDrawing saved(converted);
    ASSERT_TRUE(saved.read());
    EXPECT_EQ(SavedDrawing::carrying(kSettingsApplication), 0);
    EXPECT_EQ(SavedDrawing::carrying(xdata::kDescriptionSections), 1);
    double elevation = 0.0;
    EXPECT_TRUE(getSetupReal(0, elevation));
    // The last settings reference wins: the first one has 999 here and FIRST as its articles file.
    EXPECT_EQ(elevation, 300.0);
    std::string articles;
    EXPECT_TRUE(getSetupText(10, articles));
    EXPECT_EQ(articles, "MYART");
    ResbufPtr layer(acdbTblSearch("LAYER", "TRLV2DWALLS$300.5", 0));
    EXPECT_TRUE(layer) << "the floor layer has its current name";
  }

  std::string again = folder.path() + "/again.dxf";
  // The input is now the converted drawing, which has no release-5 settings references left.
  auto second = trlvhost::test::runShellScript("; nothing to do\n", {converted, "--save", again});
  ASSERT_EQ(second.exitStatus, trlvhost::kExitOk) << second.out << second.err;
  EXPECT_EQ(second.out.find(kConverting), std::string::npos) << second.out;
  SavedDrawing saved(again);
  ASSERT_TRUE(saved.read());
  EXPECT_EQ(SavedDrawing::carrying(xdata::kDescriptionSections), 1) << "no second description reference";
}

}  // namespace
}  // namespace trlv::release5
