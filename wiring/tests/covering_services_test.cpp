// The coverings' functions reach the stairs and the object engine through their tables.
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/tests/covering_fixture.h"
#include "objects/placement/host_fitting_services.h"
#include "stairs/stair_services.h"
#include "wiring/covering_services.h"

namespace trlv::test {
namespace {

// Builds a sloped slab and a hole object, then works on them only through the functions that
// installCoveringServices puts into the stair and host-fitting tables, so the install must come
// before the first table call.
class CoveringServicesTest : public CoveringTest {};

TEST_F(CoveringServicesTest, TheStairsCutAndEraseHolesAndHostFittingReadsTheSlab) {
  installCoveringServices();
  ads_name slab, stair, found;
  addCovering({"FLOORSLAB", "key_nes", 25, 0,
               {{{0, 0, 0}, {100, 0, 100}, {100, 100, 100}, {0, 100, 0}}}},
              slab);
  addHoleObject({{40, 40, 0}, {60, 40, 0}, {60, 60, 0}}, std::nullopt, stair);
  stairServices().cutSlabHole(stair, slab);
  // The slab's own outline and the hole just cut make two contours; erasing the hole object below
  // leaves one.
  EXPECT_EQ(contoursOf(slab).size(), 2u);
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(slab, xdata::kCovering, app);
  ContourList contours(hostFittingServices().readSlabContours(app));
  ASSERT_EQ(countNodes(contours.get()), 2);
  int kind = 0;
  // The outline rises 100 in z over 100 in x, so the slope is 100 percent.
  EXPECT_DOUBLE_EQ(hostFittingServices().planeSlopePercent(contours->head, kind), 100.0);
  EXPECT_EQ(kind, kSlopeSloped);
  EXPECT_EQ(stairServices().eraseHoleObject(stair, found), 1);
  EXPECT_EQ(found[0], slab[0]);
  EXPECT_EQ(contoursOf(slab).size(), 1u);
}

}  // namespace
}  // namespace trlv::test
