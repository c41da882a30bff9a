// What the editor shows and asks besides prompts: the break key, alerts, temporary vectors,
// the text box, the file dialog, and a jig's preview in the graphics log.
#include <gtest/gtest.h>

#include "dbapi.h"
#include "docapi.h"
#include "ed/graphics_log.h"
#include "edapi.h"
#include "testing/editor_input.h"
#include "testing/temp_folder.h"

namespace {

using trlvtest::EditorInput;
using trlvtest::transcriptText;

TEST(BreakKey, IsPressedByABreakLineAndOnlyOnce) {
  EditorInput input;
  // The first poll uses up the break line. The second finds "5", reports no break and leaves that
  // line in the input for the prompt that follows.
  input << "*break*" << "5";
  EXPECT_EQ(acedUsrBrk(), 1);
  EXPECT_EQ(acedUsrBrk(), 0);  // "5" is an answer, not the break key
  int v = 0;
  ASSERT_EQ(acedGetInt("\nCount: ", &v), RTNORM);
  EXPECT_EQ(v, 5);
}

TEST(BreakKey, AtAPromptCancels) {
  EditorInput input;
  // Nothing polls for the break here, so it reaches the prompt itself, which ends with RTCAN and
  // no number.
  input << "*break*";
  int v = 0;
  EXPECT_EQ(acedGetInt("\nCount: ", &v), RTCAN);
}

TEST(Alert, GoesToTheTranscriptOnItsOwnLine) {
  EditorInput input;
  // This text ends without a newline, so the alert has to begin a new line by itself. The leading
  // newline adds no blank line, because the transcript is still empty.
  acutPrintf("\nworking");
  acedAlert("Cannot undo the first point");
  EXPECT_EQ(transcriptText(), "working\n** Alert: Cannot undo the first point **\n");
}

TEST(GrDraw, VectorsStayUntilARedraw) {
  EditorInput input;
  const ads_point a = {0, 0, 0}, b = {3, 4, 0};
  EXPECT_EQ(acedGrDraw(a, b, -1, 0), RTNORM);
  EXPECT_EQ(acedGrDraw(b, a, 2, 1), RTNORM);
  auto shown = trlvhost::graphicsLog().vectorsOnScreen();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].color, 2);
  EXPECT_TRUE(shown[1].highlight);
  // Mode 1 without an entity name redraws the whole view and drops the temporary vectors. Mode 7
  // below is not a known mode and gives an error.
  EXPECT_EQ(acedRedraw(nullptr, 1), RTNORM);
  EXPECT_TRUE(trlvhost::graphicsLog().vectorsOnScreen().empty());
  EXPECT_EQ(acedRedraw(nullptr, 7), RTERROR);
}

