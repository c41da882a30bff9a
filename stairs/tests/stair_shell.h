// Stair commands run through the shell on a script: the transcript, and what an ezdxf script
// of data/ printed about the saved drawing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

struct ShellDrawing {
  std::string transcript;
  std::string drawing;
};

// Runs the commands, saves the drawing and reads it with the ezdxf script.
inline ShellDrawing runStairShell(const std::string& commands, const std::string& reader) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("stair.dxf");
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, trlvhost::test::runEzdxfScript(reader, {saved}).output};
}

// Two sides on a layer of colour 1, 110 apart, and eleven riser lines 30 apart on layer 0:
// a flight climbing along +y from y 0 to 300, its side A at x 0.
inline std::string flightDefinition() {
  std::string s = "-LAYER\nMake\nSIDES\nColor\n1\nSIDES\n\nLINE\n0,0\n0,300\n\nLINE\n110,0\n110,300\n\n"
                  "-LAYER\nSet\n0\n\n";
  for (int i = 0; i < 11; ++i) s += "LINE\n0," + std::to_string(30 * i) + "\n110," + std::to_string(30 * i) + "\n\n";
  return s;
}

inline void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

}  // namespace trlv::test
