// The shell runs of the object command tests.
#include "object_script_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlvtest {

namespace {

// The definitions on a support path of their own, and a folder for the drawings.
struct ScriptFolders {
  explicit ScriptFolders(const std::vector<Definition>& definitions) {
    for (const Definition& d : definitions) support.write(std::string(d.name) + ".txt", d.text);
  }
  // Runs the script (in the drawing opened, when one is given) and saves it as saved.
  std::string run(const std::string& commands, const std::string& saved,
                  const std::string& opened = "") const {
    std::vector<std::string> args{"--support", support.path(), "--config", out.path(), "--save",
                                  out.file(saved)};
    if (!opened.empty()) args.insert(args.begin(), out.file(opened));
    auto run = trlvhost::test::runShellScript(commands, args);
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
    return run.out;
  }
  std::string placedObjects(const std::string& saved) const {
    return trlvhost::test::runEzdxfScript("objects/tests/placed_objects.py", {out.file(saved)})
        .output;
  }
  trlvhost::test::TempFolder support;
  trlvhost::test::TempFolder out;
};

}  // namespace

ScriptRun runObjects(const std::vector<Definition>& definitions, const std::string& commands) {
  const ScriptFolders folders(definitions);
  std::string transcript = folders.run(commands, "objects.dxf");
  return {transcript, folders.placedObjects("objects.dxf")};
}

ScriptRun runObjectsWithout(const std::vector<Definition>& definitions, const std::string& first,
                            const std::vector<std::string>& gone, const std::string& second) {
  const ScriptFolders folders(definitions);
  folders.run(first, "first.dxf");
  for (const std::string& name : gone) std::filesystem::remove(folders.support.file(name + ".txt"));
  std::string transcript = folders.run(second, "objects.dxf", "first.dxf");
  return {transcript, folders.placedObjects("objects.dxf")};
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
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace trlvtest
