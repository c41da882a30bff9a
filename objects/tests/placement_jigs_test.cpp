// The placement jigs driven by scripted cursor samples and answers: states, prompts, the
// previews as the graphics log records them, and what each routine leaves in the context.
#include <gtest/gtest.h>


#include "core/geometry/angles.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "ed/graphics_log.h"
#include "objects/definitions/definition_lines.h"
#include "objects/dialogs/parameter_dialog.h"
#include "objects/placement/placement_jigs.h"
#include "objects/placement/placement_jigs_marks.h"
#include "objects/placement/placement_jigs_walls.h"
#include "objects/placement/placement_sections.h"
#include "objects/tests/host_fitting_fixture.h"
#include "objects/tests/preview_text.h"

namespace trlv {
namespace {

constexpr double kTol = 1e-9;  // exact constructions on small coordinates

// A unit square's outline (four edges) with its fixed points: (0,0) kind 0, (1,0) kind 1,
// (1,0.3) kind 3; the square's side is parameter 8.
constexpr const char* kSquare =
    "FIXP\n(0 0 0 0)\n(1 0 0 1)\n(1 0.3 0 3)\nEND_FIXP\n"
    "DRAG\n4 4\n(0 0 0) ($8 0 0) ($8 $8 0) (0 $8 0)\n(1 2) (2 3) (3 4) (4 1)\n";

std::string text(const Point3& p) { return test::pointText(p); }
std::string drawn(const trlvhost::GraphicsEntry& preview) { return test::previewText(preview, true); }

// A test scripts the whole run before it starts: answers go into input, where a leading ~ marks a
// cursor sample that is shown but not accepted, and dialog actions go into dialogs. Afterwards it
// reads the outcome from context, the transcript and the graphics log.
class JigTest : public test::HostFittingTest {
 protected:
  void SetUp() override {
    HostFittingTest::SetUp();
    // kSquare refers to $8, so the parameter has to exist before load parses the section.
    test::setUserParameter(context->parameters, 8, 'D', 1.0, "", "Side");
    // The tests check the exact number of previews, so entries from earlier drawing must be gone.
    trlvhost::graphicsLog().clear();
  }
  // Swaps in new definition text and parses both sections from it. A text without DRAG passes too,
  // as that parser then returns 1 and leaves no outline. A failed ASSERT only leaves this helper;
  // the calling test still runs on.
  void load(const std::string& sections) {
    context->lines = std::make_unique<DefinitionLines>();
    context->lines->lines = splitDefinitionText(sections);
    // true puts the choice back to the first fixed point, so a Change answered in one table case
    // does not carry over to the next.
    ASSERT_EQ(parseFixpSection(*context, true), 1);
    ASSERT_EQ(parseDragSection(*context), 1);
  }
  // The parameter dialog: the side typed and OK, or cancelled.
  void dialogSets(const char* side) {
    // The actions are queued, so call this before the jig that opens the dialog. A null side means
    // Cancel, and the return keeps a value and an OK from being queued behind it.
    if (side == nullptr) {
      dialogs.in(CDlgParObj::kTemplateId).cancel();
      return;
    }
    dialogs.in(CDlgParObj::kTemplateId).set(CDlgParObj::kFirstNewValue, side);
    dialogs.in(CDlgParObj::kTemplateId).ok();
  }
  std::vector<trlvhost::GraphicsEntry> previews() { return trlvhost::graphicsLog().previews(); }
  // Searches the whole transcript, so it tells that a prompt appeared but not when. Tests that
  // depend on the order compare find positions instead.
  bool prompted(const std::string& prompt) const {
    return trlvtest::transcriptText().find(prompt) != std::string::npos;
  }
};

// Point, rotation and confirmation are asked in turn, and a case's answers feed them in that
// order. The result is 1 for placed, -1 for ended and 1000 for Replace.
TEST_F(JigTest, InsertionPointStates) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    int mode;
    bool offer;
    bool elevationGiven;
    int result;
    Point3 insertion;
    double rotation, elevation;
  };
  const Case cases[] = {
      {"Enter at the rotation places at the first point", {"5,5", ""}, 0, false, false, 1,
       {5, 5, 0}, 0.0, 0.0},
      {"a typed angle, then Enter confirms", {"5,5", "90", ""}, 0, false, false, 1, {5, 5, 0},
       piValue / 2, 0.0},
      {"a new point at the confirmation moves the object", {"5,5", "90", "7,1"}, 0, false, false,
       1, {7, 1, 0}, piValue / 2, 0.0},
      {"the point's height is the elevation", {"5,5,2", ""}, 0, false, false, 1, {5, 5, 2},
       0.0, 2.0},
      {"a given elevation stays", {"5,5,2", ""}, 0, false, true, 1, {5, 5, 0}, 0.0, 0.0},
      {"Enter at the first prompt ends an insertion", {""}, 0, false, false, -1, {9, 9, 9}, 0.5,
       0.0},
      {"Enter at the first prompt keeps a modified object", {""}, 1, false, false, 1, {9, 9, 9},
       0.5, 0.0},
      {"cancel", {"5,5", "*cancel*"}, 0, false, false, -1, {9, 9, 9}, 0.5, 0.0},
      {"Replace when offered", {"Replace"}, 0, true, false, 1000, {9, 9, 9}, 0.5, 0.0},
      {"Change fixed point: the next point follows the cursor", {"Change", "5,5", ""}, 0,
       false, false, 1, {4, 5, 0}, 0.0, 0.0},
      {"Change fixed point twice wraps to the first", {"C", "C", "5,5", ""}, 0, false, false, 1,
       {5, 5, 0}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second fixed point is (1,0), so after one Change a point at 5,5 puts the insertion at 5
    // - 1 = 4, the 4,5 in the table. A second Change runs past the end of the list and returns to
    // (0,0).
    load("FIXP\n(0 0 0 0)\n(1 0 0 1)\nEND_FIXP\n");
    for (const std::string& a : c.answers) input << a;
    context->mode = c.mode;
    context->offerModifyReplace = c.offer;
    context->elevationGiven = c.elevationGiven;
    // Start values that none of the answers produce: where the table still has 9,9,9 and 0.5,
    // nothing was written back. The cancel case shows that a point already given is dropped as
    // well.
    context->insertionPoint = {9, 9, 9};
    context->rotation = 0.5;
    ASSERT_EQ(jigInsertionPoint(*context, 1.0), c.result);
    // A leftover answer would mean that the jig asked fewer questions than the case describes.
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(text(context->insertionPoint), text(c.insertion));
    EXPECT_NEAR(context->insertionPoint.z, c.insertion.z, kTol);
    EXPECT_NEAR(context->rotation, c.rotation, kTol);
    EXPECT_EQ(context->elevation, c.elevation);
    freshDrawing();
  }
}

TEST_F(JigTest, ChangeWithASingleFixedPointKeepsIt) {
  load("FIXP\n(1 0 0 0)\nEND_FIXP\n");
  // With one point in the list Change wraps straight back to it, so 5,5 still gives 5 - 1 = 4.
  input << "C" << "5,5" << "";
  ASSERT_EQ(jigInsertionPoint(*context, 1.0), 1);
  EXPECT_EQ(text(context->insertionPoint), "4,5");
  EXPECT_EQ(context->fixedPointIndex, 1);
}

TEST_F(JigTest, InsertionPromptsOfferReplaceOnlyWhenInsertingWithTheKeywords) {
  const char* withReplace = "Insertion point or [Change fixed point/Modify parameters/Replace]:";
  const char* without = "Insertion point or [Change fixed point/Modify parameters]:";
  struct Case {
    int mode;
    bool offer;
    const char* prompt;
  };
  for (const Case& c : {Case{0, true, withReplace}, Case{0, false, without},
                        Case{1, true, without}, Case{2, true, without}}) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.offer ? " offered" : ""));
    // Where Replace is not offered it is no keyword of the prompt, and the cancel behind it stops
    // a jig that is still waiting, so the result is -1.
    input << "Replace" << "*cancel*";
    context->mode = c.mode;
    context->offerModifyReplace = c.offer;
    const int result = jigInsertionPoint(*context, 1.0);
    // This compares pointers, not characters. It works because the table entries hold copies of
    // the same two pointers.
    EXPECT_EQ(result, c.prompt == withReplace ? 1000 : -1);
    // Neither prompt contains the other, since one goes on with /Replace after "parameters" and
    // the other closes the bracket there, so a substring search tells them apart.
    EXPECT_TRUE(prompted(c.prompt));
    freshDrawing();
  }
}

