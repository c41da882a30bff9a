// The DXF save writes a file of any size a piece at a time: an outside reader (ezdxf) finds
// every entity with its values, and the header in front holds the handle seed the objects
// after it need, also when that seed is a digit longer than the drawing's was. The drawing
// written as text is the file, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "db/database_store.h"
#include "drawing_samples.h"
#include "io/atomic_file.h"
#include "io/dxf_drawing_writer.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

// The seed as a number, whether it is above every handle written in the file (ezdxf makes
// objects of its own on loading, so the handles are read from the file's groups), and the
// number of lines with the sum of their end coordinates; last, whether every code line is
// laid out as the host writes them (right-aligned in three columns), which a header put over
// the start of the sections after it would break.
constexpr const char* kReadSeedAndLines = R"(
from ezdxf.lldxf.tagger import ascii_tags_loader
doc = ezdxf.readfile(sys.argv[1])
seed = int(doc.header['$HANDSEED'], 16)
with open(sys.argv[1]) as f:
    tags = list(ascii_tags_loader(f))
after_header = tags[tags.index((0, 'ENDSEC')):]
highest = max(int(t.value, 16) for t in after_header if t.code in (5, 105))
lines = doc.modelspace().query('LINE')
with open(sys.argv[1]) as f:
    codes = f.read().split('\n')[0:-1:2]
aligned = all(len(c) >= 3 and c.strip().isdigit() for c in codes)
print(seed, seed > highest, len(lines), sum(l.dxf.end.x + l.dxf.end.y for l in lines), aligned)
)";

struct Case {
  const char* name;
  int lines;
  std::uint64_t seed;      // given to the drawing before the save; 0 keeps its own
  const char* expected;    // what kReadSeedAndLines prints, the seed aside
};

TEST(DxfSave, AnOutsideReaderFindsEveryEntityAndASeedAboveEveryHandle) {
  const Case cases[] = {
      // Several megabytes: the file is written in many pieces.
      {"large drawing", 30000, 0, "True 30000 900000000.0 True"},
      // The handles the save reserves (block markers) take the seed from FFE past FFF.
      {"seed gaining a digit", 3, 0xFFE, "True 3 9.0 True"},
  };
  trlvhost::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db(true);
    for (int i = 0; i < c.lines; ++i) {
      trlvtest::appendLine(db, AcGePoint3d(i, 0, 0), AcGePoint3d(i, i + 1, 0));
    }
    if (c.seed != 0) db.store().handseed = c.seed;
    std::string path = folder.file(std::string(c.name) + ".dxf");
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    auto read = runEzdxf(kReadSeedAndLines, {path});
    ASSERT_EQ(read.status, 0) << read.output;
    std::string seed = read.output.substr(0, read.output.find(' '));
    EXPECT_EQ(read.output.substr(seed.size() + 1), std::string(c.expected) + "\n");
    if (c.seed != 0) {
      EXPECT_GT(std::stoull(seed), 0xFFFu) << "the seed gained its digit";
    }
    auto audit = trlvhost::test::auditDxf(path);
    EXPECT_EQ(audit.status, 0) << audit.output;
    std::string file;
    ASSERT_TRUE(trlvhost::readWholeFile(path, file).ok());
    std::string text = "left from before";
    ASSERT_TRUE(trlvhost::writeDxfDrawing(db, text).ok());
    EXPECT_TRUE(text == file) << "the text differs from the file";  // not printed: megabytes
  }
}

}  // namespace
