// The shell runs of the object command tests.
#include "object_script_fixture.h"

#include <gtest/gtest.h>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlvtest {

// Runs shell commands against definition files written to a temporary support folder, saves the
// resulting drawing elsewhere and has a Python script print it, so that tests can compare plain
// text. The other helpers build a small definition and search the results, putting the whole
// searched text into the failure message.
ScriptRun runObjects(const std::vector<Definition>& definitions, const std::string& commands,
                     bool otherGroups, const std::string& drawing) {
  trlvhost::test::TempFolder support;
  for (const Definition& d : definitions) support.write(std::string(d.name) + ".txt", d.text);
  trlvhost::test::TempFolder out;
  const std::string saved = out.file("objects.dxf");
  std::vector<std::string> args = {"--support", support.path(), "--config", out.path(), "--save",
                                   saved};
  // The drawing to open goes last, as a bare path without an option name.
  if (!drawing.empty()) args.push_back(support.write("opened.dxf", drawing));
  auto run = trlvhost::test::runShellScript(commands, args);
  // EXPECT does not stop the run, so after a failure the saved drawing is still printed and read.
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  std::vector<std::string> printerArgs = {saved};
  if (otherGroups) printerArgs.push_back("--groups");
  return {run.out,
          trlvhost::test::runEzdxfScript("objects/tests/placed_objects.py", printerArgs).output,
          trlvhost::test::readFile(saved)};
}

std::string freeLineObject(const std::string& sections) {
  return "VAR\n$3 = 10\n$40 =\"Width:\"D30.00\nEND_VAR\n" + sections +
         "DRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) ($40 0 0)\nEND\n";
}

void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

void expectLacks(const std::string& text, const std::string& part) {
  EXPECT_EQ(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace trlvtest
