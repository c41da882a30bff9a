// A script run through the shell on a drawing of covering INSERTs written by ezdxf
// (data/covering_slabs.py), the saved drawing read back by an ezdxf reader script that prints
// one line per entity it describes.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

struct CoveringScriptRun {
  std::string transcript;
  std::vector<std::string> lines;  // what the reader printed, one entry a line
};

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The script must end cleanly. coverings: one outline each, as data/covering_slabs.py takes.
inline CoveringScriptRun runOnCoverings(const std::string& script, const std::vector<std::string>& coverings,
                                        const char* reader) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("coverings.dxf");
  std::vector<std::string> args = {drawing};
  args.insert(args.end(), coverings.begin(), coverings.end());
  auto made = trlvhost::test::runEzdxfScript("coverings/tests/data/covering_slabs.py", args);
  EXPECT_EQ(made.status, 0) << made.output;
  const std::string saved = folder.file("saved.dxf");
  auto run = trlvhost::test::runShellScript(script, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  auto read = trlvhost::test::runEzdxfScript(reader, {saved});
  EXPECT_EQ(read.status, 0) << read.output;
  return {run.out, splitLines(read.output)};
}

inline void expectShown(const std::string& out, const std::string& text) {
  EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
}

// The word of the line at the index, words split at spaces.
inline std::string field(const std::string& line, std::size_t index) {
  std::istringstream in(line);
  std::string word;
  for (std::size_t i = 0; i <= index && in >> word;) ++i;
  return word;
}

}  // namespace trlv::test
