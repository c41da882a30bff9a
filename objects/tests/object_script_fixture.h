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
};

// The script run with the definitions as "NAME.txt" on the support path; the run must succeed.
ScriptRun runObjects(const std::vector<Definition>& definitions, const std::string& commands);

// The first script run with the definitions and saved; the drawing then opened and the second
// script run in it with the definitions named in gone taken off the support path.
ScriptRun runObjectsWithout(const std::vector<Definition>& definitions, const std::string& first,
                            const std::vector<std::string>& gone, const std::string& second);

// A free object (type 10) of one line as long as its "Width:" 30, with the sections given
// between its VAR section and its DRAW section.
std::string freeLineObject(const std::string& sections);

// The free line object with one parameter set, "Wide", of width 80.
inline std::string withWideSet() {
  return freeLineObject("TYPO\nBEGIN\nWide\n$40 = 80\nEND_TYPO\n");
}

// The script line that prints the definition file inserted last.
inline constexpr const char* kLastFileQuery = "(trlvgetvar \"ULTIMO_FMASTER\")\n";

void expectContains(const std::string& text, const std::string& part);
void expectLacks(const std::string& text, const std::string& part);
int count(const std::string& text, const std::string& part);

}  // namespace trlvtest
