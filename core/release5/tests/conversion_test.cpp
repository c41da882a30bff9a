// The conversion of a release-5 drawing written by hand as an R12 DXF file and read by the
// host: the settings, the floors, the scale records, the group patterns, the layer names, the
// slab prefixes, the description sections, and the old references deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/list_records.h"
#include "core/records/record_classes.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "core/release5/release5_conversion.h"
#include "core/release5/tests/release5_data.h"
#include "dbapi.h"
#include "testing/host_fixture.h"
#include "transcript.h"

namespace trlv::release5 {
namespace {

using test::DataItems;
using test::real;
using test::text;

// Both texts are searched for as parts of the transcript, so whatever else is printed around them
// does not matter.
constexpr const char* kConverting = "Converting drawing from release 5 of Tralvo";
constexpr const char* kIncomplete = "The release 5 settings were incomplete";

// Each test opens a handwritten drawing, runs the conversion on it as the working drawing and then
// looks at the result through the host's own tables, selections and entity data.
class ConversionTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Registered before a test opens a drawing, because the conversion files its results in
    // records of these classes.
    registerRecordClasses();
  }
  void TearDown() override {
    // The host must let go of the database before it is deleted, and the record classes go last,
    // once no drawing can still hold objects of them.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    removeRecordClasses();
  }

  // Writes the drawing, reads it back as the host opens a drawing and makes it the working one.
  void open(const test::Release5Dxf& drawing) {
    std::string path = m_folder.write("release5.dxf", drawing.text());
    // False asks for a database without the default contents, as one that is to be filled from a
    // file needs.
    m_db = std::make_unique<AcDbDatabase>(false);
    ASSERT_EQ(m_db->readDwgFile(path.c_str()), Acad::eOk) << transcriptText();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }

  std::vector<std::string> layerNames() {
    std::vector<std::string> names;
    // The 1 starts the table from its first layer and the 0 steps on; each reset frees the list of
    // the layer before.
    for (ResbufPtr layer(acdbTblNext("LAYER", 1)); layer; layer.reset(acdbTblNext("LAYER", 0))) {
      names.push_back(findGroup(layer.get(), 2)->resval.rstring);
    }
    return names;
  }

  // The entities of model space that carry data of the application.
  std::vector<ResbufPtr> withApplication(const char* application) {
    std::vector<ResbufPtr> found;
    // Two lists are needed: the filter selects the entities that carry the application's data, and
    // apps makes acdbEntGetX return that data, which it otherwise leaves out.
    ResbufPtr filter(acutBuildList(-3, 1001, application, 0));
    ResbufPtr apps(acutBuildList(RTSTR, application, 0));
    ads_name set;
    // A selection that finds nothing also ends here, so an empty result means that no entity
    // carries the data.
    if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return found;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      acedSSName(set, i, entity);
      found.emplace_back(acdbEntGetX(entity, apps.get()));
    }
    acedSSFree(set);
    return found;
  }

  // The groups of the application's data, as "code value" texts.
  static std::vector<std::string> xdataOf(resbuf* data, const char* application) {
    std::vector<std::string> groups;
    resbuf* node = findXDataApp(data, application);
    // Starts after the 1001 group and stops at the next one, so data of other applications is not
    // mixed in; without the application the result is empty.
    for (node = node != nullptr ? node->rbnext : nullptr; node != nullptr && node->restype != 1001;
         node = node->rbnext) {
      if (node->restype == 1070) groups.push_back("1070 " + std::to_string(node->resval.rint));
      if (node->restype == 1000) groups.push_back(std::string("1000 ") + node->resval.rstring);
      // std::to_string writes six decimals, so a real 300 reads "1040 300.000000".
      if (node->restype == 1040) groups.push_back("1040 " + std::to_string(node->resval.rreal));
    }
    return groups;
  }

  int count(const std::string& part) const {
    const std::string& text = transcriptText();
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  trlvhost::test::TempFolder m_folder;
  std::unique_ptr<AcDbDatabase> m_db;
};

// The getter's result is not looked at; a value it does not write stays empty here, and 0.0 in
// realVariable.
std::string textVariable(int index) {
  std::string value;
  getSetupText(index, value);
  return value;
}

