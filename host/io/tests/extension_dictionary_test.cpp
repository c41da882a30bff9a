// An entity's link to its extension dictionary (102 {ACAD_XDICTIONARY, 360) survives open
// and save, in a DXF file and through the binary drawing, so the dictionary is no orphan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbapi.h"
#include "drawing_samples.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

// The xrecord holds one text and one real value, so the check covers the dictionary's content as
// well as the link to it.
constexpr const char* kWrite = R"(
doc = ezdxf.new("R2000")
line = doc.modelspace().add_line((0, 0), (10, 0))
xrecord = line.new_extension_dict().add_xrecord("TRLVTEST_DATA")
xrecord.reset([(1, "kept"), (40, 2.5)])
doc.saveas(sys.argv[1])
)";

// The owner handle is compared with the line's, which proves the link in both directions. Fixes
// are counted beside errors because ezdxf's audit repairs some damage itself and lists it there.
constexpr const char* kRead = R"(
doc = ezdxf.readfile(sys.argv[1])
line = doc.modelspace().query("LINE")[0]
xdict = line.get_extension_dict()
print("owner", xdict.dictionary.dxf.owner == line.dxf.handle)
print("data", list(xdict["TRLVTEST_DATA"].tags))
auditor = doc.audit()
print("audit", len(auditor.errors), len(auditor.fixes))
)";

constexpr const char* kExpected =
    "owner True\ndata [DXFTag(1, 'kept'), DXFTag(40, 2.5)]\naudit 0 0\n";

TEST(ExtensionDictionary, TheLinkIsKeptThroughBothDrawingFiles) {
  trlvhost::test::TempFolder folder;
  std::string source = folder.file("source.dxf");
  auto written = runEzdxf(kWrite, {source});
  ASSERT_EQ(written.status, 0) << written.output;
  // Reading the source first shows that the expected text holds before the host has touched the
  // file, so a later difference comes from the save chain.
  ASSERT_EQ(runEzdxf(kRead, {source}).output, kExpected);
  for (const trlvtest::SaveChain& c : trlvtest::dxfAndBinaryChains()) {
    SCOPED_TRACE(c.name);
    std::string saved = trlvtest::saveThrough(source, folder.path(), c.through);
    EXPECT_EQ(runEzdxf(kRead, {saved}).output, kExpected);
  }
}

}  // namespace
