// Hidden lines on small scenes with known answers: shared edges, lines behind, in front of
// and through a face, faces seen edge-on, lines where faces cut through each other, the
// shortest length kept, and the same answer whatever order faces and corners come in.
#include <gtest/gtest.h>

#include "core/geometry/string_list.h"
#include "core/records/setup_record.h"
#include "views/tests/hidden_scene.h"

namespace trlv::test {
namespace {

// Builds small scenes, runs the hidden-line steps on them and compares the segments left over.
// Most tests go through runScene; the ones that need their own colours, layers or a break call the
// steps themselves. There the order is fixed: addFaces fills the view's list, registerFace enters
// each face's edges, splitSegmentsAtFaces cuts them where faces interfere, and resolveVisibility
// and removeSegmentOverlaps leave the result in finalSegments. Depth is z and grows away from the
// viewer, so the smaller z wins.
class HiddenLines : public ViewTest {};

std::vector<Seg> onVertical(const std::vector<Seg>& segs, double x) {
  std::vector<Seg> out;
  // Both ends must lie on x, which leaves out edges that merely start or end there.
  for (const Seg& s : segs)
    if (std::fabs(s.a.x - x) < 1e-9 && std::fabs(s.b.x - x) < 1e-9) out.push_back(s);
  return out;
}

TEST_F(HiddenLines, SharedEdgeGivesOneSegmentAtTheNearerDepth) {
  struct Case {
    const char* name;
    double nearZ, farZ;
  };
  for (const Case& c : {Case{"same depth", 2, 2}, Case{"one farther", 2, 7}}) {
    for (bool nearFirst : {true, false}) {
      SCOPED_TRACE(c.name);
      Scene scene;
      scene.faces = {rect(0, 0, 10, 10, c.nearZ), rect(10, 0, 20, 10, c.farZ)};
      // Swapping the faces shows that the nearer depth wins by its value and not by its place in
      // the list.
      if (!nearFirst) std::swap(scene.faces[0], scene.faces[1]);
      CSezione view;
      auto shared = onVertical(runScene(view, scene), 10);
      ASSERT_EQ(shared.size(), 1u);
      EXPECT_DOUBLE_EQ(shared[0].a.z, c.nearZ);
      EXPECT_DOUBLE_EQ(shared[0].b.z, c.nearZ);
    }
  }
}

TEST_F(HiddenLines, EdgeAlongTwoNeighboursEdgesIsDrawnOnce) {
  struct Case {
    const char* name;
    double z;        // depth of the two faces below the long one
    int colour;      // colour of the long face's edge that wins
  };
  for (const Case& c : {Case{"same depth", 5, 7}, Case{"nearer below", 3, 2}}) {
    SCOPED_TRACE(c.name);
    Scene scene;
    // The edge at y = 0 comes once as a single stretch of 20 from the upper face and once as two
    // stretches of 10 from the faces below.
    scene.faces = {rect(0, 0, 20, 10, 5), rect(0, -10, 10, 0, c.z), rect(10, -10, 20, 0, c.z)};
    CSezione view;
    // The long face is drawn in colour 7, the two below in colour 2.
    for (std::size_t i = 0; i < scene.faces.size(); ++i)
      addFaces(view, scene.faces[i].c.data(), scene.faces[i].v.data(), 1, "0", i == 0 ? 7 : 2);
    for (const FaceNode* f = view.faces; f; f = f->next) registerFace(view, *f);
    splitSegmentsAtFaces(view);
    resolveVisibility(view);
    removeSegmentOverlaps(view);
    double along = 0.0;
    for (const ViewSegment* s = view.finalSegments; s; s = s->next) {
      if (std::fabs(s->start.y) > 1e-9 || std::fabs(s->end.y) > 1e-9) continue;
      along += std::fabs(s->end.x - s->start.x);
      if (c.z < 5) {
        EXPECT_EQ(s->colour, 2);
      }
    }
    // Adding up lengths allows the edge to come in pieces, but a stretch drawn twice would push
    // the sum above 20.
    EXPECT_NEAR(along, 20.0, 1e-9);
  }
}

TEST_F(HiddenLines, SectionEdgeKeepsTheSectionColourOverAnOrdinaryEdge) {
  for (bool sectionFirst : {true, false}) {
    Face4 cut = rect(0, 0, 10, 10, 0);
    cut.v = {1, -1, 1, 1};  // the edge at x = 10 lies in the section plane
    Scene scene;
    scene.faces = {cut, rect(10, 0, 20, 10, 0)};
    // With both faces at depth 0 neither edge is nearer, so the section colour has to win in
    // either order.
    if (!sectionFirst) std::swap(scene.faces[0], scene.faces[1]);
    CSezione view;
    auto shared = onVertical(runScene(view, scene), 10);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].colour, kSectionColour);
  }
}

