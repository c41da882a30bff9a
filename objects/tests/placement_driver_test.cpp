// The placement driver on small definitions, with test doubles of the walls and coverings
// services: the position values, the section errors and their tags, the layer line, the
// types that leave their block uninserted, the unique code by mode, a failed fitting that
// ends the cycle, and each host kind's update.
#include "objects/placement/placement_driver.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "core/geometry/entity_access.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_updates.h"
#include "objects/tests/host_fitting_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::printed;
using test::startTranscript;

// One line from (0, 0) to (10, 0). The line after DRAW is the layer line of the drawing, and the
// 2DCONTOUR after LINE is the layer of the entity.
constexpr const char* kDraw = "DRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) (10 0 0)\nEND\n";

// The type goes into parameter 3, from which the context later takes it. Extra parameters in var
// land inside the VAR section, while sections follow after END_VAR.
std::string definition(int type, const std::string& sections = kDraw, const std::string& var = "") {
  return "VAR\n$3 = " + std::to_string(type) + "\n$40 = 10\n" + var + "END_VAR\n" + sections;
}

class DriverTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    // The catalogue is given the one layer that kDraw uses, so that the driver can resolve it.
    support.write("LAYERC.DEF", "2DCONTOUR,2DCONTOUR,6,Contours,Continuous,35\n");
    catalogue.load("LAYERC.DEF");
  }
  // The context of the text as the insert routine leaves it for the driver, in mode 1 with
  // the previous position kept: nothing is picked or asked.
  void prepare(const std::string& text, int mode = kModifyMode) {
    library.write("obj.txt", text);
    // The context of the preceding call is freed first, so a test can prepare several objects in
    // turn while the drawing keeps what was placed before.
    context = freeObjectContext(std::move(context));
    context = createObjectContext("obj");
    context->mode = mode;
    // The system parameters are loaded before the VAR section is parsed, and the type is taken
    // after it, once parameter 3 is there.
    loadSystemParameters(*context);
    ASSERT_EQ(loadObjectDefinitionFile(*context, "obj"), 1);
    ASSERT_EQ(parseVarSection(true, *context), 0);
    setObjectTypeFromParameters(*context);
    // The driver then uses the rotation and insertion point found in the context. A test sets them
    // between prepare, which makes a new context, and place.
    context->keepPosition = true;
  }
  int place() {
    // The transcript is started anew, so printed() holds the output of this placement alone.
    startTranscript();
    return placeParametricObject(*context, catalogue, nullptr);
  }
  // The number of block references in the drawing.
  int inserts() {
    ads_name set;
    ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", 0));
    // "X" searches the whole drawing. When nothing matches, the call does not return RTNORM and
    // there is no set to free.
    if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return 0;
    std::int32_t n = 0;
    acedSSLength(set, &n);
    // A selection set occupies one of a limited number of slots until it is freed.
    acedSSFree(set);
    return n;
  }
  PXR_LAYERC catalogue;
};

TEST_F(DriverTest, PositionValuesOfTheKeptPlace) {
  // The side value changes to 1 between 0.74 and 0.75 turns of pi and back to 0 between 1.73 and
  // 1.74, so the cases stand close on both sides of each change.
  const struct {
    double turns;  // the rotation in units of pi
    double sideValue;
  } cases[] = {{0.0, 0}, {0.74, 0}, {0.75, 1}, {1.0, 1}, {1.73, 1}, {1.74, 0}};
  for (const auto& c : cases) {
    prepare(definition(10));
    context->rotation = c.turns * std::numbers::pi;
    context->insertionPoint = {7, 8, 0};
    ASSERT_EQ(place(), 1) << printed();
    EXPECT_EQ(parameter(5001, *context), c.sideValue) << c.turns;
    // Parameter 30 holds the rotation in radians as it was given; 10025 and 10026 hold the x and y
    // of the kept point.
    EXPECT_DOUBLE_EQ(parameter(30, *context), c.turns * std::numbers::pi);
    EXPECT_EQ(parameter(10025, *context), 7);
    EXPECT_EQ(parameter(10026, *context), 8);
  }
}