TEST(TextBox, MetricsFollowHeightAndWidthFactor) {
  struct Case {
    const char* name;
    const char* text;
    double height;
    double width;
    double right;
    double top;
  };
  // The right edge is characters times height times width factor: "ABC" at height 2 and factor 0.5
  // gives 3 x 2 x 0.5 = 3. The accented letter is two bytes but one character, and its literal is
  // split so that the "a" is not read as another hex digit. Empty text has no height either.
  const Case cases[] = {
      {"plain", "ABC", 2.0, 1.0, 6.0, 2.0},
      {"narrow", "ABC", 2.0, 0.5, 3.0, 2.0},
      {"characters, not bytes", "\xc3\xa8" "a", 1.0, 1.0, 2.0, 1.0},
      {"empty text", "", 2.0, 1.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is chained by hand from stack variables: 1 is the text, 40 the height and 41 the
    // width factor. The empty braces leave the last link null, which ends the list. These nodes
    // must not be released with acutRelRb.
    resbuf text{}, height{}, width{};
    text.restype = 1;
    text.resval.rstring = const_cast<char*>(c.text);
    text.rbnext = &height;
    height.restype = 40;
    height.resval.rreal = c.height;
    height.rbnext = &width;
    width.restype = 41;
    width.resval.rreal = c.width;
    ads_point low, high;
    ASSERT_EQ(acedTextBox(&text, low, high), RTNORM);
    EXPECT_DOUBLE_EQ(low[0], 0);
    EXPECT_DOUBLE_EQ(high[0], c.right);
    EXPECT_DOUBLE_EQ(high[1], c.top);
  }
  ads_point low, high;
  EXPECT_EQ(acedTextBox(nullptr, low, high), RTERROR);
}

TEST(TextBox, TheStyleGivesWhatTheListLeavesOut) {
  EditorInput input;
  trlvhost::openDocument();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* narrow = new AcDbTextStyleTableRecord();
  narrow->setName("NARROW");
  narrow->setXScale(0.5);
  narrow->setTextSize(4.0);
  // Once added, the record belongs to the table, so it is closed and not deleted. Both are closed
  // before the text box call has to read the style.
  ASSERT_EQ(table->add(narrow), Acad::eOk);
  narrow->close();
  table->close();
  // Code 7 names the style. It was added as NARROW and is found as "narrow", so case does not
  // matter.
  ResbufPtr styled(acutBuildList(1, "AB", 7, "narrow", 0));
  ads_point low, high;
  ASSERT_EQ(acedTextBox(styled.get(), low, high), RTNORM);
  EXPECT_DOUBLE_EQ(high[0], 4.0);  // 2 characters x height 4 x width 0.5
  EXPECT_DOUBLE_EQ(high[1], 4.0);
  ResbufPtr given(acutBuildList(1, "AB", 7, "NARROW", 40, 1.0, 41, 1.0, 0));
  ASSERT_EQ(acedTextBox(given.get(), low, high), RTNORM);
  EXPECT_DOUBLE_EQ(high[0], 2.0);  // the list's own height and width factor win
  trlvhost::closeAllDocuments();
}

TEST(Vectors, OneDrawnTwiceInXorInkIsGone) {
  EditorInput input;
  ads_point a{0, 0, 0}, b{10, 0, 0};
  // Colour -1 is the XOR ink. The next vector has the same ends but an ordinary colour, so the two
  // stand side by side in the log.
  acedGrDraw(a, b, -1, 0);
  acedGrDraw(a, b, 1, 0);
  EXPECT_EQ(trlvhost::graphicsLog().vectorsOnScreen().size(), 2u);
  acedGrDraw(a, b, -1, 0);  // erases the XOR one, not the coloured one
  const auto shown = trlvhost::graphicsLog().vectorsOnScreen();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].color, 1);
}

TEST(FileDialog, TakesTheNextAnswerOrTheDefault) {
  EditorInput input;
  // One answer for each of the three calls: a typed name, Enter for the default, and a cancel.
  input << "plans/ground floor" << "" << "*cancel*";
  resbuf result{};
  ASSERT_EQ(acedGetFileD("Export scene", "scene", "pov", 1, &result), RTNORM);
  // The typed name has no extension, so the dialog adds the one it was given. In the next call the
  // default "scene.inc" keeps its own extension although "pov" is asked for.
  EXPECT_STREQ(result.resval.rstring, "plans/ground floor.pov");
  std::free(result.resval.rstring);
  ASSERT_EQ(acedGetFileD("Export scene", "scene.inc", "pov", 1, &result), RTNORM);
  EXPECT_STREQ(result.resval.rstring, "scene.inc");
  std::free(result.resval.rstring);
  EXPECT_EQ(acedGetFileD("Export scene", "scene", "pov", 1, &result), RTCAN);
  EXPECT_NE(transcriptText().find("Export scene <scene>: plans/ground floor\n"), std::string::npos);
}

