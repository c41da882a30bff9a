// The drawing records survive whole drawings saved as .dwg and .dxf and read again.
#include <gtest/gtest.h>

#include "core/records/list_records.h"
#include "core/records/pov_materials.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "records_fixture.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

using RecordFilesTest = RecordsTest;

// Gives each record a value that differs from its defaults. The openers create a missing record
// with defaults, so a record lost in saving would otherwise look as if it had survived.
void changeEveryRecord() {
  setSetupReal(5, 0.01);
  setSetupText(98, "DOOR.TXT");
  setSetupInt(95, 100);
  double origin[3] = {1, 2, 3};
  setSetupPoint(103, origin);
  TRLV_LAYERMURI* walls = openWallLayers();
  walls->wallLayers().push_back("MURI");
  walls->close();
  TRLV_GENGRUPPO* groups = openGroupLists();
  groups->dontGenerate().push_back("3D*");
  groups->close();
  TRLV_SPESSMURI* thicknesses = openWallThicknesses();
  thicknesses->thicknesses()[0] = 12.5;
  thicknesses->close();
  TRLV_FSCALA* scales = openScaleTable();
  scales->records().push_back(PX_FSCALA(20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  scales->close();
  TRLV_LIBOBJOPT* folders = openLibObjOptions();
  folders->folders().push_back("/lib/objects");
  folders->close();
  TRLV_MATPOV* materials = openPovMaterials();
  materials->materials().rows.push_back(PX_LAYERPOV("Mine", "MYLAYER", "Gold", 2.0, 1));
  materials->close();
}

// Reads through the same accessors, which work on the working database; the caller must have made
// the database under test the working one.
void expectEveryChange() {
  double unit = 0, origin[3] = {};
  std::string file;
  int scale = 0;
  EXPECT_TRUE(getSetupReal(5, unit));
  EXPECT_EQ(unit, 0.01);
  EXPECT_TRUE(getSetupText(98, file));
  EXPECT_EQ(file, "DOOR.TXT");
  EXPECT_TRUE(getSetupInt(95, scale));
  EXPECT_EQ(scale, 100);
  EXPECT_TRUE(getSetupPoint(103, origin));
  EXPECT_EQ(origin[2], 3.0);
  TRLV_LAYERMURI* walls = openWallLayers();
  EXPECT_EQ(walls->wallLayers(), (TextList{"2DWALLS", "MURI"}));
  walls->close();
  TRLV_GENGRUPPO* groups = openGroupLists();
  EXPECT_EQ(groups->dontGenerate(), TextList{"3D*"});
  groups->close();
  TRLV_SPESSMURI* thicknesses = openWallThicknesses();
  EXPECT_EQ(thicknesses->thicknesses()[0], 12.5);
  thicknesses->close();
  TRLV_FSCALA* scales = openScaleTable();
  // Two default rows plus the added one; the check has to stop here on a shorter table, because
  // the next line uses index 2.
  ASSERT_EQ(scales->records().size(), 3u);
  EXPECT_EQ(scales->records()[2].values[9], 10.0);
  scales->close();
  TRLV_LIBOBJOPT* folders = openLibObjOptions();
  EXPECT_EQ(folders->folders(), TextList{"/lib/objects"});
  folders->close();
  TRLV_MATPOV* materials = openPovMaterials();
  // Asks in lower case for the row stored as MYLAYER, so the lookup without regard to case is
  // covered as well.
  PX_LAYERPOV* mine = materials->materials().find("mylayer");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->texture, "Gold");
  materials->close();
}

// The source drawing is changed once and saved twice, so both formats start from the same records.
TEST_F(RecordFilesTest, EveryRecordSurvivesBothDrawingFormats) {
  changeEveryRecord();
  trlvhost::test::TempFolder folder;
  for (const char* name : {"records.dwg", "records.dxf"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.path() + "/" + name;
    ASSERT_EQ(db()->saveAs(path.c_str()), Acad::eOk) << transcript();
    // Built without the default contents, as readDwgFile is to fill it.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk) << transcript();
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    expectEveryChange();
    // Switched back before read is destroyed at the end of the pass, so the working database never
    // points to a deleted object and the next save starts from the fixture's drawing.
    acdbHostApplicationServices()->setWorkingDatabase(db());
  }
}

}  // namespace
}  // namespace trlv::test