TEST_F(JigTest, InsertionPromptsByState) {
  input << "5,5" << "90" << "";
  load(kSquare);
  ASSERT_EQ(jigInsertionPoint(*context, 1.0), 1);
  const std::string& t = trlvtest::transcriptText();
  const auto first = t.find("Insertion point or [Change fixed point/Modify parameters]:");
  const auto rotation = t.find("Rotation angle <0.0>:");
  const auto confirm = t.find("Insertion point or Enter to confirm the first one specified:");
  // A prompt that was not found has the position npos, the largest value, and fails the comparison
  // as the smaller side. Only the last of the three needs its own check against npos.
  EXPECT_LT(first, rotation);
  EXPECT_LT(rotation, confirm);
  EXPECT_NE(confirm, std::string::npos);
}

TEST_F(JigTest, SamplesMoveThePreviewByTheirChangeAndAnUnmovedOneDrawsNothing) {
  load(kSquare);
  input << "~2,0" << "~2,0" << "~5,1" << "5,1" << "";
  ASSERT_EQ(jigInsertionPoint(*context, 1.0), 1);
  const auto shown = previews();
  // ~2,0 draws, the unmoved ~2,0 and the final 5,1 do not, ~5,1 draws; Enter at the rotation
  // draws nothing, neither does Enter at the confirmation.
  ASSERT_EQ(shown.size(), 2u);
  // Edges come out last first and end first: edge (4 1) opens the list as point 1 to point 4,
  // 0,0-0,1 moved by 2,0. The cross arms are 20 long and run from 2 + 20 = 22 to 2 - 20 = -18.
  EXPECT_EQ(drawn(shown[0]),
            "2,0-2,1 c256; 2,1-3,1 c256; 3,1-3,0 c256; 3,0-2,0 c256; 22,0--18,0 c1; 2,20-2,-20 c1");
  // The outline moves on by 3,1, the change from the sample drawn before. Adding the full 5,1 to
  // the square already at 2,0 would put it at 7,1.
  EXPECT_EQ(drawn(shown[1]),
            "5,1-5,2 c256; 5,2-6,2 c256; 6,2-6,1 c256; 6,1-5,1 c256; 25,1--15,1 c1; 5,21-5,-19 c1");
}

