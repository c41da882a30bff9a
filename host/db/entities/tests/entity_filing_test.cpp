// Every entity kind filed to a group list and read back, and through the DWG memory filer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "db/dwg_stream_filer.h"
#include "entity_samples.h"
#include "entity_test_support.h"

namespace enttest {
namespace {

// Sends each sample from entitySamples() out and back by two carriers, a DXF group list and the
// DWG memory filer, and compares the filed text of copy and original. Single cases then look at
// what that text does not spell out: accessor values, the coordinate system of planar points,
// lists without subclass markers and the pattern lines of a hatch. The last test needs no drawing
// and checks how a DXF name and its flags pick a class.
class EntityFilingTest : public EntityTest {};

TEST_F(EntityFilingTest, EveryKindReadsBackWhatItWrote) {
  for (const Sample& sample : entitySamples()) {
    SCOPED_TRACE(sample.name);
    std::unique_ptr<AcDbEntity> original = make(sample.make);
    ResbufPtr groups = groupsOf(*original, &db);
    // isA() gives the runtime class, so the copy is a blank object of the sample's own kind and
    // holds only what the reading puts there.
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(original->isA()->create()));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(readGroups(*copy, groups.get(), &db), Acad::eOk);
    EXPECT_EQ(describeFields(*copy, &db), describeFields(*original, &db));
  }
}

TEST_F(EntityFilingTest, EveryKindCrossesTheDwgMemoryFiler) {
  for (const Sample& sample : entitySamples()) {
    SCOPED_TRACE(sample.name);
    std::unique_ptr<AcDbEntity> original = make(sample.make);
    trlvhost::MemoryDwgFiler filer(&db);
    ASSERT_EQ(original->dwgOutFields(&filer), Acad::eOk);
    // Writing leaves the filer at its end; without the rewind the read would not start at the
    // first field.
    filer.rewind();
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(original->isA()->create()));
    ASSERT_EQ(copy->dwgInFields(&filer), Acad::eOk);
    // The trip was made in DWG form but is compared as DXF groups, so both ways of filing must
    // agree on the fields.
    EXPECT_EQ(describeFields(*copy, &db), describeFields(*original, &db));
  }
}

// The typed fields, not only their groups, come back.
TEST_F(EntityFilingTest, FieldsComeBackInTheirAccessors) {
  // Centre coordinates, radius and angles are all different numbers, so two fields swapped on the
  // way would show.
  AcDbArc arc({1, 2, 3}, {0, 0, -1}, 4.0, 0.5, 1.5);
  ResbufPtr groups = groupsOf(arc, &db);
  AcDbArc copy;
  ASSERT_EQ(readGroups(copy, groups.get(), &db), Acad::eOk);
  EXPECT_TRUE(copy.center().isEqualTo({1, 2, 3}));
  EXPECT_TRUE(copy.normal().isEqualTo({0, 0, -1}));
  EXPECT_DOUBLE_EQ(copy.radius(), 4.0);
  EXPECT_DOUBLE_EQ(copy.startAngle(), 0.5);
  EXPECT_DOUBLE_EQ(copy.endAngle(), 1.5);
}

// An arc whose normal points down files its centre in its OCS, where x runs the other way.
TEST_F(EntityFilingTest, PlanarPointsAreFiledInTheObjectCoordinateSystem) {
  AcDbCircle circle({1, 2, 3}, {0, 0, -1}, 1.0);
  ResbufPtr groups = groupsOf(circle, &db);
  resbuf* center = findGroup(groups.get(), 10);
  ASSERT_NE(center, nullptr);
  // For a normal of (0,0,-1) the arbitrary axis rule gives an x axis of (-1,0,0) and a y axis of
  // (0,1,0). The world point (1,2,3) therefore becomes (-1,2,-3).
  EXPECT_DOUBLE_EQ(center->resval.rpoint[0], -1.0);
  EXPECT_DOUBLE_EQ(center->resval.rpoint[1], 2.0);
  EXPECT_DOUBLE_EQ(center->resval.rpoint[2], -3.0);
}