TEST_F(DriverTest, TheKeptFixedPointBecomesTheInsertionPoint) {
  prepare(definition(10, std::string("FIXP\n(2 1 0 0)\nEND_FIXP\n") + kDraw));
  context->rotation = std::numbers::pi / 2;
  // The kept point is where the fixed point has to lie, so the insertion point is found by going
  // back from it: 10 - (-1) = 11 and 10 - 2 = 8.
  context->insertionPoint = {10, 10, 0};
  ASSERT_EQ(place(), 1) << printed();
  // Turned a quarter, the fixed point (2, 1) lies at (-1, 2) from the insertion point.
  EXPECT_NEAR(context->insertionPoint.x, 11, 1e-9);
  EXPECT_NEAR(context->insertionPoint.y, 8, 1e-9);
  // 10007 and 10008 keep the fixed point as the definition gives it, before the turn.
  EXPECT_EQ(parameter(10007, *context), 2);
  EXPECT_EQ(parameter(10008, *context), 1);
}

TEST_F(DriverTest, ASectionThatDoesNotReadEndsTheCycleWithItsTag) {
  // The first six cases put the faulty section after a drawing that reads, so the error can come
  // from that section alone. The tag in the message is not always the section's own name: COM is
  // reported as COMP and CUT2D as TAG. A drawing without END also prints the code -1000.
  const struct {
    const char* name;
    std::string sections;
    const char* message;
  } cases[] = {
      {"fixed points", kDraw + std::string("FIXP\nEND_FIXP\n"),
       "\nSyntax error in file section: FIXP"},
      {"islands", kDraw + std::string("ISLANDH\nEND_ISLANDH\n"),
       "\nSyntax error in file section: ISLANDH"},
      {"components", kDraw + std::string("COM\nC1\na\nb\n"),
       "\nSyntax error in file section: COMP"},
      {"cut outlines", kDraw + std::string("CUT2D\nx\n"), "\nSyntax error in file section: TAG"},
      {"deduction polygon", kDraw + std::string("POLIGDED\n2\n(1 0 0)\n"),
       "\nSyntax error in file section: POLIGDED"},
      {"structure planes", kDraw + std::string("ST3DPLANE\nEND_ST3DPLANE\n"),
       "\nSyntax error in file section: ST3DPLANE"},
      {"no drawing", "", "\nSyntax error in file section: DRAW"},
      {"a drawing without its end", "DRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) (1 0 0)\n",
       "\nSyntax error in file section, -1000: DRAW"},
  };
  for (const auto& c : cases) {
    prepare(definition(10, c.sections));
    EXPECT_EQ(place(), -1) << c.name;
    EXPECT_NE(printed().find(c.message), std::string::npos) << c.name << ": " << printed();
    // The cycle ends before a block reference is made, even though the DRAW section in most cases
    // is sound.
    EXPECT_EQ(inserts(), 0) << c.name;
    freshDrawing();
  }
}

TEST_F(DriverTest, TheDrawLayerLineIsResolvedUnlessItIsThePlaceholder) {
  // The layer line itself is replaced by the word placeholder, while the entity keeps its real
  // layer, so the object can still be drawn.
  prepare(definition(10, "DRAW\nplaceholder\nLINE\n2DCONTOUR\n(0 0 0) (10 0 0)\nEND\n"));
  ASSERT_EQ(place(), 1) << printed();
  EXPECT_EQ(context->drawLayerLine, "placeholder");
  prepare(definition(10));
  ASSERT_EQ(place(), 1) << printed();
  EXPECT_EQ(context->drawLayerLine, "2DCONTOUR");
  // Both objects were placed in the same drawing, since prepare renews the context but not the
  // drawing.
  EXPECT_EQ(inserts(), 2);
}

TEST_F(DriverTest, BlockOnlyTypesLeaveTheirBlockToTheCaller) {
  for (int type : {kBlockOnly, kLabel}) {
    prepare(definition(type));
    // Here -1 does not mean a failure: the block has been defined and its name is in the context,
    // but no reference to it was inserted.
    EXPECT_EQ(place(), -1) << type;
    EXPECT_FALSE(context->blockName.empty()) << type;
    EXPECT_EQ(inserts(), 0) << type;
  }
}