TEST_F(JigTest, WithoutDragOnlyTheRedCrossFollows) {
  // No section is loaded here, so there is no outline to move and the cross is the whole preview.
  input << "~3,4" << "3,4" << "";
  ASSERT_EQ(jigInsertionPoint(*context, 1.0), 1);
  const auto shown = previews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(drawn(shown[0]), "23,4--17,4 c1; 3,24-3,-16 c1");
}

TEST_F(JigTest, ModifyReadsTheSectionsAgainAndKeepsTheFixedPoint) {
  load(kSquare);
  // The side becomes 2 only when Modify opens the dialog, so the sample before it still shows the
  // square of side 1.
  dialogSets("2");
  input << "C" << "~3,3" << "Modify" << "~4,4" << "4,4" << "";
  ASSERT_EQ(jigInsertionPoint(*context, 1.0), 1);
  // The index counts from 1, so 2 is the point (1,0) chosen with C. If reading the sections again
  // reset it, the second square would start at 4,4 instead of 3,4.
  EXPECT_EQ(context->fixedPointIndex, 2);
  const auto shown = previews();
  ASSERT_EQ(shown.size(), 2u);
  // The square of side 1 at (3,3) with its second fixed point (1,0) on the cursor, then the
  // square of side 2 with the same point on the cursor at (4,4).
  EXPECT_EQ(drawn(shown[0]),
            "2,3-2,4 c256; 2,4-3,4 c256; 3,4-3,3 c256; 3,3-2,3 c256; 23,3--17,3 c1; 3,23-3,-17 c1");
  EXPECT_EQ(drawn(shown[1]),
            "3,4-3,6 c256; 3,6-5,6 c256; 5,6-5,4 c256; 5,4-3,4 c256; 24,4--16,4 c1; 4,24-4,-16 c1");
  EXPECT_EQ(text(context->insertionPoint), "3,4");
  EXPECT_TRUE(prompted("Insert object"));
}

