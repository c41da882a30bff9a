// The DXF files the host writes open and audit cleanly in ezdxf (Debian's python3-ezdxf, run
// with Debian's own interpreter): an empty drawing and one with every kind of entity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_samples.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::auditDxf;
using trlvhost::test::AuditRun;

// When everyKind is false the database keeps just what its constructor gives it, so the file is
// tested without added entities.
struct Case {
  const char* name;
  bool everyKind;
};

TEST(EzdxfAudit, OpensAndAuditsWithoutErrors) {
  const Case cases[] = {{"empty drawing", false}, {"every kind of entity", true}};
  trlvhost::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db(true);
    if (c.everyKind) trlvtest::fillWithEveryKind(db);
    std::string path = folder.file(std::string(c.name) + ".dxf");
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    // The list stays empty for the empty drawing, which has no entity types to look for.
    std::vector<std::string> types;
    if (c.everyKind) types = trlvtest::everyModelSpaceType();
    AuditRun run = auditDxf(path, types);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("0 problems"), std::string::npos) << run.output;
  }
}

TEST(EzdxfAudit, ForeignFilesSavedAgainAuditWithoutErrors) {
  trlvhost::test::TempFolder folder;
  // Both samples go through the same steps, each with a database of its own, so nothing read from
  // the first can reach the second.
  for (const char* name : {"r12_sample.dxf", "r2018_sample.dxf"}) {
    SCOPED_TRACE(name);
    AcDbDatabase db(true);
    std::string source = std::string(TRLV_TEST_DATA_DIR) + "/" + name;
    ASSERT_EQ(db.readDwgFile(source.c_str()), Acad::eOk) << trlvhost::transcript().text();
    // The copy has the sample's name but goes to the temporary folder, which leaves the test data
    // unchanged.
    std::string path = folder.file(name);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    // Both samples have a LINE and a CIRCLE in model space, so one list of types serves for the
    // two.
    AuditRun run = auditDxf(path, {"LINE", "CIRCLE"});
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

}  // namespace