TEST(FileDialog, FlagsGiveBareNamesOnTheSupportPathAFolderDefaultAndTypingTheName) {
  EditorInput input;
  trlvhost::test::TempFolder objects, elsewhere, library;
  const std::string onPath = std::string(TRLV_SUPPORT_DIR) + "/LAYERPOV.DEF";
  // This copy has the same file name but lies outside the support folder, so a dialog that
  // compared names alone would wrongly return it bare.
  const std::string otherCopy = elsewhere.write("LAYERPOV.DEF", "");
  objects.write("box.txt", "");
  const std::string absolute = library.write("box.txt", "");
  // The first five answers belong to the five cases in order, and *type* is left for the call
  // after the loop. Adding a case means adding its answer at the same place.
  input << onPath << otherCopy << "box" << library.path() + "/box" << "" << "*type*";
  struct Case {
    const char* name;
    int flags;
    std::string defawlt;
    std::string chosen;  // empty: no file chosen
  } cases[] = {
      {"a file the support path finds comes back bare", 8, "", "LAYERPOV.DEF"},
      {"the same name in another folder keeps its folder", 8, "", otherCopy},
      {"a relative name is taken in the default folder", 16, objects.path(), objects.path() + "/box.txt"},
      {"an absolute name stays", 16, objects.path(), absolute},
      {"Enter chooses no file when the default is a folder", 16, objects.path(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resbuf result{};
    const int status = acedGetFileD("Object definition file", c.defawlt.c_str(), "txt", c.flags, &result);
    // Enter cannot stand for a file when the default is a folder. The call then reports RTERROR,
    // where a cancelled dialog reports RTCAN, and there is no string to free.
    if (c.chosen.empty()) {
      EXPECT_EQ(status, RTERROR);
      continue;
    }
    ASSERT_EQ(status, RTNORM);
    ASSERT_EQ(result.restype, RTSTR);
    EXPECT_EQ(result.resval.rstring, c.chosen);
    std::free(result.resval.rstring);
  }
  resbuf typed{};
  // 24 is 8 + 16, both flags of the cases above. For *type* the call succeeds but returns a short
  // in place of a string, so the caller has to check restype before reading or freeing rstring.
  ASSERT_EQ(acedGetFileD("Object definition file", objects.path().c_str(), "txt", 24, &typed), RTNORM);
  EXPECT_EQ(typed.restype, RTSHORT);
  EXPECT_NE(transcriptText().find("Object definition file [" + objects.path() + "]: box\n"),
            std::string::npos);
}

// Without the new-file flag the dialog opens a file that is there: a name of no file is refused
// with a message, and with the search path flag a bare name the path finds comes back bare.
TEST(FileDialog, AFileToOpenMustBeThere) {
  // Flag 1 allows a new file, 8 brings in the search path and 16 makes the default a folder. The
  // last case gives a folder of its own, so the copy on the search path must not be taken in its
  // place.
  EditorInput input;
  trlvhost::test::TempFolder folder;
  const std::string missing = folder.path() + "/missing";
  struct Case {
    const char* name;
    int flags;
    std::string defawlt;
    const char* ext;
    std::string answer;
    std::string chosen;  // empty: refused
  } cases[] = {
      {"a missing file is refused", 0, "", "bmp", missing, ""},
      {"a missing file may be created", 1, "", "bmp", missing, missing + ".bmp"},
      {"a bare name the search path finds", 24, folder.path(), "DEF", "LAYERPOV", "LAYERPOV.DEF"},
      {"a folder the search path does not stand for", 8, "", "DEF", "/nowhere/LAYERPOV", ""},
  };
  // All the answers are queued before the first call. A refused name ends its call without asking
  // again, or it would take the answer meant for the next case.
  for (const Case& c : cases) input << c.answer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resbuf result{};
    const int status = acedGetFileD("Image file", c.defawlt.c_str(), c.ext, c.flags, &result);
    if (c.chosen.empty()) {
      EXPECT_EQ(status, RTERROR);
      continue;
    }
    ASSERT_EQ(status, RTNORM);
    EXPECT_EQ(result.resval.rstring, c.chosen);
    std::free(result.resval.rstring);
  }
  // The message names the file with its extension added, so the extension is put on before the
  // dialog looks for the file.
  EXPECT_NE(transcriptText().find("The file " + missing + ".bmp does not exist."), std::string::npos);
}

TEST(FileDialog, InFolderModeTheAnswerIsAnExistingFolder) {
  EditorInput input;
  const std::string folder = TRLV_SUPPORT_DIR;
  // The second answer exists but is a file, and the third does not exist at all. Flag 4096 asks
  // for a folder, so both are refused.
  input << folder << folder + "/LAYERPOV.DEF" << folder + "/none";
  struct Case {
    const char* name;
    const char* chosen;  // null: refused
  } cases[] = {{"a folder, no extension added", TRLV_SUPPORT_DIR}, {"a file", nullptr}, {"a missing folder", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resbuf result{};
    const int status = acedGetFileD("POV-Ray support files directory", "", "", 4096, &result);
    if (c.chosen == nullptr) {
      EXPECT_EQ(status, RTERROR);
      continue;
    }
    ASSERT_EQ(status, RTNORM);
    EXPECT_STREQ(result.resval.rstring, c.chosen);
    std::free(result.resval.rstring);
  }
  EXPECT_NE(transcriptText().find(folder + "/none is not a folder."), std::string::npos);
}

// A jig that drags a line from the origin to the cursor.
class LineJig : public AcEdJig {
 public:
  LineJig() : m_line(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))) {}
  // Each sample leaves the cursor in m_cursor, and update then moves the line's end there. The
  // point is passed on only through that member, so sampling has to come first.
  DragStatus sampler() override { return acquirePoint(m_cursor); }
  bool update() override {
    m_line->setEndPoint(m_cursor);
    return true;
  }
  // Lends the line for drawing; the jig still owns it and deletes it with itself.
  AcDbEntity* entity() const override { return m_line.get(); }

 private:
  std::unique_ptr<AcDbLine> m_line;
  AcGePoint3d m_cursor;
};