TEST_F(JigTest, ACancelledDialogEndsTheJig) {
  load(kSquare);
  dialogSets(nullptr);
  // Nothing follows Modify in the script, so the jig has to return because of the cancelled dialog
  // and not because of a later answer.
  input << "Modify";
  EXPECT_EQ(jigInsertionPoint(*context, 1.0), -1);
}

TEST_F(JigTest, TheCurrentLayerIsOnWhileThePreviewLivesAndOffAgainAfter) {
  addLayer("HIDDEN", 7, true);
  std::string old;
  swapStringSysVar("CLAYER", "HIDDEN", old);
  // The record is closed again on each call, because a layer left open for reading could not be
  // opened for writing when the preview changes it.
  auto isOff = [this] {
    AcDbLayerTableRecord* layer = openLayer("HIDDEN");
    const bool off = layer->isOff();
    layer->close();
    return off;
  };
  {
    // The constructor turns the current layer on and the destructor at the closing brace turns it
    // off again, which is why the preview has a block of its own.
    TRLV_PRJ preview;
    EXPECT_FALSE(isOff());
  }
  EXPECT_TRUE(isOff());
  // The same check through a jig that ends early: the cancelled path has to destroy the preview
  // too, or the layer would stay on.
  dialogSets(nullptr);
  input << "Modify";
  EXPECT_EQ(jigInsertionPoint(*context, 1.0), -1);
  EXPECT_TRUE(isOff());
}

// The meaning of Enter depends on the two flags. With a base point and no rotation asked it places
// at the base point and returns 0; without a base point it returns -1 at the first prompt; after
// an angle it confirms the point and returns 1.
TEST_F(JigTest, RotationJig) {
  struct Case {
    const char* name;
    const char* prompt;
    bool askRotation, hasBase;
    std::vector<std::string> answers;
    int result;
    Point3 insertion;
    double rotation;
  };
  const Case cases[] = {
      {"no prompt: nothing asked", "", true, false, {}, 1, {9, 9, 0}, 0.5},
      {"a point alone", "\nLabel point:", false, false, {"3,4"}, 1, {3, 4, 0}, 0.5},
      {"Enter with a base point places at it", "\nLabel point:", false, true, {""}, 0, {1, 2, 0},
       0.5},
      {"Enter without a base point places nothing", "\nLabel point:", false, false, {""}, -1,
       {9, 9, 0}, 0.5},
      {"point, angle and Enter", "\nLabel point:", true, false, {"3,4", "90", ""}, 1, {3, 4, 0},
       piValue / 2},
      {"point, angle and a second point", "\nLabel point:", true, false, {"3,4", "90", "6,6"}, 1,
       {6, 6, 0}, piValue / 2},
      {"with a base point the angle comes first", "\nLabel point:", true, true, {"90", ""}, 1,
       {1, 2, 0}, piValue / 2},
      {"Enter first without a base point, with the rotation asked", "\nLabel point:", true, false,
       {""}, -1, {9, 9, 0}, 0.5},
      {"cancel", "\nLabel point:", true, false, {"3,4", "*cancel*"}, -1, {9, 9, 0}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& a : c.answers) input << a;
    context->auxText = c.prompt;
    context->hasBasePoint = c.hasBase;
    // Filled in for each case, so a routine that used it while hasBasePoint is false would give
    // 1,2 where the table expects another point.
    context->basePoint = {1, 2, 0};
    context->insertionPoint = {9, 9, 0};
    context->rotation = 0.5;
    EXPECT_EQ(jigRotation(*context, c.askRotation), c.result);
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(text(context->insertionPoint), text(c.insertion));
    EXPECT_NEAR(context->rotation, c.rotation, kTol);
    freshDrawing();
  }
}

// A straight wall from (0,0) to (10,0) with its other side at y 0.3 and faces one unit longer
// at each end; the opening's fixed points are those of kSquare.
class WallJigTest : public JigTest {
 protected:
  void SetUp() override {
    JigTest::SetUp();
    load(kSquare);
    // Points 0 to 3 are the face ends and 4 to 7 the corners, each group with start and end of the
    // line at y 0 before those of the other side. Point 8 is the pick, which decides the end that
    // distances start from.
    const Point3 points[9] = {{-1, 0, 0}, {11, 0, 0}, {-1, 0.3, 0}, {11, 0.3, 0}, {0, 0, 0},
                              {10, 0, 0}, {0, 0.3, 0}, {10, 0.3, 0}, {2, 0, 0}};
    for (int i = 0; i < 9; ++i) context->hostPoints[i] = points[i];
  }
};