double realVariable(int index) {
  double value = 0.0;
  getSetupReal(index, value);
  return value;
}

TEST_F(ConversionTest, SettingsComeFromTheLastReferenceAndBothAreDeleted) {
  open(test::standardDrawing());
  convertRelease5Drawing();
  EXPECT_EQ(count(kConverting), 1) << transcriptText();
  EXPECT_EQ(count(kIncomplete), 0);
  // Three items of the fixed list are followed to their variables: item 0 fills variable 0, item 5
  // the text variable 10 and item 19 variable 33.
  EXPECT_EQ(realVariable(0), 300.0);
  EXPECT_EQ(textVariable(10), "MYART");
  EXPECT_EQ(realVariable(33), 290.0);
  EXPECT_TRUE(withApplication(kSettingsApplication).empty()) << "the old references are deleted";
}

TEST_F(ConversionTest, FloorsScaleRecordsAndGroupPatterns) {
  open(test::standardDrawing());
  convertRelease5Drawing();

  TRLV_PIANI* floors = openFloors(true);
  ASSERT_NE(floors, nullptr);
  std::vector<std::pair<double, double>> found;
  for (const PX_PIANO& floor : floors->floors()) found.emplace_back(floor.elevation, floor.height);
  floors->close();
  // The default floor 0, the floor of items 0 and 1 (300, 280), then the floor lines: 0 and
  // 300 exist and take their heights, 600 is added.
  EXPECT_EQ(found, (std::vector<std::pair<double, double>>{{0, 300}, {300, 250}, {600, 270}}));

  TRLV_FSCALA* scales = openScaleTable();
  ASSERT_NE(scales, nullptr);
  std::vector<int> denominators;
  // Starts as zeros, so a missing record for 100 fails the comparison below.
  std::array<double, 10> hundred{};
  for (const PX_FSCALA& record : scales->records()) {
    denominators.push_back(record.scale);
    if (record.scale == 100) hundred = record.values;
  }
  scales->close();
  EXPECT_EQ(denominators, (std::vector<int>{50, 100})) << "the record for 100 is replaced in place";
  // The section's reals go to values 1, 4, 5, 6, none, 8 and 0, which gives 3, 3.5, 80, 4, 4 and
  // 15. Values 2 and 3 both take the centre line length, 17. Value 7 is 0.1 * 100 * 1.0 = 10, and
  // value 9 is the unit factor itself, 1.0.
  EXPECT_EQ(hundred, (std::array<double, 10>{15, 3, 17, 17, 3.5, 80, 4, 10, 4, 1.0}));

  TRLV_GENGRUPPO* groups = openGroupLists();
  ASSERT_NE(groups, nullptr);
  EXPECT_TRUE(containsText(groups->generate(), "WALL*"));
  // std::count compares exactly, so it would find a lower-case copy standing beside "WALL*".
  EXPECT_EQ(std::count(groups->generate().begin(), groups->generate().end(), "wall*"), 0)
      << "a pattern the list holds in another case is not added again";
  EXPECT_TRUE(containsText(groups->dontGenerate(), "TMP*"));
  groups->close();
}

TEST_F(ConversionTest, FloorLayersAndSlabPrefixesTakeTheirCurrentForms) {
  open(test::standardDrawing());
  convertRelease5Drawing();
  std::vector<std::string> layers = layerNames();
  // "WALLS_1" is no floor layer name and must keep its underscore.
  for (const char* name : {"TRLV2DWALLS$300.5", "TRLV2DWALLS$300", "WALLS_1"}) {
    EXPECT_NE(std::find(layers.begin(), layers.end(), name), layers.end()) << name;
  }
  EXPECT_EQ(std::find(layers.begin(), layers.end(), "TRLV2DWALLS$300_5"), layers.end());

  std::vector<std::string> prefixes;
  for (ResbufPtr& data : withApplication(xdata::kCovering)) {
    prefixes.push_back(xdataOf(data.get(), xdata::kCovering).front());
  }
  // Cutting a prefix of exactly "3D" would leave an empty text, which is why it stays.
  EXPECT_EQ(prefixes, (std::vector<std::string>{"1000 FLOORSLAB", "1000 3D", "1000 roof"}));
}