// Entity API lists carry no subclass markers: their groups are taken in section order.
TEST_F(EntityFilingTest, ListsWithoutMarkersAreRead) {
  AcDbLine line({1, 2, 3}, {4, 5, 6});
  ResbufPtr groups = groupsOf(line, &db);
  resbuf* previous = nullptr;
  // The search starts again from the head each time, which is sound because the marker just found
  // has been taken out. The handle leads the list, so a marker has a node before it and previous
  // is not null.
  while (resbuf* marker = findGroup(groups.get(), 100, nullptr, &previous)) {
    previous->rbnext = marker->rbnext;
    // acutRelRb frees the whole chain from the node it is given, so the marker is cut loose first;
    // otherwise the rest of the list would go with it.
    marker->rbnext = nullptr;
    acutRelRb(marker);
  }
  AcDbLine copy;
  // The filer kind tells the reader that this is an entity API list, not a file section with
  // markers.
  ASSERT_EQ(readGroups(copy, groups.get(), &db, AcDb::kBagFiler), Acad::eOk);
  EXPECT_TRUE(copy.startPoint().isEqualTo({1, 2, 3}));
  EXPECT_TRUE(copy.endPoint().isEqualTo({4, 5, 6}));
}

TEST_F(EntityFilingTest, PatternLinesAreFiledWhenPresent) {
  // Both iterators come from separate calls, which is valid because entitySamples() returns the
  // same static vector each time.
  auto sample = std::find_if(entitySamples().begin(), entitySamples().end(),
                             [](const Sample& s) { return std::strcmp(s.name, "hatch") == 0; });
  ASSERT_NE(sample, entitySamples().end());
  std::unique_ptr<AcDbEntity> hatch = make(sample->make);
  ResbufPtr groups = groupsOf(*hatch, &db);
  resbuf* angle = findGroup(groups.get(), 53);
  ASSERT_NE(angle, nullptr);
  // This is the angle of the pattern line itself, not the hatch's pattern angle of 0.5.
  EXPECT_DOUBLE_EQ(angle->resval.rreal, 0.785);
  resbuf* dash = findGroup(groups.get(), 49);
  ASSERT_NE(dash, nullptr);
  // The family has the dashes 1.0 and -0.25, and findGroup returns the first match.
  EXPECT_DOUBLE_EQ(dash->resval.rreal, 1.0);
}

struct ClassCase {
  const char* name;
  const char* dxfName;
  int flags;
  const char* className;  // null: no host class
};

TEST(EntityClassForDxf, SharedNamesAreToldApartByTheirFlags) {
  // Some flags share bits, so one bit is not enough: a mesh vertex is 192, which is 128 + 64,
  // while 128 alone is a face record. In the same way an aligned dimension is 33, a rotated one
  // 32. The lower-case "dimension" row shows that the name is matched without regard to case.
  const ClassCase cases[] = {
      {"2d polyline", "POLYLINE", 1, "AcDb2dPolyline"},
      {"3d polyline", "POLYLINE", 8, "AcDb3dPolyline"},
      {"polyface mesh", "POLYLINE", 64, "AcDbPolyFaceMesh"},
      {"polygon mesh", "POLYLINE", 16, nullptr},
      {"2d vertex", "VERTEX", 0, "AcDb2dVertex"},
      {"3d vertex", "VERTEX", 32, "AcDb3dPolylineVertex"},
      {"mesh vertex", "VERTEX", 192, "AcDbPolyFaceMeshVertex"},
      {"face record", "VERTEX", 128, "AcDbFaceRecord"},
      {"rotated", "DIMENSION", 32, "AcDbRotatedDimension"},
      {"aligned", "DIMENSION", 33, "AcDbAlignedDimension"},
      {"angular", "dimension", 2, "AcDb2LineAngularDimension"},
      {"radius", "DIMENSION", 4, nullptr},
      {"by name", "LWPOLYLINE", 0, "AcDbPolyline"},
      {"unknown", "SPLINE", 0, nullptr},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcRxClass* found = trlvhost::entityClassForDxf(c.dxfName, c.flags);
    // No class is a proper answer, both for an unknown name and for a known name whose flags
    // select a kind the host does not have.
    if (c.className == nullptr) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name(), c.className);
  }
}

}  // namespace
}  // namespace enttest
