// The placement, cut and table sections: a table of the cases of each parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "core/records/setup_record.h"
#include "objects/placement/placement_sections.h"
#include "objects/tests/objects_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

// A point list as "x y z a b" per node, separated by "; ".
std::string listed(const PointNode* node) {
  // A null list gives an empty string, so the tables do not tell a list that was freed from one
  // that was not built.
  std::string out;
  for (; node != nullptr; node = node->next) {
    char text[128];
    // Comparing with 0.0 turns a negative zero into a plain one, which %g would otherwise print as
    // -0. A rounding remainder such as 1.22465e-16 is not equal to zero and stays visible in the
    // expected texts.
    std::snprintf(text, sizeof text, "%s%g %g %g %d %d", out.empty() ? "" : "; ",
                  node->point.x == 0.0 ? 0.0 : node->point.x,
                  node->point.y == 0.0 ? 0.0 : node->point.y,
                  node->point.z == 0.0 ? 0.0 : node->point.z, node->edgeCode, node->vertexIndex);
    out += text;
  }
  return out;
}

class PlacementSectionsTest : public test::ObjectsTest {
 protected:
  ObjectContextPtr withText(const std::string& text) {
    ObjectContextPtr context = createObjectContext("x");
    context->lines = std::make_unique<DefinitionLines>();
    context->lines->lines = splitDefinitionText(text);
    // Scaled sections therefore give twice the coordinates in their text, and a section that
    // ignores the scale shows up by its unchanged numbers.
    context->scale = {2.0, 2.0, 2.0};
    // $7 in a section reads as 3, which becomes 6 after scaling.
    setSystemValue(7, 3.0, context->parameters);
    return context;
  }
  struct Case {
    const char* what;
    std::string text;
    int result;
    std::string points;  // the list the parser filled
  };
  using Parse = std::function<int(ObjectContext&)>;
  using Field = std::function<const PointNode*(ObjectContext&)>;
  // Runs parse on a fresh context for each case and compares the list that field picks out. The
  // list is compared after a failure as well, which pins down whether a parser frees a partial
  // list or leaves it.
  void checkAll(const Parse& parse, const Field& field, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      ObjectContextPtr context = withText(c.text);
      EXPECT_EQ(parse(*context), c.result);
      EXPECT_EQ(listed(field(*context)), c.points);
    }
  }
};

// The last number listed is the fixed point's kind, 0 where the text gives none. It is not scaled:
// (1 2 0 3) becomes 2 4 0 with kind 3.
TEST_F(PlacementSectionsTest, Fixp) {
  checkAll([](ObjectContext& c) { return parseFixpSection(c, true); },
           [](ObjectContext& c) { return c.fixedPoints.get(); },
           {
               {"no FIXP: the origin, kind 0", "VAR\nEND_VAR\n", 1, "0 0 0 0 0"},
               {"points scaled in file order with their kinds",
                "FIXP\n(1 2 0 3) rest\n($7 0 0)\nEND_FIXP\n", 1, "2 4 0 0 3; 6 0 0 0 0"},
               {"an empty FIXP", "FIXP\nEND_FIXP\n", -1, ""},
               {"a bad point frees the list", "FIXP\n(1 2 0)\n(x 0 0)\nEND_FIXP\n", -1, ""},
               {"no END_FIXP", "FIXP\n(1 2 0)\n", -1, ""},
           });
}

TEST_F(PlacementSectionsTest, FixpKeepsTheUsersChoiceUnlessReset) {
  ObjectContextPtr context = withText("FIXP\n(1 2 0)\n(3 4 0)\nEND_FIXP\n");
  // The second point, counted from 1. It survives a new read with false and goes back to the first
  // with true.
  context->fixedPointIndex = 2;
  EXPECT_EQ(parseFixpSection(*context, false), 1);
  EXPECT_EQ(context->fixedPointIndex, 2);
  EXPECT_EQ(parseFixpSection(*context, true), 1);
  EXPECT_EQ(context->fixedPointIndex, 1);
}