TEST_F(DriverTest, AUniqueCodeIsCheckedInEveryModeButTheOpeningLabels) {
  // Parameter 14 gives the code and 11097 the class, both as text defaults.
  const std::string coded =
      definition(10, kDraw, "$14 =\"Code:\"S\"A1\"\n$11097 =\"Class:\"S\"FURN\"\n");
  prepare(coded);
  ASSERT_EQ(place(), 1) << printed();
  // The same text is prepared again, so the second object carries the code A1 that the first one
  // already has in the drawing.
  prepare(coded);
  EXPECT_EQ(place(), -1);
  EXPECT_EQ(printed(), "\nObject with unique code >A1< already exist");
  prepare(coded, kOpeningLabelMode);
  EXPECT_EQ(place(), 1) << printed();
  // Two references: the first object and the one placed in the opening label mode. The refused one
  // left nothing behind.
  EXPECT_EQ(inserts(), 2);
}

// An opening kept at its place on a wall line whose other side is gone: the fitting fails,
// so no opening is made without its wall values.
TEST_F(DriverTest, AFailedFittingEndsTheCycleWithNothingInserted) {
  prepare(definition(kStraightWallOpening));
  // One wall line is drawn and made the host; no second host line is set.
  line({0, 0, 0}, {10, 0, 0}, context->hostEntity);
  context->hostPoints[4] = {0, 0, 0};
  context->hostPoints[5] = {10, 0, 0};
  context->insertionPoint = {4, 0, 0};
  // The test double finds the faces by the first part of the entity name, so the entry has to be
  // made after the line exists.
  lineFaces[context->hostEntity[0]] = {{0, 0, 0}, {10, 0, 0}};
  EXPECT_EQ(place(), -1);
  EXPECT_EQ(inserts(), 0);
}

// Each host update with the services recording their calls.
class HostUpdateTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    HostFittingServices& s = hostFittingServices();
    // The recorded text tells how the service was called: 4 when a third line is passed and 2 when
    // it is null, with "corner" added when the first line is the one found at the corner.
    s.regenWallMesh = [this](const ads_name a, const ads_name, double, const ads_name c,
                             const ads_name) {
      calls.push_back(std::string(c ? "regenWallMesh 4" : "regenWallMesh 2") +
                      (sameEntity(a, corner[0]) ? " corner" : ""));
    };
    s.cutStraightWall = [this](const ads_name, const ads_name, const ads_name) {
      calls.push_back("cutStraightWall");
    };
    s.cutCurvedWall = [this](const ads_name, const ads_name, const ads_name) {
      calls.push_back("cutCurvedWall");
    };
    // Hands out the four made-up lines and returns 1 for found, so the later calls can be checked
    // for using exactly these lines.
    s.findCornerWallLines = [this](const ads_name, ads_name lines[4]) {
      calls.push_back("findCornerWallLines");
      for (int i = 0; i < 4; ++i) copyEntity(lines[i], corner[i]);
      return 1;
    };
    s.cutCornerWall = [this](const ads_name, const ads_name lines[4]) {
      // A question mark in the record shows that the wrong entity was passed, and the comparison
      // of the calls then fails.
      calls.push_back(sameEntity(lines[3], corner[3]) ? "cutCornerWall" : "cutCornerWall ?");
    };
    s.cutWallsAtPillar = [this](const ads_name) { calls.push_back("cutWallsAtPillar"); };
    s.cutSlabHole = [this](const ads_name, const ads_name slab) {
      calls.push_back(sameEntity(slab, context->hostEntity) ? "cutSlabHole" : "cutSlabHole ?");
    };
    // The names stand for no entity in the drawing; they are just compared. Filling them after the
    // services are installed is fine, because the lambdas read corner when they are called.
    for (int i = 0; i < 4; ++i) {
      corner[i][0] = 100 + i;
      corner[i][1] = 1;
    }
  }
  ads_name corner[4];
};

