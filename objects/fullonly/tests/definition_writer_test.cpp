// The definition file of a user-defined opening, line for line against golden files beside
// this test: the reveal, the components' faces with their depths, the plan lines, the VAR
// section with every coordinate and the cut and drag outlines, from records made here as the
// command makes them. A mismatch writes "<golden>.out" beside the golden file.
#include <gtest/gtest.h>

#include <functional>

#include "objects/fullonly/definition_writer.h"
#include "opening_fixture.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

class DefinitionWriter : public OpeningTest {
 protected:
  // A definition of the 120 by 210 hole at the origin, unit factor 1, no outside outline,
  // plan on, doorstone and lighting off, kind "WINDOWS".
  static void hole(CINFISSI& d) {
    d.unitFactor = 1.0;
    d.insideHole = polygonOf({{0, 0, 0}, {120, 0, 0}, {120, 210, 0}, {0, 210, 0}});
    d.plan2D = true;
    d.doorstone = false;
    d.lighting = false;
    d.relativeToInside = false;
    d.kindOfOpening = "WINDOWS";
    d.faceLineLayer = "2DWINDOWS_S";
  }
  static void component(CINFISSI& d, const char* layer, double thickness, double distance,
                        const std::vector<Point3>& outline) {
    FrameComponent c;
    c.layer = layer;
    c.thickness = thickness;
    c.distance = distance;
    c.polygon = polygonOf(outline);
    d.components.push_back(std::move(c));
  }
  static std::vector<Point3> box(double x0, double y0, double x1, double y1) {
    // Clockwise, as the tracing gives a region.
    return {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  }
};

struct WriterCase {
  const char* golden;
  std::function<void(CINFISSI&)> make;
};

TEST_F(DefinitionWriter, TheFileIsWrittenLineForLine) {
  const WriterCase cases[] = {
      // The reveal of 8 vertices and 3 faces, #38 120, #36 0, #37 210, #130 60, the two jamb
      // lines, "$40 = 1", and CUT3DI and CUT3DE with the same four points.
      {"hole_plan", [](CINFISSI& d) { hole(d); }},
      // The reveal's bottom face and the two lines on the layer of the face lines.
      {"hole_doorstone",
       [](CINFISSI& d) {
         hole(d);
         d.doorstone = true;
         d.faceLineLayer = "2DDOORSTONE";
       }},
      // No back faces, no side faces, no back depth; the number 2 below the front is skipped.
      {"component_without_thickness",
       [](CINFISSI& d) {
         hole(d);
         component(d, "3DWINDOWS_G", 0.0, 5.0, box(0, 0, 120, 210));
       }},
      // x 60.0004 is within drawingTolerance of 60: both take the number of 60, made first.
      {"close_coordinates",
       [](CINFISSI& d) {
         hole(d);
         d.relativeToInside = true;
         component(d, "3DWINDOWS", 4.0, 2.0, box(0, 0, 60, 210));
         component(d, "3DWINDOWS", 4.0, 2.0, box(60.0004, 0, 120, 210));
       }},
      // The glass gets the EMPTY region as a hole; the EMPTY region has no faces.
      {"empty_inside_glass",
       [](CINFISSI& d) {
         hole(d);
         component(d, "3DWINDOWS_G", 1.0, 10.0, box(10, 10, 110, 200));
         component(d, "empty", 3.0, 3.0, box(40, 40, 80, 80));
       }},
      // A kind typed in lower case still gives its prefix letter, and is written as typed.
      {"kind_in_lower_case",
       [](CINFISSI& d) {
         hole(d);
         d.kindOfOpening = "doors";
         d.lighting = true;
       }},
      // A separate outside outline: no reveal, its own numbers, its extremes give the sizes.
      {"outside_outline",
       [](CINFISSI& d) {
         hole(d);
         d.unitFactor = 10.0;
         d.outsideHole = polygonOf({{-5, -5, 0}, {125, -5, 0}, {125, 215, 0}, {-5, 215, 0}});
         d.kindOfOpening = "SHUTTERS";
       }},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.golden);
    CINFISSI definition;
    c.make(definition);
    writeDefinitionFile(definition);
    trlvhost::test::expectMatchesGolden(definition.file,
                                        std::string(TRLV_TEST_DATA_DIR) + "/" + c.golden + ".txt");
    EXPECT_TRUE(definition.parameters.empty());
  }
}

// Scaled constants are shared within drawingTolerance and numbered in steps of 2 from 5000.
TEST_F(DefinitionWriter, CoordinatesCloserThanTheToleranceShareOneNumber) {
  CINFISSI definition;
  struct Step {
    double value;
    int number;
  } steps[] = {{60.0, 5002}, {60.0009, 5002}, {59.9991, 5002}, {60.0011, 5004}, {0.0, 5006}, {-0.0005, 5006}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    EXPECT_EQ(coordinateParameter(definition, s.value), s.number);
  }
  EXPECT_EQ(definition.lastNumber, 5006);
  ASSERT_EQ(definition.parameters.size(), 3u);
  const ParameterRecord& first = definition.parameters.front();
  EXPECT_EQ(first.kind, kConstant);
  EXPECT_EQ(first.typeLetter, 'R');
  EXPECT_EQ(first.important, 0);
  EXPECT_EQ(first.scaled, 1);
  EXPECT_EQ(first.value, 60.0);
}

}  // namespace
}  // namespace trlv::test
