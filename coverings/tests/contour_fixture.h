// A drawing for the contour input: a jig set up as the slab commands set it, contours built
// from vertex tables and read back as text, and entities to pick.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "coverings/contours/contour_input.h"

namespace trlv::test {

struct Vertex {
  double x, y, z;
  int code = 1;
};

// A coordinate as printed: to a millionth, without a negative zero.
inline double shownValue(double v) { return std::round(v * 1e6) / 1e6 + 0.0; }

// A contour list as text: one line per contour, "n: (x,y,z)code ...", n the contour number
// of the first vertex (a vertex numbered otherwise shows its own number after a '#').
inline std::string contoursText(const ContourNode* contours) {
  std::string text;
  for (const ContourNode* c = contours; c != nullptr; c = c->next) {
    const int number = c->head != nullptr ? c->head->contourIndex : -1;
    text += std::to_string(number) + ":";
    for (const PointNode* v = c->head; v != nullptr; v = v->next) {
      char item[96];
      std::snprintf(item, sizeof item, " (%g,%g,%g)%d", shownValue(v->point.x),
                    shownValue(v->point.y), shownValue(v->point.z), v->edgeCode);
      text += item;
      if (v->contourIndex != number) text += "#" + std::to_string(v->contourIndex);
    }
    text += "\n";
  }
  return text;
}

inline ContourList makeContours(std::initializer_list<std::vector<Vertex>> rings) {
  ContourNode* head = nullptr;
  ContourNode** tail = &head;
  int number = 0;
  for (const std::vector<Vertex>& ring : rings) {
    PointNode* points = nullptr;
    for (const Vertex& v : ring) appendPoint(&points, {v.x, v.y, v.z}, v.code, 0, number);
    *tail = newContour(points);
    tail = &(*tail)->next;
    ++number;
  }
  return ContourList(head);
}

// The floor slab prompts.
inline constexpr ContourPrompts kSlabPrompts = {
    "\nSpecify the first vertex of the slab or [Invisible]:",
    "\nSpecify the vertex number %d [Invisible/Undo]:",
    "\nSpecify the first vertex of the hole [Contour/Invisible/Object] or Enter to exit:",
    "\nSpecify the vertex number %d or Enter to exit[Invisible/Undo]:",
    "\nSelect the closed contour of the slab hole:",
};

class ContourTest : public ModuleDrawingTest {
 protected:
  // The tolerance of a drawing in centimetres, as a current document sets it.
  static constexpr double kDocumentTolerance = 0.001;

  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = kDocumentTolerance;
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
  }

  // A jig as the floor slab starts it: outer contour by points at the soffit height.
  static void startOuter(AJIG_COP& jig, double baseHeight, double zOffset = 0.0) {
    jig.mode = AJIG_COP::kBaseHeight;
    jig.baseHeight = baseHeight;
    jig.zOffset = zOffset;
    jig.state = AJIG_COP::kOuterVertex;
    jig.contourNumber = 0;
    jig.startContour({0.0, 0.0, 0.0});
  }

  // Runs the loop with the floor slab's rules on the queued answers.
  ContourInputEnd runSlabInput(AJIG_COP& jig, const std::string& script) {
    input.script(script);
    ContourInputRules rules{kSlabPrompts, PickedHoleZ::BaseHeight, true, false};
    return runContourInput(jig, rules);
  }

  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }

  // Entities to pick, made as the user would have drawn them.
  void addLine(Point3 a, Point3 b, const char* layer = "0") {
    ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
    ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, layer, 10, p, 11, q, 0));
    ads_name made;
    ASSERT_TRUE(makeEntity(list, made));
  }
  void addCircle(Point3 centre, double radius) {
    ads_point c = {centre.x, centre.y, centre.z};
    ResbufPtr list(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, c, 40, radius, 0));
    ads_name made;
    ASSERT_TRUE(makeEntity(list, made));
  }
  void addText(Point3 at, const char* text) {
    ads_point p = {at.x, at.y, at.z};
    ResbufPtr list(acutBuildList(RTDXF0, "TEXT", 8, "0", 10, p, 40, 10.0, 1, text, 0));
    ads_name made;
    ASSERT_TRUE(makeEntity(list, made));
  }
  // The lines of a closed polygon through the points.
  void addLoop(std::initializer_list<Point3> points) {
    std::vector<Point3> p(points);
    for (std::size_t i = 0; i < p.size(); ++i) addLine(p[i], p[(i + 1) % p.size()]);
  }

 private:
  double m_savedTolerance = 0.0;
};

}  // namespace trlv::test
