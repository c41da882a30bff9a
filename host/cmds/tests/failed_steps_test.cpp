// Scripts through the shell whose host commands could not do their work: the run fails naming
// the first such step and saves nothing, while an answer refused and asked again fails nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace {

using trlvhost::test::TempFolder;

// Each Case is a script with the messages it must and must not give and the failure it should end
// in; runCase plays it through the shell and the tests only supply tables of cases. The shell is
// asked to save the drawing to out.dxf when the script is done. That file and the exit status
// together tell whether the run counted as a success. The marker @DIR@ stands for a folder made
// afresh for the case, and runCase replaces it before a text is used or compared.
struct Case {
  const char* name;
  std::string script;              // @DIR@ is the case's own folder
  std::vector<std::string> said;   // parts of the transcript
  std::vector<std::string> unsaid; // what the transcript must not hold
  std::string failure;             // the first failed step; empty: the run succeeds
};

// Runs the script in a folder holding a sub-folder "plans.dxf", a menu file of each kind and
// nothing else; the folder is the support path.
void runCase(const Case& c) {
  SCOPED_TRACE(c.name);
  TempFolder folder;
  // A folder with a drawing's name makes the target exist without being a file that could be
  // replaced.
  std::filesystem::create_directory(folder.file("plans.dxf"));
  std::filesystem::create_directory(folder.file("sub"));
  // The bytes EF BB BF are the UTF-8 byte-order mark, placed directly before the first key.
  folder.write("bom.cuix", "\xEF\xBB\xBFMENUGROUP=Marked\n[MENU Walls]\nWall=_LINE\n");
  folder.write("empty.cuix", "");
  folder.write("twice.cuix", "MENUGROUP=One\n[MENU Walls]\nMENUGROUP=Two\n");
  // The script, the said parts and the failure pass through here. The unsaid parts are searched as
  // written, so a @DIR@ in one of them would never match and the check would prove nothing.
  const auto placed = [&folder](const std::string& text) {
    return trlvhost::test::replaceAll(text, "@DIR@", folder.path());
  };
  const std::string saved = folder.file("out.dxf");
  const auto run = trlvhost::test::runShellScript(placed(c.script),
                                                  {"--module", "none", "--support", folder.path(), "--save", saved});
  for (const std::string& part : c.said) {
    EXPECT_NE(run.out.find(placed(part)), std::string::npos) << part << "\n" << run.out;
  }
  for (const std::string& part : c.unsaid) EXPECT_EQ(run.out.find(part), std::string::npos) << part << "\n" << run.out;
  // These two hold for every case, failed or not: the folder was not replaced by a file, and
  // nothing was left inside sub.
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("plans.dxf")));
  EXPECT_TRUE(std::filesystem::is_empty(folder.file("sub")));
  // An empty failure means success, which needs both the good exit status and the saved drawing.
  // The return keeps such a case from the checks for failure below.
  if (c.failure.empty()) {
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.out << run.err;
    EXPECT_TRUE(std::filesystem::exists(saved));
    return;
  }
  EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure) << run.out << run.err;
  // The text runs from the fixed words to the full stop and line end, so the whole reason must
  // match. The number of failed steps comes before it and is not compared.
  EXPECT_NE(run.err.find("of the input script failed; the first: " + placed(c.failure) + ".\n"), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(saved)) << "a run with a failed step saved the drawing";
}

TEST(FailedSteps, AFileNotWrittenFailsTheRun) {
  // The empty line ends LINE, so the next line of the script is read as a command.
  const std::string line = "LINE 0,0 10,0\n\n";
  // The question makes no sense for a folder, so the cases with a folder as target require that it
  // is not asked.
  const std::string replace = "Do you want to replace it?";
  // In the last case both the insert and the save fail, and the error must name the insert because
  // it came first.
  const Case cases[] = {
      {"SAVEAS onto a folder", line + "SAVEAS\n@DIR@/plans.dxf\n",
       {"\"@DIR@/plans.dxf\" is a folder: no drawing is written there."}, {replace},
       "\"@DIR@/plans.dxf\" is a folder: no drawing is written there"},
      {"SAVEAS onto a name ending in a separator", line + "SAVEAS\n@DIR@/sub/\n", {}, {replace},
       "\"@DIR@/sub/\" is a folder: no drawing is written there"},
      // Its prompts are all answered first: no answer runs on as a command.
      {"WBLOCK onto a folder", line + "WBLOCK\n@DIR@/plans.dxf\n*\n", {}, {replace, "Unknown command"},
       "\"@DIR@/plans.dxf\" is a folder: no drawing is written there"},
      {"SAVEAS into a folder that does not exist", line + "SAVEAS\n@DIR@/missing/plan.dxf\n", {}, {},
       "The drawing cannot be saved as \"@DIR@/missing/plan.dxf\""},
      {"WBLOCK into a folder that does not exist", line + "WBLOCK\n@DIR@/missing/door.dxf\n*\n", {}, {},
       "The file \"@DIR@/missing/door.dxf\" cannot be written"},
      {"the first of two failed steps is named",
       line + "-INSERT\n@DIR@/nosuch.dxf\nSAVEAS\n@DIR@/missing/plan.dxf\n", {}, {},
       "\"@DIR@/nosuch.dxf\": Can't find file in search path"},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(FailedSteps, MenuFilesAreReadAsWrittenAndTheirFaultsFailTheRun) {
  // The scripts give bare file names, which are found through the support path. A message about a
  // file that was found quotes its full path, while the one about a missing file repeats the name
  // as typed. The group loaded twice has an empty failure: it gives a message, but the run
  // succeeds and saves.
  const Case cases[] = {
      {"a byte-order mark before MENUGROUP", "CUILOAD\nbom.cuix\n",
       {"Customization file loaded successfully. Customization Group: Marked"}, {"not valid"}, ""},
      {"an empty file", "CUILOAD\nempty.cuix\n", {}, {"Cannot read"},
       "Customization file \"@DIR@/empty.cuix\" is empty: nothing is loaded"},
      {"a second menu group", "CUILOAD\ntwice.cuix\n", {}, {"before any menu"},
       "Customization file \"@DIR@/twice.cuix\" is not valid: a file holds one menu group; this is a second "
       "(line 3)"},
      {"a file that is not there", "CUILOAD\nnosuch.cuix\n", {}, {},
       "Cannot find customization file \"nosuch.cuix\""},
      {"a group loaded twice is said, not failed", "CUILOAD\nbom.cuix\nCUILOAD\nbom.cuix\n",
       {"Customization group \"Marked\" is already loaded."}, {}, ""},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(FailedSteps, AnAnswerRefusedAndAskedAgainFailsNothing) {
  // Each script gives one answer that is refused, then goes on with one the same prompt accepts.
  // MIRROR refuses 0,0 as its second point because it equals the first, then takes 0,10 and N. The
  // failure is empty throughout, so the drawing must be saved although the transcript holds the
  // refusal.
  const Case cases[] = {
      {"MIRROR asks again for a second point apart from the first",
       "LINE 0,0 10,0\n\nMIRROR ALL\n\n0,0\n0,0\n0,10\nN\n", {"The mirror line needs two different points."}, {}, ""},
      {"SHADEMODE asks again after an unknown option", "SHADEMODE\nNOSUCH\n\n", {"Invalid option keyword."}, {},
       ""},
      {"-LAYER asks again for a colour it cannot read", "-LAYER\nC\nmauve\n1\n\n\n", {"Invalid color name or number."},
       {}, ""},
  };
  for (const Case& c : cases) runCase(c);
}

}  // namespace
