// Running the object commands through the shell as a user would: small definition files in a
// support folder of the test's own, the transcript kept and the saved drawing read by ezdxf.
#pragma once

#include <string>
#include <vector>

namespace trlvtest {

struct Definition {
  const char* name;
  std::string text;
};

struct ScriptRun {
  std::string transcript;
  std::string drawing;  // what placed_objects.py printed
  std::string saved;    // the saved drawing's DXF text
};

// The script run with the definitions as "NAME.txt" on the support path; the run must succeed.
// With otherGroups the drawing also shows each object's block name and the groups an opening
// stores beside its parameters. With a drawing (DXF text) the script runs on it instead of a new
// one.
ScriptRun runObjects(const std::vector<Definition>& definitions, const std::string& commands,
                     bool otherGroups = false, const std::string& drawing = "");

// A free object (type 10) of one line as long as its "Width:" 30, with the sections given
// between its VAR section and its DRAW section.
std::string freeLineObject(const std::string& sections);

// The free line object with one parameter set, "Wide", of width 80.
inline std::string withWideSet() {
  return freeLineObject("TYPO\nBEGIN\nWide\n$40 = 80\nEND_TYPO\n");
}

// A free object of two lines, one on a plan layer and one on a 3D layer, as "TWO" shows
// which layer groups a rebuilding generated.
inline constexpr const char* kPlanAnd3DLines =
    "VAR\n$3 = 10\n$40 = 30\nEND_VAR\nDRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n(0 0 0) ($40 0 0)\n"
    "LINE\n3DBOX\n(0 0 0) (0 $40 0)\nEND\n";

// The script line that prints the definition file inserted last.
inline constexpr const char* kLastFileQuery = "(trlvgetvar \"ULTIMO_FMASTER\")\n";

void expectContains(const std::string& text, const std::string& part);
void expectLacks(const std::string& text, const std::string& part);
int count(const std::string& text, const std::string& part);

}  // namespace trlvtest