TEST_F(HiddenLines, LinesBehindInFrontOfAndThroughAFace) {
  struct Case {
    const char* name;
    Seg line;
    std::vector<Seg> visible;  // the line's visible parts
  };
  // The face covers 0 to 10 in x and y at depth 5. The piercing line has z = (x + 5) / 2: it
  // reaches depth 5 at x = 5, goes behind, and comes out past the outline at x = 10 with z = 7.5.
  // A line in the face's own plane stays visible, while one behind that runs exactly along the
  // outline is hidden.
  const Case cases[] = {
      {"behind", {{-5, 5, 9}, {15, 5, 9}}, {{{-5, 5, 9}, {0, 5, 9}}, {{10, 5, 9}, {15, 5, 9}}}},
      {"in front", {{-5, 5, 1}, {15, 5, 1}}, {{{-5, 5, 1}, {15, 5, 1}}}},
      {"piercing", {{-5, 5, 0}, {15, 5, 10}},
       {{{-5, 5, 0}, {5, 5, 5}}, {{10, 5, 7.5}, {15, 5, 10}}}},
      {"in the face's plane", {{2, 5, 5}, {8, 5, 5}}, {{{2, 5, 5}, {8, 5, 5}}}},
      {"ending behind", {{-5, 3, 9}, {5, 3, 9}}, {{{-5, 3, 9}, {0, 3, 9}}}},
      {"wholly behind", {{2, 2, 9}, {8, 8, 9}}, {}},
      {"along the outline behind", {{0, 0, 9}, {10, 0, 9}}, {}},
      {"through a corner behind", {{-5, -5, 9}, {15, 15, 9}},
       {{{-5, -5, 9}, {0, 0, 9}}, {{10, 10, 9}, {15, 15, 9}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.faces = {rect(0, 0, 10, 10, 5)};
    scene.lines = {c.line};
    CSezione view;
    std::vector<Seg> result = runScene(view, scene);
    std::vector<Seg> expected = c.visible;
    Scene faceOnly;
    faceOnly.faces = scene.faces;
    CSezione alone;
    // The face's own outline is drawn in every case, so it is taken from a run without the line
    // and added to what the row expects.
    for (const Seg& s : runScene(alone, faceOnly)) expected.push_back(s);
    for (Seg& s : expected) s.colour = 7;
    EXPECT_TRUE(sameSet(result, expected)) << describe(result) << "expected\n" << describe(expected);
  }
}

TEST_F(HiddenLines, FaceSeenEdgeOnHidesNothingButDrawsItsEdges) {
  Scene scene;
  // All corners have y = 5, so in plan the face shrinks to a line and covers no area. The line at
  // depth 20 crosses it uncut. Of the two long edges, at depths 0 and 10, only the nearer is
  // drawn, and the upright ones are mere points in plan.
  scene.faces = {quad({0, 5, 0}, {10, 5, 0}, {10, 5, 10}, {0, 5, 10})};
  scene.lines = {{{5, 0, 20}, {5, 10, 20}, 7}};
  CSezione view;
  auto result = runScene(view, scene);
  EXPECT_TRUE(sameSet(result, {{{0, 5, 0}, {10, 5, 0}}, {{5, 0, 20}, {5, 10, 20}}}));
}

TEST_F(HiddenLines, CrossingFacesDrawTheirLineOfIntersectionOnlyWithBitZero) {
  struct Case {
    int setting;
    bool drawn;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.setting);
    // Stored before the view is made, so that the setting holds through the view's whole life.
    // Settings 2 and 3 show that bit 1 has no say in whether the line is drawn.
    setSetupInt(3, c.setting);
    Scene scene;
    // The tilted face has z = x and meets the flat one at depth 5 where x = 5, from y = 2 to y =
    // 8.
    scene.faces = {rect(0, 0, 10, 10, 5), quad({0, 2, 0}, {10, 2, 10}, {10, 8, 10}, {0, 8, 0})};
    CSezione view;
    auto result = joined(runScene(view, scene));
    bool found = std::any_of(result.begin(), result.end(), [](const Seg& s) {
      return (near3(s.a, {5, 2, 5}, 1e-6) && near3(s.b, {5, 8, 5}, 1e-6)) ||
             (near3(s.b, {5, 2, 5}, 1e-6) && near3(s.a, {5, 8, 5}, 1e-6));
    });
    EXPECT_EQ(found, c.drawn);
  }
}

TEST_F(HiddenLines, NothingShorterThanTheShortestLengthIsDrawn) {
  Scene scene;
  scene.faces = {rect(0, 0, 10, 10, 5)};
  // The first line is 0.005 long and disappears altogether. The second is hidden from x = 0 to 10,
  // which leaves a stub of 0.005 on the left and 5 units on the right; only the right part may
  // remain, hence the count of one.
  scene.lines = {{{20, 20, 1}, {20.005, 20, 1}, 7}, {{-0.005, 3, 9}, {15, 3, 9}, 7}};
  CSezione view;
  auto result = runScene(view, scene);
  for (const Seg& s : result) EXPECT_GE(planLen(s), view.minLength);
  auto on3 = std::count_if(result.begin(), result.end(), [](const Seg& s) {
    return std::fabs(s.a.y - 3) < 1e-9 && std::fabs(s.b.y - 3) < 1e-9;
  });
  EXPECT_EQ(on3, 1);
}

TEST_F(HiddenLines, SegmentsCarryTheGroupOfTheFacesMappedLayer) {
  setWallLayers({"2DWALLS"});
  CSezione view;
  // The group is listed under the bare layer name, while the face arrives with the prefix
  // "house|". Group 4 is found only if the layer is mapped before the lookup.
  view.faceGroups.reset(appendStringNode("TRLV3DWALLS$300", nullptr, 4));
  const Face4 face = rect(0, 0, 10, 10, 5);
  addFaces(view, face.c.data(), face.v.data(), 1, "house|TRLV3DWALLS$300", 7);
  registerFace(view, *view.faces);
  resolveVisibility(view);
  // Stops the test on an empty list, where the loop below would check nothing.
  ASSERT_NE(view.finalSegments, nullptr);
  for (const ViewSegment* s = view.finalSegments; s; s = s->next) EXPECT_EQ(s->group, 4);
}

TEST_F(HiddenLines, BreakKeySetsTheCancelFlag) {
  Scene scene = {{rect(0, 0, 10, 10, 5)}, {{{-5, 5, 9}, {15, 5, 9}, 7}}};
  CSezione view;
  for (const Face4& f : scene.faces) addFaces(view, f.c.data(), f.v.data(), 1, "0", 7);
  for (const FaceNode* f = view.faces; f; f = f->next) registerFace(view, *f);
  // The break is queued after the faces are registered, so it is still waiting when
  // splitSegmentsAtFaces runs.
  input << "*break*";
  splitSegmentsAtFaces(view);
  EXPECT_TRUE(view.cancelled);
}

// Each face's corners turned round by one place and run backwards, and the faces shuffled.
Scene shuffled(const Scene& scene, unsigned seed) {
  std::mt19937 rng(seed);
  Scene out = scene;
  for (Face4& f : out.faces) {
    int shift = static_cast<int>(rng() % 4);
    bool reverse = rng() % 2;
    // Corners are written to a copy because f is still being read in the new order.
    Face4 g = f;
    for (int k = 0; k < 4; ++k) {
      int from = reverse ? (4 - k + shift) % 4 : (k + shift) % 4;
      g.c[k] = f.c[from];
      // An edge's int sits at its first corner, which changes when the face runs backwards. With
      // shift 1 the corners come as 1, 0, 3, 2; the first edge, 1 to 0, is the old edge 0, and (1
      // + 3) % 4 gives that index.
      g.v[k] = reverse ? f.v[(from + 3) % 4] : f.v[from];
    }
    f = g;
  }
  std::shuffle(out.faces.begin(), out.faces.end(), rng);
  for (Seg& l : out.lines)
    if (rng() % 2) std::swap(l.a, l.b);
  return out;
}

Scene boxRow() {
  Scene scene;
  for (int i = 0; i < 4; ++i) {
    auto faces = box({6.0 * i, 2.0 * i, 10.0 + 3 * i}, {5, 8, 4}, 0.3, 0.5);
    scene.faces.insert(scene.faces.end(), faces.begin(), faces.end());
  }
  // The first line runs from depth 30 to depth 2 across the row, so it starts beyond the boxes and
  // ends in front of them.
  scene.lines = {{{-5, 3, 30}, {30, 3, 2}, 7}, {{2, -6, 14}, {2, 20, 14}, 7}};
  return scene;
}

TEST_F(HiddenLines, OrderOfFacesAndCornersDoesNotChangeTheResult) {
  Scene scene = boxRow();
  CSezione first;
  auto reference = runScene(first, scene);
  // Without this, empty results would match each other for every seed.
  ASSERT_FALSE(reference.empty());
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    CSezione view;
    auto result = runScene(view, shuffled(scene, seed));
    EXPECT_TRUE(sameSet(result, reference)) << describe(result) << "expected\n"
                                            << describe(reference);
  }
}

Scene transformed(const Scene& scene, double sx, const Point3& shift) {
  // A factor of 1 or -1 in x keeps plan lengths as they are; -1 also reverses the turning
  // direction of every face.
  auto move = [&](Point3& p) { p = {sx * p.x + shift.x, p.y + shift.y, p.z + shift.z}; };
  Scene out = scene;
  for (Face4& f : out.faces)
    for (Point3& p : f.c) move(p);
  for (Seg& l : out.lines) move(l.a), move(l.b);
  return out;
}

TEST_F(HiddenLines, TranslatedOrMirroredSceneShowsTheSameLength) {
  Scene scene = boxRow();
  CSezione base;
  double length = visibleLength(runScene(base, scene));
  struct Case {
    const char* name;
    double sx;
    Point3 shift;
  };
  for (const Case& c : {Case{"translated", 1, {3.3, -7.1, 2.2}}, Case{"mirrored", -1, {0, 0, 0}},
                        Case{"both", -1, {-40, 12, 5}}}) {
    SCOPED_TRACE(c.name);
    CSezione view;
    // Only the total length is compared, since the coordinates themselves move with the scene.
    EXPECT_NEAR(visibleLength(runScene(view, transformed(scene, c.sx, c.shift))), length, 1e-6);
  }
}

TEST_F(HiddenLines, HidingNeverAddsLengthAndAFaceBehindHidesNothing) {
  Scene scene = boxRow();
  CSezione view;
  auto visible = runScene(view, scene);
  double all = 0.0;
  // Adds the full plan length of every edge, so an edge shared by two faces counts twice. That
  // makes the sum an upper bound, not the expected length.
  for (const Face4& f : scene.faces)
    for (int k = 0; k < 4; ++k) all += planLen({f.c[k], f.c[(k + 1) % 4]});
  for (const Seg& l : scene.lines) all += planLen(l);
  EXPECT_LT(visibleLength(visible), all);
  Scene withBack = scene;
  // Depth 500 lies beyond everything in the row, so this face may add its own outline but must not
  // shorten anything.
  withBack.faces.push_back(rect(-100, -100, 100, 100, 500));
  CSezione back;
  auto more = joined(runScene(back, withBack));
  // Each earlier segment is looked up in the new result, in either direction, because the outline
  // of the added face keeps the two sets from being equal.
  for (const Seg& s : joined(visible)) {
    bool kept = std::any_of(more.begin(), more.end(), [&](const Seg& m) {
      return (near3(s.a, m.a, 1e-6) && near3(s.b, m.b, 1e-6)) ||
             (near3(s.a, m.b, 1e-6) && near3(s.b, m.a, 1e-6));
    });
    EXPECT_TRUE(kept);
  }
}

}  // namespace
}  // namespace trlv::test