TEST_F(PlacementSectionsTest, Drag) {
  // Builds n points at x 0, 1, 2 and so on with a single edge. Edges number the points from 1, so
  // (1 2) joins x 0 and x 1.
  auto points = [](int n) {
    std::string text = "DRAG\n" + std::to_string(n) + " 1\n";
    for (int i = 0; i < n; ++i) text += "(" + std::to_string(i) + " 0 0) ";
    return text + "\n(1 2)\n";
  };
  const struct {
    const char* what;
    std::string text;
    int result;
    int buffers;
    const char* printed;
  } cases[] = {
      {"70 points are allowed", points(70), 1, 2, ""},
      {"71 are not", points(71), -1, 0, "\nToo many points in DRAG section(max allowed 70)"},
      {"an edge naming point 0", "DRAG\n2 1\n(0 0 0) (1 0 0)\n(0 1)\n", -1, 0, ""},
      {"an edge naming a point above nv", "DRAG\n2 1\n(0 0 0) (1 0 0)\n(1 3)\n", -1, 0, ""},
      {"no DRAG", "VAR\n", 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr context = withText(c.text);
    // Started again for each case, so printed() holds the message of this parse alone and a silent
    // failure compares with an empty text.
    test::startTranscript();
    EXPECT_EQ(parseDragSection(*context), c.result);
    int buffers = 0;
    // An accepted edge takes two buffers, one for each end, and a rejected section must leave none
    // behind.
    for (const resbuf* rb = context->dragOutline.get(); rb != nullptr; rb = rb->rbnext) ++buffers;
    EXPECT_EQ(buffers, c.buffers);
    EXPECT_EQ(test::printed(), c.printed);
  }
}

TEST_F(PlacementSectionsTest, DragEdgesInReverseWithTheirEndFirst) {
  ObjectContextPtr context = withText("DRAG\n3 2\n(1 0 0) (2 0 0) (3 0 0)\n(1 2) (2 3)\n");
  ASSERT_EQ(parseDragSection(*context), 1);
  std::vector<double> xs;
  for (const resbuf* rb = context->dragOutline.get(); rb != nullptr; rb = rb->rbnext) {
    xs.push_back(rb->resval.rpoint[0]);
  }
  // The points lie at 2, 4 and 6 after scaling. The last edge (2 3) comes first with its end in
  // front, 6 then 4, followed by (1 2) as 4 then 2.
  EXPECT_EQ(xs, (std::vector<double>{6, 4, 4, 2}));
}

TEST_F(PlacementSectionsTest, Cuts) {
  const std::string cut2d = "CUT2D\n1\n(1 0 0)\n1\n(2 0 0)\nENDCUT2D\n";
  // A + before a point gives edge code 1 and a - gives 0, and each block comes out in reverse: +(1
  // 0 0) -(2 0 0) is listed as x 4 with code 0, then x 2 with code 1.
  const std::string cut3d = "CUT3DE\n2\n+(1 0 0) -(2 0 0)\n1\n+(3 0 0)\nENDCUT3DE\n"
                            "CUT3DI\n1\n-(4 0 0)\nENDCUT3DI\n";
  const struct {
    const char* what;
    std::string text;
    int type;
    int result;
    const char* cut2D1;
    const char* cut2D2;
    const char* ext1;
    const char* ext2;
    const char* int1;
  } cases[] = {
      {"both blocks of CUT2D and the CUT3D pair", cut2d + cut3d, kStraightWallOpening, 1,
       "2 0 0 0 0", "4 0 0 0 0", "4 0 0 0 0; 2 0 0 1 0", "6 0 0 1 0", "8 0 0 0 0"},
      {"a pillar reads only the first CUT2D block", cut2d + cut3d, kPillar, 1, "2 0 0 0 0", "",
       "", "", ""},
      {"CUT3DE without CUT3DI", "CUT3DE\n1\n+(1 0 0)\nENDCUT3DE\n", kStraightWallOpening, -1, "",
       "", "2 0 0 1 0", "", ""},
      {"a count that is no number", "CUT2D\nx\n", kStraightWallOpening, -1, "", "", "", "", ""},
      {"no cut sections", "VAR\n", kStraightWallOpening, 1, "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr context = withText(c.text);
    // Has to be set before the parse, because the type decides how much is read: a pillar stops
    // after the first CUT2D block, while the straight wall opening takes both blocks and the CUT3D
    // pair.
    context->objectType = c.type;
    EXPECT_EQ(parseCutSections(*context), c.result);
    EXPECT_EQ(listed(context->cut2D1.get()), c.cut2D1);
    EXPECT_EQ(listed(context->cut2D2.get()), c.cut2D2);
    // Filled even in the failing case where CUT3DI is absent, so a list with points in it is no
    // sign of success; the result has to be checked.
    EXPECT_EQ(listed(context->cut3DExt1.get()), c.ext1);
    EXPECT_EQ(listed(context->cut3DExt2.get()), c.ext2);
    EXPECT_EQ(listed(context->cut3DInt1.get()), c.int1);
  }
}

TEST_F(PlacementSectionsTest, Polygons) {
  // The fourth number is the edge code, 1 for a hole and -2 for a notch, where the count -4 still
  // means four points. A POLIGARC ring goes out along the inner arc and back along the outer one
  // and is then listed in reverse: 2, -2, -1, 1 for radii 1 and 2 over half a turn.
  checkAll(parsePoligSection, [](ObjectContext& c) { return c.holePolygon.get(); },
           {
               {"a hole, scaled, in reverse", "POLIG\n2\n(1 0 0) (2 0 0)\n", 1,
                "4 0 0 1 0; 2 0 0 1 0"},
               {"-4 is a notch", "POLIG\n-4\n(0 0 0) (1 0 0) (1 1 0) (0 1 0)\n", 1,
                "0 2 0 -2 0; 2 2 0 -2 0; 2 0 0 -2 0; 0 0 0 -2 0"},
               {"0 is an empty polygon", "POLIG\n0\n", 1, ""},
               {"POLIG wins over POLIGARC",
                "POLIGARC\n(1) (0 0 0) (1 0 3.14159) (0 0 0) (2 0 3.14159)\nPOLIG\n1\n(1 0 0)\n", 1,
                "2 0 0 1 0"},
               {"POLIGARC of n = 0 is empty",
                "POLIGARC\n(0) (0 0 0) (1 0 1) (0 0 0) (2 0 1)\n", 1, ""},
               {"POLIGARC half rings, not scaled",
                "POLIGARC\n(1) (0 0 5) (1 0 3.141592653589793) (0 0 5) (2 0 3.141592653589793)\n",
                1, "2 0 5 1 0; -2 2.44929e-16 5 1 0; -1 1.22465e-16 5 1 0; 1 0 5 1 0"},
           });
  ObjectContextPtr context =
      withText("POLIGARC\n(4) (0 0 0) (1 0 1.5) (0 0 0) (2 0 1.5)\n");
  ASSERT_EQ(parsePoligSection(*context), 1);
  // Four steps need five points on each arc, so the two arcs give 2 x 5 = 10.
  EXPECT_EQ(countNodes(context->holePolygon.get()), 10);
  // Deduction points have edge code 0. With a point missing the parser returns -1 but keeps what
  // it has read, unlike FIXP, which frees its list.
  checkAll(parsePoligdedSection, [](ObjectContext& c) { return c.deductionPolygon.get(); },
           {{"scaled, in reverse", "POLIGDED\n2\n(1 0 0) (2 0 0)\n", 1, "4 0 0 0 0; 2 0 0 0 0"},
            {"a missing point", "POLIGDED\n2\n(1 0 0)\n", -1, "2 0 0 0 0"}});
  checkAll(parseIslandhSection, [](ObjectContext& c) { return c.islandPoints.get(); },
           {{"in file order", "ISLANDH\n(1 0 0)\n(2 0 0)\nEND_ISLANDH\n", 1,
             "2 0 0 0 0; 4 0 0 0 0"},
            {"no point", "ISLANDH\nEND_ISLANDH\n", -1, ""}});
}

TEST_F(PlacementSectionsTest, StructurePlanes) {
  // The scale applies to a BEGIN outline but not to a SERIES, whose step stays 10 and whose
  // contour side stays 1. Its three copies start at x 0, 10 and 20 and are listed last first. A
  // SERIES of 0 adds no plane, and the BEGIN after it is still read.
  const struct {
    const char* what;
    std::string text;
    int result;
    std::vector<std::string> planes;  // front first
  } cases[] = {
      {"a BEGIN outline, scaled", "ST3DPLANE\nBEGIN\n2\n(1 0 0) (2 0 0)\nEND_ST3DPLANE\n", 1,
       {"2 0 0 0 0; 4 0 0 0 0"}},
      {"SERIES of 3 with one four-point CONTORNO",
       "ST3DPLANE\nSERIES (3) (0 0 0) (10 0 0) (0)\nCONTORNO\n4\n"
       "(0 0 0) (1 0 0) (1 1 0) (0 1 0)\nEND_ARRAY\nEND_ST3DPLANE\n",
       1,
       {"20 0 0 0 0; 21 0 0 0 0; 21 1 0 0 0; 20 1 0 0 0",
        "10 0 0 0 0; 11 0 0 0 0; 11 1 0 0 0; 10 1 0 0 0",
        "0 0 0 0 0; 1 0 0 0 0; 1 1 0 0 0; 0 1 0 0 0"}},
      {"a SERIES of 0 copies", "ST3DPLANE\nSERIES (0) (0 0 0) (10 0 0) (0)\nCONTORNO\n1\n(0 0 0)\n"
       "END_ARRAY\nBEGIN\n1\n(1 0 0)\nEND_ST3DPLANE\n", 1, {"2 0 0 0 0"}},
      {"no plane", "ST3DPLANE\nEND_ST3DPLANE\n", -1, {}},
      {"lines end first", "ST3DPLANE\nBEGIN\n1\n(1 0 0)\n", -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr context = withText(c.text);
    EXPECT_EQ(parseSt3dplaneSection(*context), c.result);
    std::vector<std::string> planes;
    for (const StructurePlane& plane : context->structurePlanes) {
      planes.push_back(listed(plane.outline.get()));
    }
    // Compared after failures too: a section that ends early must not leave the plane it had
    // already read.
    EXPECT_EQ(planes, c.planes);
  }
}

TEST_F(PlacementSectionsTest, Components) {
  // These two settings turn the real value 0.9 into 0.9 x 100 = 90 with two decimals, the 90.00 in
  // the first case.
  setSetupReal(13, 100.0);  // SRAPPORTO_UM
  setSetupInt(16, 2);       // CIFRE_COMPUTO
  const struct {
    const char* what;
    std::string text;
    int result;
    const char* text1;
  } cases[] = {
      {"a number between two words", "COM\nC1\nsize $12 m\nx\nEND_COM\n", 1, "size 90.00 m"},
      {"a text makes the whole line", "COM\nC1\nwood $13 here\nx\nEND_COM\n", 1, "*OAK"},
      {"an undefined parameter", "COM\nC1\nwood $99\nx\nEND_COM\n", -1, ""},
      {"no END_COM", "COM\nC1\na\nb\n", -1, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectContextPtr context = withText(c.text);
    ParameterRecord real;
    real.number = 12;
    real.typeLetter = 'R';
    real.value = 0.9;
    setParameter(real, context->parameters);
    // Unlike a number, a text takes over the line it stands in: "wood $13 here" becomes * followed
    // by the text, and the words around it are dropped.
    setSystemText(13, "OAK", context->parameters);
    EXPECT_EQ(parseComSection(*context), c.result);
    // A section without END_COM fails but keeps the component read so far, so its text is checked
    // as well. The undefined parameter leaves the list empty, and there is no element to look at.
    if (c.result > 0 || !context->components.empty()) {
      ASSERT_EQ(context->components.size(), 1u);
      EXPECT_EQ(context->components[0].text1, c.text1);
    }
  }
}

TEST_F(PlacementSectionsTest, TabelleWarnsAndKeeps) {
  // $7 is defined by withText and $99 is not. The unknown one brings a warning but is kept and the
  // result stays 1; the numbers are stored in reverse order of the text.
  ObjectContextPtr context = withText("TABELLE\n$7\n$99\nEND_TABELLE\n");
  test::startTranscript();
  EXPECT_EQ(parseTabelleSection(*context), 1);
  EXPECT_EQ(context->scheduleParameters, (std::vector<std::int32_t>{99, 7}));
  EXPECT_EQ(test::printed(),
            "\nYou are using a variable in section TABELLE not present in section VAR");
  // A number without its $ is an error, as is a missing END_TABELLE. The temporary context lives
  // until the end of the full expression, so the reference is valid during the parse.
  EXPECT_EQ(parseTabelleSection(*withText("TABELLE\n7\nEND_TABELLE\n")), -1);
  EXPECT_EQ(parseTabelleSection(*withText("TABELLE\n$7\n")), -1);
}

TEST_F(PlacementSectionsTest, Handrails) {
  ObjectContextPtr context = withText(
      "DCHANDSTAIR\nBEGIN\n(1 2 3) (4 5 6) (7 8 9)\n(10 11 12) (13 14 15) (16 17 18)\n"
      "END_DCHAND\nDCHANDRAIL\n$40\n$41\n$42\n$43\n$44\n");
  // DCHANDRAIL only names parameters; the numbers come from a record that DCHANDSTAIR has to build
  // first. Without one the routine returns 0.
  EXPECT_EQ(applyDchandrailSection(*context), 0);  // no record yet
  ASSERT_EQ(parseDchandstairSection(*context), 1);
  ASSERT_EQ(context->handrails.size(), 1u);
  const HandrailData& data = context->handrails[0];
  // The third triple (7 8 9) is split up: 8 and 9 follow the first triple, then comes 6 from the
  // second one, and 7 closes the array. The second triple also provides the first point, with x 4.
  EXPECT_EQ(data.values, (std::array<double, 7>{1, 2, 3, 8, 9, 6, 7}));
  EXPECT_EQ(data.points[0].x, 4.0);
  EXPECT_EQ(data.points[3].z, 18.0);
  ASSERT_EQ(applyDchandrailSection(*context), 1);
  // Parameters 40 to 44 take the record's values at index 0, 1, 2, 3 and 5. The 9 at index 4 is
  // passed over, and the 7 at index 6 becomes the rotation.
  const double expected[] = {1, 2, 3, 8, 6};
  for (int k = 0; k < 5; ++k) {
    double value = 0.0;
    std::string text;
    ASSERT_NE(getParameterValue(40 + k, value, text, context->parameters), nullptr);
    EXPECT_EQ(value, expected[k]) << 40 + k;
  }
  EXPECT_EQ(context->rotation, 7.0);
  EXPECT_EQ(context->insertionPoint.y, 5.0);
  EXPECT_EQ(parseDchandstairSection(*withText("DCHANDSTAIR\nOTHER\nEND_DCHAND\n")), -1);
  ObjectContextPtr badRail = withText("DCHANDRAIL\n$40\n41\n");
  // With a record present, the 0 that follows comes from 41 lacking its $ and not from an empty
  // handrail list.
  badRail->handrails.push_back({});
  EXPECT_EQ(applyDchandrailSection(*badRail), 0);
  EXPECT_EQ(findParameter(40, badRail->parameters), nullptr);  // nothing half applied
}

}  // namespace
}  // namespace trlv