TEST_F(WallJigTest, Distance) {
  struct Case {
    const char* name;
    Point3 picked;
    std::vector<std::string> answers;
    int mode;
    int result;
    const char* insertion;
  };
  // The end nearer the pick also decides the fixed point: from the start 0 + 3 = 3 with (0,0),
  // from the end 10 - 3 = 7 with (1,0), which puts the insertion at 6. Face moves the start out to
  // -1, so the same 3 gives 2.
  const Case cases[] = {
      {"from the start of the wall, nearer the pick", {2, 0, 0}, {"3"}, 0, 1, "3,0"},
      {"from the end of the wall, nearer the pick", {8, 0, 0}, {"3"}, 0, 1, "6,0"},
      {"equal distances take the end", {5, 0, 0}, {"3"}, 0, 1, "6,0"},
      {"from the face", {2, 0, 0}, {"Face", "3"}, 0, 1, "2,0"},
      {"from the face and back to the line", {2, 0, 0}, {"F", "L", "3"}, 0, 1, "3,0"},
      {"a distance 0 on the corner", {2, 0, 0}, {"0"}, 0, 1, "0,0"},
      {"Reference once: the end corner", {2, 0, 0}, {"R", "0"}, 0, 1, "10,0"},
      // kind 3 takes its own fixed point (1,0.3): back on the inside line at x 9
      {"Reference twice: the other side's end", {2, 0, 0}, {"R", "R", "0"}, 0, 1, "9,0"},
      {"Reference three times: the other side's start", {2, 0, 0}, {"R", "R", "R", "0"}, 0, 1,
       "-1,0"},
      {"Reference four times: back to the first corner", {2, 0, 0}, {"R", "R", "R", "R", "0"}, 0,
       1, "0,0"},
      {"Change fixed point: the next point of the side", {2, 0, 0}, {"Change", "3"}, 0, 1, "2,0"},
      {"Enter keeps a modified opening", {2, 0, 0}, {""}, 1, 1, "7,7"},
      {"Enter ends an insertion", {2, 0, 0}, {""}, 0, -1, "7,7"},
      {"cancel", {2, 0, 0}, {"*cancel*"}, 0, -1, "7,7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& a : c.answers) input << a;
    // Input and output in one: the jig reads the pick here and on a placement leaves the insertion
    // point in it, so each case sets it again. Points 0 to 7 stay as SetUp filled them.
    context->hostPoints[8] = c.picked;
    context->mode = c.mode;
    context->insertionPoint = {7, 7, 0};
    EXPECT_EQ(jigWallDistance(*context, 0.0, 1.0), c.result);
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(text(context->insertionPoint), c.insertion);
    if (c.result == 1 && c.mode == 0) {
      EXPECT_EQ(text(context->hostPoints[8]), c.insertion);
    }
    freshDrawing();
  }
}

TEST_F(WallJigTest, PromptsSwitchBetweenFaceAndLine) {
  // The prompt names the side one can switch to. The first one measures from the line and offers
  // Face, the next measures from the face and offers Line.
  input << "Face" << "*cancel*";
  EXPECT_EQ(jigWallDistance(*context, 0.0, 1.0), -1);
  const std::string& t = trlvtest::transcriptText();
  const auto face = t.find("Distance or [wall Face/Reference/Change fixed point/Modify parameters]:");
  const auto line = t.find("Distance or [wall Line/Reference/Change fixed point/Modify parameters]:");
  EXPECT_LT(face, line);
  EXPECT_NE(line, std::string::npos);
}

TEST_F(WallJigTest, PreviewMarksTheReferenceAndFollowsTheDistance) {
  // The repeated sample and the accepted distance draw nothing, so a single preview remains.
  input << "~2" << "~2" << "2";
  ASSERT_EQ(jigWallDistance(*context, 0.0, 1.0), 1);
  const auto shown = previews();
  ASSERT_EQ(shown.size(), 1u);
  const std::string d = drawn(shown[0]);
  // The outline moved by 2 from the corner, the green cross on the corner, the red one
  // moved with the outline.
  EXPECT_EQ(drawn(shown[0]),
            "2,0-2,1 c256; 2,1-3,1 c256; 3,1-3,0 c256; 3,0-2,0 c256; 20,0--20,0 c3; 0,20-0,-20 c3; "
            "22,0--18,0 c1; 2,20-2,-20 c1");
}

TEST_F(WallJigTest, ModifyReadsTheSectionsAgainOrEndsWhenCancelled) {
  dialogSets("2");
  // Modify comes before the first sample, so the only preview already has side 2 and reaches from
  // 1 to 1 + 2 = 3 along the wall. The green cross stays on the corner, as the reference does not
  // depend on the side.
  input << "Modify" << "~1" << "1";
  ASSERT_EQ(jigWallDistance(*context, 0.0, 1.0), 1);
  ASSERT_EQ(previews().size(), 1u);
  EXPECT_EQ(drawn(previews()[0]),
            "1,0-1,2 c256; 1,2-3,2 c256; 3,2-3,0 c256; 3,0-1,0 c256; 20,0--20,0 c3; 0,20-0,-20 c3; "
            "21,0--19,0 c1; 1,20-1,-20 c1");
  freshDrawing();
  dialogSets(nullptr);
  input << "M";
  EXPECT_EQ(jigWallDistance(*context, 0.0, 1.0), -1);
}

TEST_F(JigTest, ArcAngle) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    int mode;
    int result;
    double rotation;
  };
  const Case cases[] = {
      {"an angle", {"~45", "90"}, 0, 1, piValue / 2},
      {"Enter keeps a modified opening", {""}, 1, 1, 0.5},
      {"Enter ends an insertion", {""}, 0, -1, 0.5},
      {"cancel", {"*cancel*"}, 0, -1, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(kSquare);
    for (const std::string& a : c.answers) input << a;
    context->mode = c.mode;
    // The rotation is stored in radians, so a typed 90 becomes pi / 2, while 0.5 marks a rotation
    // that was left alone.
    context->rotation = 0.5;
    EXPECT_EQ(jigArcAngle(*context, 0.0, 1.0), c.result);
    EXPECT_TRUE(input.empty());
    EXPECT_NEAR(context->rotation, c.rotation, kTol);
    freshDrawing();
  }
}

