// Shadow hatches: colours by entry, gradients and their colours, custom and predefined
// patterns, a hatch the host cannot evaluate, and the gradient as another DXF reader sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/support_path.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "views/shadow_hatch.h"
#include "views/tests/shadow_test_polygons.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

// Each test writes hatches with writeShadowHatch into a block that SetUp adds to the drawing, then
// reads them back as plain copies through hatches(). Hatches pile up in the block in the order
// written, so a test either compares the whole list or counts before and after a call. The
// gradient test also saves the drawing as DXF by two routes and has a Python script print what
// each file holds.
constexpr const char* kBlock = "SHADOWS";

// What a hatch in the block holds, read while it is open.
struct HatchSnapshot {
  int colour;
  AcDbHatch::HatchPatternType type;
  double scale, angle;
  AcDbHatch::HatchObjectType object;
  std::string gradientName;
  double gradientAngle;
  std::vector<AcCmColor> colours;
  std::vector<float> values;
};

HatchSnapshot snapshotOf(const AcDbHatch& h) {
  // The initialisers follow the field order of HatchSnapshot; the two empty ones are the vectors
  // that getGradientColors fills below.
  HatchSnapshot s{h.colorIndex(), h.patternType(), h.patternScale(), h.patternAngle(),
                  h.hatchObjectType(), h.gradientName(), h.gradientAngle(), {}, {}};
  unsigned int count = 0;
  h.getGradientColors(count, s.colours, s.values);
  return s;
}

class ShadowHatch : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db().getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    // Once added, the record belongs to the database, so it is closed and not deleted. Record and
    // table must both be closed here, or hatches() could not open them for reading.
    auto* record = new AcDbBlockTableRecord;
    record->setName(kBlock);
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
  }
  // Expects nothing but hatches in the block, because the result of the cast is used directly. The
  // snapshots own their data and stay usable after the entities are closed.
  std::vector<HatchSnapshot> hatches() {
    std::vector<HatchSnapshot> out;
    AcDbBlockTable* table = nullptr;
    db().getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* record = nullptr;
    table->getAt(kBlock, record, AcDb::kForRead);
    table->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    record->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* e = nullptr;
      it->getEntity(e, AcDb::kForRead);
      out.push_back(snapshotOf(*AcDbHatch::cast(e)));
      e->close();
    }
    // The caller owns the iterator that newIterator hands out.
    delete it;
    record->close();
    return out;
  }
  // Lent to writeShadowHatch through get() and used for several calls in one test, so the fixture
  // keeps ownership.
  PointList square = rectangle(0, 0, 10, 10, 5);
};

TEST_F(ShadowHatch, ColoursFollowTheEntryNumberUpTo255) {
  // The fifth value, true here, takes the colour from the entry number; the gradient test shows
  // that false takes it from the layer.
  ShadowHatchStyle style{"0", "SOLID", 1.0, 0.0, true, false, 0.0};
  // Both 256 and 0 lie outside 1 to 255 and come back as 255.
  for (int number : {1, 2, 3, 256, 0}) writeShadowHatch(kBlock, square.get(), style, number);
  std::vector<int> colours;
  for (const HatchSnapshot& h : hatches()) colours.push_back(h.colour);
  EXPECT_EQ(colours, (std::vector<int>{1, 2, 3, 255, 255}));
}

