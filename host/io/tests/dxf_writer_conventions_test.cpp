// What other DXF writers do and readers expect of an R2000 file: text in the file's code
// page (ANSI_1252) with escapes only for characters it lacks, and no thickness group (39)
// at 0. Drawn through the shell over a drawing of another program, read back with ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace {

using trlvhost::test::runEzdxf;

TEST(DxfWriterConventions, CodePageTextAndThicknessOnlyWhenSet) {
  trlvhost::test::TempFolder folder;
  std::string source = folder.file("thick.dxf");
  auto written = runEzdxf(R"(
doc = ezdxf.new("R2000")
doc.modelspace().add_line((0, 5), (10, 5), dxfattribs={"thickness": 2})
doc.saveas(sys.argv[1])
)", {source});
  ASSERT_EQ(written.status, 0) << written.output;

  std::string saved = folder.file("saved.dxf");
  const std::string text = "Gr\xC3\xBC\xC3\x9F" "e 5 \xE2\x82\xAC \xCE\xA9";  // Grüße 5 € Ω
  auto run = trlvhost::test::runShellScript("TEXT\n0,0\n2.5\n0\n" + text + "\n\nLINE\n0,0\n10,0\n\n",
                                            {"--module", "none", source, "--save", saved});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;

  std::string bytes = trlvhost::test::readFile(saved);
  EXPECT_NE(bytes.find("Gr\xFC\xDF" "e 5 \x80 \\U+03A9"), std::string::npos)
      << "code page bytes, an escape only for the character the code page lacks";

  auto read = runEzdxf(R"(
from ezdxf.lldxf.encoding import decode_dxf_unicode
msp = ezdxf.readfile(sys.argv[1]).modelspace()
print(decode_dxf_unicode(msp.query("TEXT")[0].dxf.text))
for line in msp.query("LINE"):
    print(line.dxf.start.y, line.dxf.thickness if line.dxf.hasattr("thickness") else "none")
)", {saved});
  EXPECT_EQ(read.output, text + "\n5.0 2.0\n0.0 none\n");
}

}  // namespace
