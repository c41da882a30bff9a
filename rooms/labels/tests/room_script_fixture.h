// The room label tests through the shell: a floor of two rooms (a ring of walls 800 by 600,
// 30 thick, and an inner wall at x 500, 15 thick) with a window in the east room, run with a
// support and a configuration folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

// The west room's inside is 15..492.5 by 15..585, the east room's 507.5..785 by 15..585.
inline const std::string kTwoRooms =
    "TRLVSETVAR\nMTRIMAUTO\n1\n"
    "TRLVSETVAR\nMDPLINESTART\n30\nTRLVSETVAR\nMDPLINEEND\n30\n"
    "TRLVWALLD\n0,0\n800,0\n800,600\n0,600\nClose\n"
    "TRLVSETVAR\nMDPLINESTART\n15\nTRLVSETVAR\nMDPLINEEND\n15\n"
    "TRLVWALLD\n500,15\n500,585\n\n"
    "TRLVOBJECT\nWINDOW\n600,15\n100\n\n";

struct RoomRun {
  std::string transcript;
  std::string drawing;  // what the reader printed of the saved drawing
};

class RoomScriptTest : public ::testing::Test {
 protected:
  // Runs the floor and the script; reader, when given, is a Python program run with ezdxf on
  // the saved drawing; objects() lists the room objects of the saved drawing instead.
  RoomRun run(const std::string& script, const std::string& reader = {}) {
    const std::string saved = out.file("plan.dxf");
    auto result = trlvhost::test::runShellScript(
        kTwoRooms + script, {"--support", support.path(), "--config", out.path(), "--save", saved});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    RoomRun r{result.out, {}};
    if (!reader.empty()) r.drawing = trlvhost::test::runEzdxf(reader, {saved}).output;
    return r;
  }
  // The floor and the script, with the room objects of the saved drawing one per line.
  RoomRun objects(const std::string& script) {
    return readWith(script, "rooms/labels/tests/room_objects.py");
  }
  // The floor and the script, with what the Python file of the source tree prints of the saved
  // drawing.
  RoomRun readWith(const std::string& script, const char* readerFile) {
    RoomRun r = run(script);
    r.drawing = trlvhost::test::runEzdxfScript(readerFile, {out.file("plan.dxf")}).output;
    return r;
  }

  trlvhost::test::TempFolder support;
  trlvhost::test::TempFolder out;
};

// A room labelled at the point with the room dialog's height 270, use "Kitchen", the number
// (empty: the proposed one) and, for TMS_TAB1, the table name; tablePoint places a new
// header (empty: the header exists). The label goes at the room point.
inline std::string spaceUnit(const std::string& at, const std::string& number = "",
                             const std::string& table = "A", const std::string& tablePoint = "") {
  std::string s = "TRLVSPACEUNIT\n> set 153 270\n> select 1063 3\n";
  if (!number.empty()) s += "> set 154 " + number + "\n";
  if (!table.empty()) s += "> set 155 " + table + "\n";
  s += "> ok\n";
  if (!tablePoint.empty()) s += "> ok\n" + tablePoint + "\n\n";
  return s + at + "\n\n";
}

// The room model of the next labels.
inline std::string roomModel(const std::string& model) {
  return "TRLVSETVAR\nNOMEFILEUA\n" + model + "\n";
}

inline void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

inline int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace trlv::test