TEST(JigPreview, IsDrawnIntoTheGraphicsLogAfterEachUpdate) {
  EditorInput input;
  // The line with the tilde moves the cursor without picking, and the second is the pick that ends
  // the drag. Each one is a sample with its own preview, so two are logged.
  input << "~2,2" << "5,0";
  LineJig jig;
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  const auto previews = trlvhost::graphicsLog().previews();
  ASSERT_EQ(previews.size(), 2u);
  ASSERT_FALSE(previews[1].primitives.empty());
  const auto& last = previews[1].primitives.front();
  ASSERT_EQ(last.points.size(), 2u);
  // Point 1 is the line's end, as point 0 is the fixed origin. The last preview ends at x = 5 from
  // the pick, the first at y = 2 from the movement.
  EXPECT_DOUBLE_EQ(last.points[1].x, 5);
  EXPECT_DOUBLE_EQ(previews[0].primitives.front().points[1].y, 2);
}

// Previews of a long input, one per sample: past the budget of points only the newest is kept,
// and the vectors between them stay.
TEST(JigPreview, TheLogKeepsOnlyTheNewestPreviewOnceThePreviewsPassTheBudget) {
  trlvhost::GraphicsLog log;
  // Every point of a preview has the tag as its x, so the test can tell which preview was kept.
  auto preview = [](std::size_t points, double tag) {
    trlvhost::GraphicsEntry e;
    e.kind = trlvhost::GraphicsEntry::Kind::Preview;
    e.primitives.resize(1);
    e.primitives[0].points.assign(points, AcGePoint3d(tag, 0, 0));
    return e;
  };
  const std::size_t quarter = trlvhost::GraphicsLog::kPreviewPointBudget / 4;
  for (int i = 0; i < 3; ++i) log.add(preview(quarter, i));
  log.add(trlvhost::GraphicsEntry{});  // a vector
  EXPECT_EQ(log.previews().size(), 3u);
  log.add(preview(quarter, 3));  // the fourth quarter and the primitives' own points pass it
  ASSERT_EQ(log.previews().size(), 1u);
  EXPECT_EQ(log.previews()[0].primitives[0].points[0].x, 3.0);  // exact: the tag
  // What remains is the vector and the newest preview: dropping the older previews leaves other
  // entries alone.
  EXPECT_EQ(log.entries().size(), 2u);
  // The count goes on from the preview that was kept. With this one it stands at about two
  // quarters of the budget, so both stay.
  log.add(preview(quarter, 4));
  EXPECT_EQ(log.previews().size(), 2u);
  // If the count of about two quarters survived the clear, three more would pass the budget and
  // some would be dropped. All three staying shows that it went back to zero.
  log.clear();
  for (int i = 0; i < 3; ++i) log.add(preview(quarter, i));
  EXPECT_EQ(log.previews().size(), 3u) << "the budget starts afresh after a clear";
}

}  // namespace