TEST_F(ConversionTest, DescriptionSectionsOnAReferenceOfAnEmptyBlock) {
  open(test::standardDrawing());
  convertRelease5Drawing();
  std::vector<ResbufPtr> kept = withApplication(xdata::kDescriptionSections);
  // Asserted, because front() below needs an element.
  ASSERT_EQ(kept.size(), 1u);
  resbuf* insert = kept.front().get();
  EXPECT_STREQ(findGroup(insert, 0)->resval.rstring, "INSERT");
  EXPECT_STREQ(findGroup(insert, 8)->resval.rstring, "0");
  std::string block = findGroup(insert, 2)->resval.rstring;
  // Only the start is compared, since the host numbers anonymous blocks itself.
  EXPECT_EQ(block.rfind("*U", 0), 0u) << block;
  // Sections 3 to 0, each line list last line first; the first reference's lines are gone.
  EXPECT_EQ(xdataOf(insert, xdata::kDescriptionSections),
            (std::vector<std::string>{"1070 3", "1070 2", "1000 c", "1000 b", "1000 a", "1070 1", "1070 0",
                                      "1000 first"}));
  ResbufPtr record(acdbTblSearch("BLOCK", block.c_str(), 0));
  ASSERT_TRUE(record);
  // Group -2 of a block's table entry names its first entity, so its absence shows that there is
  // none.
  EXPECT_EQ(findGroup(record.get(), -2), nullptr) << "the block is empty";
}

TEST_F(ConversionTest, SecondConversionDoesNothing) {
  open(test::standardDrawing());
  convertRelease5Drawing();
  // A value the settings list does not hold: a second conversion that read the list again would
  // put 290 back.
  setSetupReal(33, 123.0);
  trlvhost::transcript().clear();
  convertRelease5Drawing();
  EXPECT_EQ(transcriptText(), "");
  EXPECT_EQ(realVariable(33), 123.0);
  EXPECT_EQ(withApplication(xdata::kDescriptionSections).size(), 1u);
}

TEST_F(ConversionTest, DrawingWithoutRelease5DataIsLeftAlone) {
  test::Release5Dxf drawing;
  // Old names alone do not start a conversion; only the settings reference does, so both old forms
  // must survive.
  drawing.layer("TRLV2DWALLS$300_5").slabLine("SLAB1", xdata::kCovering, {text("3DFLOORSLAB")});
  open(drawing);
  convertRelease5Drawing();
  EXPECT_EQ(transcriptText(), "");
  std::vector<std::string> layers = layerNames();
  EXPECT_NE(std::find(layers.begin(), layers.end(), "TRLV2DWALLS$300_5"), layers.end());
  EXPECT_EQ(xdataOf(withApplication(xdata::kCovering).front().get(), xdata::kCovering).front(),
            "1000 3DFLOORSLAB");
}

struct ShortListCase {
  const char* name;
  std::size_t items;
};

TEST_F(ConversionTest, ShortListConvertsWhatIsThereAndSaysSo) {
  // 20 is the shortest list that still reaches item 19, and 111 lacks just the last of the 112
  // fixed items.
  for (const ShortListCase& c : {ShortListCase{"one item", 1},
                                 ShortListCase{"twenty items", 20}, ShortListCase{"all but the last", 111}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the counts below cover one conversion only.
    trlvhost::transcript().clear();
    DataItems items = test::fixedSettingsItems();
    items.resize(c.items);
    test::Release5Dxf drawing;
    drawing.settingsInsert(items);
    open(drawing);
    convertRelease5Drawing();
    EXPECT_EQ(count(kConverting), 1) << transcriptText();
    EXPECT_EQ(count(kIncomplete), 1);
    // An incomplete list is still used up: its reference is deleted like a complete one.
    EXPECT_TRUE(withApplication(kSettingsApplication).empty());
    // Variable 33 comes from item 19, so the list of one item leaves its default, while those of
    // 20 and 111 give 290.
    EXPECT_EQ(realVariable(33), c.items > 19 ? 290.0 : setupVariableTable[33].realDefault);
  }
}

}  // namespace
}  // namespace trlv::release5