TEST_F(JigTest, ArcAngleModifyReadsTheOutlineButNotTheFixedPoints) {
  // The fixed point uses $8 like the outline. Reading FIXP again after the dialog would make its x
  // 2, so the later check for 1.0 shows that only DRAG was read again.
  load("FIXP\n($8 0 0 0)\nEND_FIXP\nDRAG\n2 1\n(0 0 0) ($8 0 0)\n(1 2)\n");
  dialogSets("2");
  // The outline turns about this point. At 90 degrees its end (1,0) goes to (0,1), drawn at 10,11;
  // at 180 degrees the end of the outline of length 2 lies at 10 - 2 = 8.
  context->insertionPoint = {10, 10, 0};
  input << "~90" << "Modify" << "~180" << "180";
  ASSERT_EQ(jigArcAngle(*context, 0.0, 1.0), 1);
  EXPECT_EQ(context->fixedPoints.get()->point.x, 1.0);
  const auto shown = previews();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(drawn(shown[0]), "10,11-10,10 c256");  // about the centre by 90 degrees
  EXPECT_EQ(drawn(shown[1]), "8,10-10,10 c256");   // the longer outline turned to 180
  EXPECT_NEAR(context->rotation, piValue, kTol);
}

TEST_F(JigTest, DimensionArrows) {
  struct Case {
    const char* name;
    int style, outside;
    const char* drawn;
  };
  // Base (0,0), direction east, distance 4, arrow size 1.
  const Case cases[] = {
      {"style 0 points along the direction, inside", 0, 0,
       "-4,-1--4,1 c2; -4,1--3,0 c2; -3,0--4,-1 c2"},
      {"outside runs the other way", 0, 1, "4,-1-4,1 c2; 4,1-5,0 c2; 5,0-4,-1 c2"},
      {"style 2 points against it", 2, 1, "4,-1-4,1 c2; 4,1-3,0 c2; 3,0-4,-1 c2"},
      {"style 1 two arrows meeting at the point", 1, 1,
       "5,-1-5,1 c2; 5,1-4,0 c2; 4,0-5,-1 c2; 3,-1-3,1 c2; 3,1-4,0 c2; 4,0-3,-1 c2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupReal(0, 0.0);
    // 7 differs from the jig's own elevation of 3, so finding 7 again after the drag shows that
    // the drawing's variable was left as it was.
    swapRealSysVar("ELEVATION", 7.0, true);
    AJIG_SQUOTA jig;
    jig.preview->arrowSize = 1.0;
    jig.arrowStyle = c.style;
    jig.outside = c.outside;
    jig.elevation = 3.0;
    input << "~4" << "4";
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    // The sign belongs to the preview alone: the distance is 4 in the inside case too, although
    // its arrow is drawn at -4.
    EXPECT_EQ(jig.distance, 4.0);
    EXPECT_EQ(swapRealSysVar("ELEVATION", 0.0, false), 7.0);
    ASSERT_EQ(previews().size(), 1u);
    EXPECT_EQ(drawn(previews()[0]), c.drawn);
    // The keyword offered is the side opposite to the present one, and the same jig object is
    // dragged a second time to take it.
    input << (c.outside ? "In" : "Outside");
    EXPECT_EQ(jig.drag(), AcEdJig::kKW1);
    freshDrawing();
  }
}

TEST_F(JigTest, FixedPointSquareStaysWhereTheCommandPutsIt) {
  AJIG_SPFISSI jig;
  EXPECT_EQ(jig.preview->size, 10.0);  // the drawing variable's default
  // Centre 5,5 and size 10 give a square from 0 to 10, drawn as four sides and two diagonals. The
  // samples at 1,1 must not pull it along.
  jig.preview->centre = {5, 5, 0};
  input << "~1,1" << "~1,1" << "Next";
  EXPECT_EQ(jig.drag(), AcEdJig::kKW1);
  const auto shown = previews();
  ASSERT_EQ(shown.size(), 2u);  // every sample redraws
  const char* square =
      "0,0-10,0 c2; 10,0-10,10 c2; 10,10-0,10 c2; 0,10-0,0 c2; 0,0-10,10 c2; 10,0-0,10 c2";
  EXPECT_EQ(drawn(shown[0]), square);
  EXPECT_EQ(drawn(shown[1]), square);
  input << "";
  EXPECT_EQ(jig.drag(), AcEdJig::kNull);
}

TEST_F(JigTest, PreviewEntitiesDraw) {
  TRLV_PRJ preview;
  EXPECT_EQ(preview.markSize, 20.0);
  preview.outline = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};  // the odd last point is not drawn
  preview.referenceMarkShown = true;
  preview.referenceMark = {5, 5, 0};
  // The entities draw straight into a collector, without a jig or the log. Putting the collected
  // primitives into an entry lets the same formatter compare them.
  trlvhost::CollectingWorldDraw draw;
  EXPECT_TRUE(preview.worldDraw(&draw));
  trlvhost::GraphicsEntry entry;
  entry.primitives = draw.takePrimitives();
  EXPECT_EQ(drawn(entry), "0,0-1,0 c256; 25,5--15,5 c3; 5,25-5,-15 c3");

  TRLV_PRJTRAVE girder;
  // One edge in each outline gives four lines: the edge of third, a line joining the first ends,
  // the edge of second and a line joining the last ends. The four points of segments add two lines
  // in colour 3.
  girder.second = {{0, 1, 0}, {1, 1, 0}};
  girder.third = {{0, 0, 0}, {1, 0, 0}};
  girder.segments = {Point3{0, 2, 0}, Point3{1, 2, 0}, Point3{0, 3, 0}, Point3{1, 3, 0}};
  trlvhost::CollectingWorldDraw girderDraw;
  EXPECT_TRUE(girder.worldDraw(&girderDraw));
  // Taken before the unit factor changes below, so the comparison at the end does not depend on
  // that factor.
  entry.primitives = girderDraw.takePrimitives();
  setSetupReal(5, 100.0);
  EXPECT_EQ(TRLV_PRJ().markSize, 2000.0);  // 20 x the unit factor

  EXPECT_EQ(drawn(entry),
            "0,0-1,0 c256; 0,0-0,1 c256; 0,1-1,1 c256; 1,0-1,1 c256; 0,2-1,2 c3; 0,3-1,3 c3; "
            "0,0-0,1 c3");
}

}  // namespace
}  // namespace trlv