TEST_F(HostUpdateTest, EachHostKindIsUpdatedAsTheDrawingAndTheObjectSay) {
  using Calls = std::vector<std::string>;
  // For walls the mesh is rebuilt before the cut, and it is rebuilt even when no cut is made,
  // either because cutWalls is false or because the object is 3D only. A pillar has just the cut.
  // A slab hole is made although cutWalls is false, and the last three kinds touch nothing.
  const struct {
    int kind;
    bool cutWalls;
    bool only3D;
    Calls calls;
  } cases[] = {
      {kStraightWallOpening, true, false, {"regenWallMesh 2", "cutStraightWall"}},
      {kStraightWallOpening, false, false, {"regenWallMesh 2"}},
      {kStraightWallOpening, true, true, {"regenWallMesh 2"}},
      {kCurvedWall, true, false, {"regenWallMesh 2", "cutCurvedWall"}},
      {kCurvedWall, false, false, {"regenWallMesh 2"}},
      {kWallCorner,
       true,
       false,
       {"findCornerWallLines", "regenWallMesh 4 corner", "cutCornerWall"}},
      {kWallCorner, true, true, {"findCornerWallLines", "regenWallMesh 4 corner"}},
      {kPillar, true, false, {"cutWallsAtPillar"}},
      {kPillar, false, false, {}},
      {kStairCutByRatio, false, false, {"cutSlabHole"}},
      {kStairCutByRiser, false, false, {"cutSlabHole"}},
      {kOnSlab, false, false, {"cutSlabHole"}},
      {kOnSlabWithHole, false, false, {"cutSlabHole"}},
      {kOnSlabNoHole, true, false, {}},
      {kCurvedWallOther, true, false, {}},
      {kFreePoint, true, false, {}},
  };
  const ads_name object = {7, 1};
  for (const auto& c : cases) {
    // The services append to one list, so it is emptied before each case.
    calls.clear();
    context->hostKind = c.kind;
    context->only3D = c.only3D;
    // Set again for every case, because the corner cases overwrite the host entity with a line
    // they found.
    context->hostEntity[0] = 5;
    context->hostEntity[1] = 1;
    cutHostAtObject(*context, object, c.cutWalls);
    EXPECT_EQ(calls, c.calls) << c.kind << " " << c.cutWalls << " " << c.only3D;
  }
  // A corner's first two lines become the host entities.
  const ads_name given = {5, 1};
  // The last case of the table is a free point, which leaves the host entity as it was given.
  EXPECT_TRUE(sameEntity(context->hostEntity, given));
  context->hostKind = kWallCorner;
  // The lines are looked up and stored even though no cut is asked for.
  cutHostAtObject(*context, object, false);
  EXPECT_TRUE(sameEntity(context->hostEntity, corner[0]));
  EXPECT_TRUE(sameEntity(context->otherHostEntity, corner[1]));
}

TEST_F(HostUpdateTest, AMissingServiceIsReportedAndTheRestStillRuns) {
  // An empty service is checked before it is called: the cut prints a message in its place, and
  // the mesh, which comes earlier, is still rebuilt.
  hostFittingServices().cutStraightWall = nullptr;
  context->hostKind = kStraightWallOpening;
  startTranscript();
  const ads_name object = {7, 1};
  cutHostAtObject(*context, object, true);
  EXPECT_EQ(printed(), "\nThe wall cut is not available yet.");
  EXPECT_EQ(calls, std::vector<std::string>{"regenWallMesh 2"});
}

TEST_F(HostUpdateTest, ARestoredObjectComesBackCutIntoItsHost) {
  ads_name object;
  line({0, -3, 0}, {1, -3, 0}, object, "OTHER");
  // The object is drawn and then erased, the state in which a replaced object waits to be
  // restored.
  ASSERT_EQ(acdbEntDel(object), RTNORM);
  context->hostKind = kCurvedWall;
  // Restoring brings the entity back and then runs the same host update as a new object, so the
  // curved wall gets its mesh and its cut again.
  restoreReplacedObject(*context, object, true);
  EXPECT_FALSE(erased(object));
  EXPECT_EQ(calls, (std::vector<std::string>{"regenWallMesh 2", "cutCurvedWall"}));
}

}  // namespace
}  // namespace trlv
