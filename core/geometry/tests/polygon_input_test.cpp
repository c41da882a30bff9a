// The input of polygon points: Enter, Undo back to the first prompt, the alert of Undo before
// any point, invisible edges, the caller's keywords, cancel, and the rubber-band vectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/polygon_input.h"
#include "core/geometry/tests/drawing_geometry_fixture.h"
#include "ed/graphics_log.h"
#include "testing/editor_input.h"

namespace trlv {

using namespace geotest;

namespace {

// Queues scripted editor answers, calls inputPolygonPoints through run, then checks what it leaves
// behind: the return value, the points with their edge codes, the closed flag, the keyword, the
// prompts in the transcript and the vectors in the graphics log. Answers have to be queued before
// the call, which reads them in order. Tests that loop over several cases of answers depend on
// each call using up its own, since a leftover would be typed into the next case.
const char* const kFirstPrompt = "\nFirst point of the polygon:";
const char* const kLabel = "[Undo]Point number ";

struct Segment {
  Point3 from, to;
};

Point3 toPoint(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

// The vectors drawn so far, in order.
std::vector<Segment> vectorsDrawn() {
  std::vector<Segment> out;
  for (const trlvhost::GraphicsEntry& e : trlvhost::graphicsLog().entries()) {
    if (e.kind != trlvhost::GraphicsEntry::Kind::Vector) continue;
    // Colour -1 inverts what is on the screen, so drawing the same vector again removes it. These
    // are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(e.color, -1);
    EXPECT_FALSE(e.highlight);
    out.push_back({toPoint(e.from), toPoint(e.to)});
  }
  return out;
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

class PolygonInput : public test::DrawingGeometryTest {
 protected:
  struct Run {
    int result = 0;
    PointList points;
    bool closed = false;
    std::string keyword;
  };
  // Gathers the outputs of one call. r.points takes the raw list over straight after the call, so
  // the nodes are freed even when a failed ASSERT leaves the test early.
  Run run(const char* firstKeywords, bool redraw, bool removeDuplicates) {
    Run r;
    PointNode* points = nullptr;
    r.result = inputPolygonPoints(firstKeywords, kFirstPrompt, kLabel, r.keyword, points, r.closed,
                                  redraw, removeDuplicates);
    r.points.reset(points);
    return r;
  }
};

TEST_F(PolygonInput, EndsWithEnter) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool removeDuplicates;
    int result;
    std::vector<Point3> points;
    // One code per remaining point. Invisible puts 0 on the point entered next and on no other:
    // "0,0", Invisible, "10,0", "10,10" gives 1, 0, 1. Undoing that point takes the 0 away with
    // it, and the following point gets 1.
    std::vector<int> codes;
    // Compares first and last point in plan, so an end 5 above the start still closes. It
    // describes the points as entered: the triangle that returns to 0,0 stays closed when the
    // duplicate is removed and 3 points are left.
    bool closed;
  };
  const Case cases[] = {
      {"three points", {"0,0", "10,0", "10,10", ""}, true, 3,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {1, 1, 1}, false},
      {"back to the first point, duplicate kept", {"0,0", "10,0", "10,10", "0,0", ""}, false, 4,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, {1, 1, 1, 1}, true},
      // removeDuplicatePoints takes the head, the successor of the repeat.
      {"back to the first point, duplicate removed", {"0,0", "10,0", "10,10", "0,0", ""}, true, 3,
       {{10, 0, 0}, {10, 10, 0}, {0, 0, 0}}, {1, 1, 1}, true},
      {"closed in plan only", {"0,0,0", "10,0,0", "10,10,0", "0,0,5", ""}, false, 4,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 5}}, {1, 1, 1, 1}, true},
      {"a single point is not closed", {"3,4", ""}, false, 1, {{3, 4, 0}}, {1}, false},
      // A single node is its own successor at distance 0.
      {"a single point is its own duplicate", {"3,4", ""}, true, 0, {}, {}, false},
      {"invisible edge", {"0,0", "Invisible", "10,0", "10,10", ""}, true, 3,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {1, 0, 1}, false},
      {"invisible abbreviated", {"0,0", "10,0", "i", "10,10", ""}, true, 3,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {1, 1, 0}, false},
      {"undo the last point", {"0,0", "10,0", "5,5", "Undo", "10,10", ""}, true, 3,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {1, 1, 1}, false},
      {"undo an invisible point", {"0,0", "I", "10,0", "U", "10,10", ""}, true, 2,
       {{0, 0, 0}, {10, 10, 0}}, {1, 1}, false},
      {"Enter at once", {""}, true, 0, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& a : c.answers) input << a;
    // The keyword list passed here serves the first prompt; the later prompts accept Invisible
    // without being given it.
    Run r = run("Undo", false, c.removeDuplicates);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.closed, c.closed);
    std::vector<Point3> points = pointsOf(r.points.get());
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(near(points[i], c.points[i])) << i;
    EXPECT_EQ(codesOf(r.points.get()), c.codes);
    EXPECT_TRUE(input.empty());
  }
}

