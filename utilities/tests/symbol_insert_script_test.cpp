// TRLVINS and TRLVINB through the shell on library drawings of the test's support folder:
// the symbol scale and its tag, the attribute values of the article data file (or the
// defaults), a symbol with fewer attributes, the catalogue key on the current floor, the
// shared last name and layer, and the refusals.
#include "utilities_script_fixture.h"

namespace trlv::test {
namespace {

// Written to LAYERC.DEF for each test. The entry =K in the TRLVINB test resolves through this
// record to KEYLAYER, so its key and layer name must match what that test expects.
constexpr const char* kCatalogue = "K,KEYLAYER,3,Key,Continuous,-3\n";

// The two drawings differ in their number of attributes, SOCKET with three and LAMP with one. The
// tests use that difference to see what happens to article values that have no attribute to go to.
class SymbolInsertTest : public UtilitiesScriptTest {
 protected:
  void SetUp() override {
    UtilitiesScriptTest::SetUp();
    folder.write("LAYERC.DEF", kCatalogue);
    writeLibraryDrawing(folder.file("SOCKET.dwg"), {"CODE", "DESCRIPTION", "AMOUNT"});
    writeLibraryDrawing(folder.file("LAMP.dwg"), {"CODE"});
  }
};

// The word before the first space of an article line selects the symbol whatever its case, and the
// rest is split at the bars in tag order. "socket Wall socket|16 A|2 pieces" gives SOCKET the
// values Wall socket, 16 A and 2 pieces. With no matching line CODE falls back to the symbol's
// name, DESCRIPTION to "-" and AMOUNT to 1.
TEST_F(SymbolInsertTest, SymbolsTakeTheSymbolScaleTheTagAndTheArticleValues) {
  struct Case {
    const char* name;
    const char* articles;  // the article data file BART.STF, or null for none
    const char* symbol;
    const char* inserted;
    const char* shown;
  };
  const Case cases[] = {
      {"a line of its own", "OTHER a|b|c\nsocket Wall socket|16 A|2 pieces\n", "SOCKET",
       "SOCKET 0 (10,20,0) 40,40,40 40 [CODE=Wall socket DESCRIPTION=16 A AMOUNT=2 pieces]\nLINE 1\n",
       "Specify the insertion point and angle:"},
      {"no line for it", "OTHER a|b|c\n", "SOCKET",
       "SOCKET 0 (10,20,0) 40,40,40 40 [CODE=SOCKET DESCRIPTION=- AMOUNT=1]\nLINE 1\n", ""},
      {"no article file", nullptr, "SOCKET",
       "SOCKET 0 (10,20,0) 40,40,40 40 [CODE=SOCKET DESCRIPTION=- AMOUNT=1]\nLINE 1\n",
       "BART.STF File not found"},
      {"one attribute: the other values are not typed as commands", "LAMP Ceiling|x|y\n", "LAMP",
       "LAMP 0 (10,20,0) 40,40,40 40 [CODE=Ceiling]\nLINE 1\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so an earlier case's article file must go before the case
    // without one runs. The result is ignored because the first case has nothing to remove.
    std::remove(folder.file("BART.STF").c_str());
    if (c.articles != nullptr) folder.write("BART.STF", c.articles);
    const ScriptRun r = run(std::string("LINE\n0,0\n5,0\n\nTRLVINS\n") + c.symbol + "\n0\n10,20\n0\n");
    EXPECT_EQ(r.inserts, std::string(c.inserted));
    expectShown(r.transcript, c.shown);
    // LAMP has no attribute for the values x and y. Were they still typed, they would land at the
    // command prompt.
    EXPECT_EQ(r.transcript.find("Unknown command"), std::string::npos) << r.transcript;
  }
}

// With SQPAV at 300 the answer 1 gives layer TRLVKEYLAYER$300 and elevation 300, while 0 gives
// plain KEYLAYER at elevation 0.
TEST_F(SymbolInsertTest, AKeyAfterAnEqualSignGoesOnItsFloorLayerWhenAsked) {
  struct Case {
    const char* name;
    const char* onFloor;
    const char* inserted;
  };
  const Case cases[] = {
      {"on the current floor", "1", "LAMP TRLVKEYLAYER$300 (1,2,300) 1,1,1 - [CODE=]\n"},
      {"the key's plain layer", "0", "LAMP KEYLAYER (1,2,0) 1,1,1 - [CODE=]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The blank answer after LAMP takes the default N at the attribute question, and =K then
    // answers the layer question.
    const ScriptRun r = run(std::string("TRLVSETVAR\nSQPAV\n300\nTRLVSETVAR\nSET_TRVINSQPAV\n") + c.onFloor +
                            "\nTRLVINB\nLAMP\n\n=K\n1,2\n0\n");
    EXPECT_EQ(r.inserts, std::string(c.inserted));
  }
}

TEST_F(SymbolInsertTest, BothCommandsProposeTheLastNameAndLayer) {
  // Both commands go in one script because the second takes its name and layer from the first
  // through blank answers. Only TRLVINB asks about attributes, hence the Yes.
  const ScriptRun r =
      run("TRLVINS\nLAMP\n0\n1,1\n0\n"
          "TRLVINB\n\nYes\n\n2,2\n0\n");
  expectShown(r.transcript, "Specify the block to insert <LAMP>:");
  expectShown(r.transcript, "Specify the layer name <0>:");
  EXPECT_EQ(r.inserts,
            "LAMP 0 (1,1,0) 40,40,40 40 [CODE=LAMP]\n"
            "LAMP 0 (2,2,0) 1,1,1 - [CODE=LAMP]\n");
}

TEST_F(SymbolInsertTest, RefusalsAndCancelsInsertNothingAndRestoreTheEcho) {
  struct Case {
    const char* name;
    const char* script;
    const char* shown;
    // A prompt that comes later in the command, so its absence shows that the command stopped
    // where the case expects.
    const char* notShown;
    bool refused;  // the command ended on what it was given: the run fails
  };
  const Case cases[] = {
      {"missing drawing", "TRLVINS\nNOSUCH\n", "NOSUCH.dwg: File not found", "Specify the layer name", true},
      {"invalid layer", "TRLVINS\nLAMP\nbad?layer\n", "Invalid layer name", "insertion point", true},
      {"cancel at the attribute question", "TRLVINB\nLAMP\n*cancel*\n",
       "Does the block have attribute?<N>:", "Specify the layer name", false},
      {"cancel at the point", "TRLVINS\nLAMP\n0\n*cancel*\n",
       "Specify the insertion point and angle:", "Specify rotation", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SETVAR prints the current CMDECHO in its prompt and the blank answer leaves it unchanged,
    // which makes the restored value visible in the transcript.
    const std::string script = std::string(c.script) + "SETVAR\nCMDECHO\n\n";
    // A refused command makes the shell exit with failure and skip its own save, so runFailing has
    // the script save the drawing. A cancel still exits normally.
    const ScriptRun r = c.refused ? runFailing(script) : run(script);
    expectShown(r.transcript, c.shown);
    EXPECT_EQ(r.transcript.find(c.notShown), std::string::npos) << r.transcript;
    expectShown(r.transcript, "CMDECHO <1>");
    EXPECT_EQ(r.inserts, "");
  }
}

}  // namespace
}  // namespace trlv::test
