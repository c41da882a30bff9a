// SCALEF's text height step through the shell on the inner dimension symbols of a room: each
// symbol made again (a new entity) from its own data, in its place.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rooms/dimensions/tests/dimension_script_run.h"

namespace trlv::test {
namespace {

// One row per symbol: its point, rotation and data, then its handle.
const char* const kSymbolTexts = R"(
import sys
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("INSERT"):
    if not e.has_xdata("TRLV6$_$QUOTEINT-"):
        continue
    data = " ".join(str(v) for _, v in e.get_xdata("TRLV6$_$QUOTEINT-"))
    print("%.1f,%.1f %.1f [%s] handle=%s" % (e.dxf.insert[0], e.dxf.insert[1], e.dxf.rotation % 360,
          data, e.dxf.handle))
)";

const std::string kRoomWithSymbols =
    std::string(kRoomWalls) + kSouthWindow + "TRLVDROOM\n> ok\n400,300\n\n\n";

// The symbol rows of the drawing the commands leave; the transcript in *transcript when asked.
std::multiset<std::string> symbolsAfter(const std::string& commands,
                                        std::vector<std::string> args = {},
                                        std::string* transcript = nullptr) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("symbols.dxf");
  args.insert(args.end(), {"--save", saved});
  auto run = trlvhost::test::runShellScript(commands, args);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  if (transcript != nullptr) *transcript = run.out;
  std::istringstream text(trlvhost::test::runEzdxf(kSymbolTexts, {saved}).output);
  std::multiset<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.insert(row);
  return rows;
}

// The row without its handle.
std::string placement(const std::string& row) { return row.substr(0, row.rfind(" handle=")); }

TEST(InnerDimensionsScript, EachSymbolIsMadeAgainFromItsData) {
  const std::multiset<std::string> before = symbolsAfter(kRoomWithSymbols);
  const std::multiset<std::string> after =
      symbolsAfter(kRoomWithSymbols + "TRLVSCALEF\n> select 1047 1\n> check 1038\n> ok\n");
  ASSERT_EQ(before.size(), 5u);
  ASSERT_EQ(after.size(), before.size());
  std::multiset<std::string> placedBefore, placedAfter;
  for (const std::string& row : before) placedBefore.insert(placement(row));
  for (const std::string& row : after) placedAfter.insert(placement(row));
  EXPECT_EQ(placedAfter, placedBefore) << "each symbol in its place with its data";
  for (const std::string& row : after) EXPECT_EQ(before.count(row), 0u) << "a new entity: " << row;
}

TEST(InnerDimensionsScript, ASymbolWhoseDefinitionMakesNothingStaysAsItWas) {
  trlvhost::test::TempFolder drawn;
  const std::string drawing = drawn.file("room.dxf");
  auto first = trlvhost::test::runShellScript(kRoomWithSymbols, {"--save", drawing});
  ASSERT_EQ(first.exitStatus, trlvhost::kExitOk) << first.err << first.out;
  const std::multiset<std::string> before = symbolsAfter("", {drawing});
  // A definition of the user's own that cannot be read stands in front of the shipped one.
  trlvhost::test::TempFolder support;
  support.write("key_qd2.txt", "not a definition\n");
  std::string transcript;
  const std::multiset<std::string> after =
      symbolsAfter(std::string("TRLVSCALEF\n> select 1047 1\n> check 1038\n> ok\n"),
                   {drawing, "--support", support.path()}, &transcript);
  ASSERT_EQ(before.size(), 5u);
  EXPECT_EQ(after, before) << transcript;
  EXPECT_NE(transcript.find("Error generating the dimension object: key_qd2"), std::string::npos)
      << transcript;
}

}  // namespace
}  // namespace trlv::test
