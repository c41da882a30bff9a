// What a loading drawing gets: the "ASC_BOUNDS" data cleared and the LISP functions defined,
// each call of them dispatched by its code.
#include <gtest/gtest.h>

#include <string>

#include "core/lifecycle/drawing_cleanup.h"
#include "core/lifecycle/lisp_functions.h"
#include "core/records/list_records.h"
#include "ed/lisp.h"
#include "lifecycle_fixture.h"
#include "testing/editor_input.h"

namespace trlv::test {
namespace {

// A line carrying "ACAD" data whose first text is first, then the data of another application.
void makeLineWithData(const char* first) {
  ads_point from{0, 0, 0};
  ads_point to{1, 0, 0};
  // The -3 group opens the extended data and each 1001 starts one application's part, so the
  // ASC_BOUNDS text after first is always the second text of ACAD. The final 0 ends the argument
  // list.
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 10, from, 11, to, -3, 1001, "ACAD", 1000, first,
                               1000, "ASC_BOUNDS", 1040, 2.0, 1001, "OTHERAPP", 1000, "kept", 0));
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
}

// The applications whose data the last entity holds, in order.
std::string applicationsOfLast() {
  ads_name last;
  EXPECT_EQ(acdbEntLast(last), RTNORM);
  // acdbEntGetX returns extended data only for the applications asked for; the "*" asks for all of
  // them.
  ResbufPtr all(acutBuildList(RTSTR, "*", 0));
  ResbufPtr list(acdbEntGetX(last, all.get()));
  std::string names;
  for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001) names += std::string(names.empty() ? "" : " ") + rb->resval.rstring;
  }
  return names;
}

TEST_F(LifecycleTest, TheBoundsDataOfTheAcadApplicationIsCleared) {
  struct Case {
    const char* name;
    const char* firstText;
    const char* applicationsAfter;
  };
  // Only the first text counts, and its case matters: the second and third lines also hold
  // ASC_BOUNDS further on, yet they keep their ACAD data.
  const Case cases[] = {
      {"the marker first", "ASC_BOUNDS", "OTHERAPP"},
      {"the marker in lower case", "asc_bounds", "ACAD OTHERAPP"},
      {"another text first", "BOUNDS", "ACAD OTHERAPP"},
  };
  // Extended data can be attached only under a registered application name, so this comes before
  // the first line is made.
  ASSERT_EQ(acdbRegApp("OTHERAPP"), RTNORM);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines from earlier cases stay in the drawing; the check reads the newest one.
    makeLineWithData(c.firstText);
    stripAscBoundsXdata();
    EXPECT_EQ(applicationsOfLast(), c.applicationsAfter);
  }
}

TEST_F(LifecycleTest, ADrawingWithoutAcadDataIsLeftAlone) {
  stripAscBoundsXdata();
  EXPECT_EQ(transcriptText(), "");
}

// The LISP functions defined by this test program as a module would define them.
class LispCallTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    m_input = std::make_unique<trlvtest::EditorInput>();
    // Only its address is used, as a handle that is unique to this program; static keeps it valid
    // after SetUp returns.
    static int token;
    trlvhost::setLispModuleLink({[] { return static_cast<void*>(&token); },
                                 [](void*) { invokeLispFunction(); }});
    defineLispFunctions();
  }
  void TearDown() override {
    // Undefined while the drawing is still open, since the base TearDown closes all documents.
    undefineLispFunctions();
    m_input.reset();
    LifecycleTest::TearDown();
  }
  void run(const std::string& line) {
    *m_input << line;
    trlvtest::runCommands();
  }

 private:
  std::unique_ptr<trlvtest::EditorInput> m_input;
};

// Of five calls only the first and the last add a folder. The second varies the case of the
// variable name, the third that of the folder, and the fourth passes a number, which adds nothing.
TEST_F(LispCallTest, ALibraryFolderIsAddedOnceWhateverItsCase) {
  run("(trlvsetvar \"$LIBOPT$\" \"/srv/objects\")");
  run("(trlvsetvar \"$libopt$\" \"/srv/objects\")");
  run("(trlvsetvar \"$LIBOPT$\" \"/SRV/OBJECTS\")");
  run("(trlvsetvar \"$LIBOPT$\" 5)");
  run("(trlvsetvar \"$LIBOPT$\" \"/srv/more\")");
  TRLV_LIBOBJOPT* record = openLibObjOptions();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->folders(), (TextList{"/srv/objects", "/srv/more"}));
  record->close();
  // Shows that the lower-case variable name was recognised too and not reported as unknown.
  EXPECT_EQ(transcriptText().find("Doesn't exist"), std::string::npos) << transcriptText();
}

TEST_F(LispCallTest, TheFunctionsAreGoneAfterTheDrawingUnloads) {
  EXPECT_TRUE(trlvhost::isLispFunctionDefined("trlvgetvar"));
  EXPECT_TRUE(trlvhost::isLispFunctionDefined("c:ddlcolor"));
  // TearDown undefines the functions once more, so a second call has to be harmless.
  undefineLispFunctions();
  for (const char* name : {"c:ddlcolor", "trlvsetvar", "trlvgetvar"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(trlvhost::isLispFunctionDefined(name));
  }
}

}  // namespace
}  // namespace trlv::test