TEST_F(ShadowHatch, PatternsTable) {
  trlvhost::test::TempFolder patterns;
  // The file name and the pattern name inside it have to agree, since the style's one pattern name
  // has to find both.
  patterns.write("SHADELINES.pat", "*SHADELINES, lines for the shadows\n45, 0,0, 0,3.175\n");
  trlvhost::addSupportFolder(patterns.path());
  struct Case {
    const char* name;
    const char* pattern;
    int made;
    AcDbHatch::HatchPatternType type;
  } cases[] = {
      // A file on the support path named by the pattern makes it custom: the host then looks
      // for the pattern of that name in it, which the shipped acadiso.pat does not hold.
      {"a pattern file without that pattern drops the hatch", "acadiso", 0, AcDbHatch::kCustomDefined},
      {"a pattern file of the user's is custom", "SHADELINES", 1, AcDbHatch::kCustomDefined},
      {"any other name is predefined", "ANSI31", 1, AcDbHatch::kPreDefined},
      {"a pattern the host cannot evaluate drops the hatch", "NOSUCHPATTERN", 0, AcDbHatch::kPreDefined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted afresh for each case because hatches from earlier cases stay in the block.
    const std::size_t before = hatches().size();
    writeShadowHatch(kBlock, square.get(), {"0", c.pattern, 2.0, 90.0, false, false, 0.0}, 4);
    const std::vector<HatchSnapshot> all = hatches();
    ASSERT_EQ(all.size(), before + c.made);
    // A dropped hatch leaves nothing to inspect, so the type given in such a row is not compared.
    if (c.made == 0) continue;
    EXPECT_EQ(all.back().type, c.type);
    EXPECT_DOUBLE_EQ(all.back().scale, 2.0);
    // The style gives the pattern angle in degrees and the hatch holds radians: 90 becomes pi/2.
    EXPECT_NEAR(all.back().angle, M_PI / 2, 1e-12);
  }
  // Takes the folder off the support path again, so that SHADELINES is not found there later.
  trlvhost::clearAddedSupportFolders();
  PointList two = polygonOf({{0, 0, 0}, {1, 0, 0}});
  const std::size_t before = hatches().size();
  writeShadowHatch(kBlock, two.get(), {"0", "SOLID", 1.0, 0.0, false, false, 0.0}, 1);
  EXPECT_EQ(hatches().size(), before) << "fewer than three points make no hatch";
}

TEST_F(ShadowHatch, GradientBlendsTheSecondColourVariableIntoTheEntryColourAndReadsInEzdxf) {
  writeShadowHatch(kBlock, square.get(), {"0", "SOLID", 1.0, 0.0, true, true, 0.5}, 3);
  // Same entry number as the call above, but with colour by entry off, so the 3 must not show up
  // in this hatch.
  writeShadowHatch(kBlock, square.get(), {"NOROW", "SOLID", 1.0, 0.0, false, true, 0.5}, 3);
  const std::vector<HatchSnapshot> all = hatches();
  ASSERT_EQ(all.size(), 2u);
  std::vector<int> second;
  for (const HatchSnapshot& h : all) {
    EXPECT_EQ(h.object, AcDbHatch::kGradientObject);
    EXPECT_EQ(h.gradientName, "LINEAR");
    EXPECT_DOUBLE_EQ(h.gradientAngle, 0.5);
    ASSERT_EQ(h.colours.size(), 2u);
    EXPECT_EQ(h.colours[0].colorIndex(), 7) << "SETOMBRE_SECONDOCOL's default";
    // Position 0 carries the variable's colour and position 1 the entry's or layer's, so swapping
    // the two would reverse the blend.
    EXPECT_EQ(h.values, (std::vector<float>{0.0f, 1.0f}));
    second.push_back(h.colours[1].colorIndex());
  }
  EXPECT_EQ(second, (std::vector<int>{3, 8})) << "the entry's colour, then a layer with no catalogue row";

  // Saved as DXF directly and after a trip through the binary drawing file.
  trlvhost::test::TempFolder folder;
  const std::string direct = (std::filesystem::path(folder.path()) / "gradient.dxf").string();
  ASSERT_EQ(db().saveAs(direct.c_str()), Acad::eOk);
  const std::string binary = (std::filesystem::path(folder.path()) / "gradient.dwg").string();
  ASSERT_EQ(db().saveAs(binary.c_str()), Acad::eOk);
  // The false asks for a database without the default drawing contents, which is what readDwgFile
  // needs to load into.
  AcDbDatabase reopened(false);
  ASSERT_EQ(reopened.readDwgFile(binary.c_str()), Acad::eOk);
  const std::string throughBinary = (std::filesystem::path(folder.path()) / "through.dxf").string();
  ASSERT_EQ(reopened.saveAs(throughBinary.c_str()), Acad::eOk);
  for (const std::string& path : {direct, throughBinary}) {
    SCOPED_TRACE(path);
    // The script imports only sys, so the runner has to supply ezdxf. The drawing's path arrives
    // as its first argument.
    auto run = trlvhost::test::runEzdxf(R"(
import sys
doc = ezdxf.readfile(sys.argv[1])
for h in doc.blocks.get("SHADOWS").query("HATCH"):
    g = h.gradient
    print(h.dxf.solid_fill, g.kind, g.name, round(g.rotation, 6), g.aci1, g.color1, g.aci2, g.color2)
)", {path});
    ASSERT_EQ(run.status, 0) << run.output;
    // One line per hatch, in the order written. The gradient angle passed as 0.5 is in radians,
    // and ezdxf reports it in degrees: 0.5 * 180 / pi = 28.64789.
    EXPECT_EQ(run.output,
              "1 1 LINEAR 28.64789 7 (255, 255, 255) 3 (0, 255, 0)\n"
              "1 1 LINEAR 28.64789 7 (255, 255, 255) 8 (128, 128, 128)\n");
  }
}

}  // namespace
}  // namespace trlv::test