TEST_F(PolygonInput, PromptsNumberThePointAsked) {
  input << "0,0" << "10,0" << "";
  Run r = run("Undo", false, false);
  EXPECT_EQ(r.result, 2);
  const std::string& text = trlvtest::transcriptText();
  EXPECT_EQ(countOf(text, "First point of the polygon:"), 1);
  EXPECT_EQ(countOf(text, "[Undo]Point number  2:"), 1);
  // The prompt for point 3 is printed before the input ends, so it appears although only 2 points
  // come back.
  EXPECT_EQ(countOf(text, "[Undo]Point number  3:"), 1);
}

// Each point draws the vector from the previous one; Undo draws it again in XOR ink, which
// takes it off the screen.
TEST_F(PolygonInput, UndoTwiceReturnsToTheFirstPrompt) {
  // The prompts run first, 2, 3; one Undo leads back to 2 and the next to the first, which gives
  // the counts below.
  input << "0,0" << "10,0" << "Undo" << "Undo" << "";
  Run r = run("Undo", false, false);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.points);
  const std::string& text = trlvtest::transcriptText();
  EXPECT_EQ(countOf(text, "First point of the polygon:"), 2);
  EXPECT_EQ(countOf(text, "[Undo]Point number  3:"), 1);
  EXPECT_EQ(countOf(text, "[Undo]Point number  2:"), 2);
  // The alert belongs to an Undo typed at the first prompt; an Undo that removes the only point
  // goes back there without it.
  EXPECT_EQ(text.find(kFirstPointUndoAlert), std::string::npos);
  std::vector<Segment> drawn = vectorsDrawn();
  // One vector for entering 10,0 and one for undoing it. Undoing 0,0 draws nothing, since a lone
  // point has no vector.
  ASSERT_EQ(drawn.size(), 2u);
  for (const Segment& s : drawn) {
    EXPECT_TRUE(near(s.from, {0, 0, 0}));
    EXPECT_TRUE(near(s.to, {10, 0, 0}));
  }
}

TEST_F(PolygonInput, UndoAtTheFirstPromptAlertsAndAsksAgain) {
  input << "Undo" << "0,0" << "5,0" << "";
  Run r = run("Undo", false, false);
  EXPECT_EQ(r.result, 2);
  const std::string& text = trlvtest::transcriptText();
  EXPECT_EQ(countOf(text, kFirstPointUndoAlert), 1);
  EXPECT_EQ(countOf(text, "First point of the polygon:"), 2);
  // rfind takes the second prompt, so the alert has to come before the question is asked again.
  EXPECT_LT(text.find(kFirstPointUndoAlert), text.rfind("First point of the polygon:"));
}

TEST_F(PolygonInput, VectorsFollowThePoints) {
  input << "0,0" << "I" << "10,0" << "10,10" << "";
  Run r = run("Undo", true, false);
  EXPECT_EQ(r.result, 3);
  // The log keeps the entries of vectors that the redraw has taken off the screen, so they can
  // still be checked after the call.
  std::vector<Segment> drawn = vectorsDrawn();
  // An invisible edge is drawn like any other during input, and no vector runs from the last point
  // back to the first.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(near(drawn[0].from, {0, 0, 0}));
  EXPECT_TRUE(near(drawn[0].to, {10, 0, 0}));
  EXPECT_TRUE(near(drawn[1].from, {10, 0, 0}));
  EXPECT_TRUE(near(drawn[1].to, {10, 10, 0}));
  EXPECT_TRUE(trlvhost::graphicsLog().vectorsOnScreen().empty());  // redraw asked
}

TEST_F(PolygonInput, VectorsStayWithoutRedraw) {
  input << "0,0" << "10,0" << "10,10" << "";
  Run r = run("Undo", false, false);
  EXPECT_EQ(r.result, 3);
  EXPECT_EQ(trlvhost::graphicsLog().vectorsOnScreen().size(), 2u);
}

TEST_F(PolygonInput, CallerKeywordAtTheFirstPrompt) {
  struct Case {
    const char* name;
    const char* keywords;
    const char* answer;
    const char* keyword;
  };
  const Case cases[] = {
      {"Select", "Select", "S", "Select"},
      {"Select beside Undo", "Undo Select", "select", "Select"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input << c.answer;
    Run r = run(c.keywords, false, false);
    EXPECT_EQ(r.result, kPolygonInputKeyword);
    // The full keyword from the caller's list comes back, not the typed text: S and select both
    // give Select.
    EXPECT_EQ(r.keyword, c.keyword);
    EXPECT_FALSE(r.points);
  }
}

// Cancel frees the points and clears the vectors, whatever redraw says.
TEST_F(PolygonInput, CancelClearsEverything) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"at the first prompt", {"*cancel*"}},
      {"after two points", {"0,0", "10,0", "*cancel*"}},
      {"at the point of an invisible edge", {"0,0", "10,0", "Invisible", "*cancel*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with an empty log, so that the check for vectors on screen answers for this case
    // alone.
    trlvhost::graphicsLog().clear();
    for (const std::string& a : c.answers) input << a;
    Run r = run("Undo", false, true);
    EXPECT_EQ(r.result, kPolygonInputCancelled);
    EXPECT_FALSE(r.points);
    EXPECT_FALSE(r.closed);
    EXPECT_TRUE(trlvhost::graphicsLog().vectorsOnScreen().empty());
    EXPECT_TRUE(input.empty());
  }
}

}  // namespace trlv
