// -LAYER: each option on the layer table, comma lists and wildcards, the current layer's
// protections and the re-prompt for a linetype that is not loaded.
#include <gtest/gtest.h>

#include <functional>

#include "ed/editor_vars.h"
#include "testing/cmds_draw_fixture.h"

namespace {

// Feeds -LAYER its answers and reads the layer table back to see what each option did. state()
// copies one record into plain values, so a check holds no open object, and a layer not in the
// table comes back with exists false and the other defaults. Answers reach the command either
// queued in input and started by runCommands, or through run; an empty answer ends the command.
struct LayerState {
  bool exists = false;
  bool off = false;
  bool frozen = false;
  bool locked = false;
  int color = 0;
  std::string linetype;
  int lineweight = 0;
};

class LayerCommand : public trlvtest::CommandFixture {
 protected:
  LayerState state(const char* name) {
    LayerState s;
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* r = nullptr;
    if (table->getAt(name, r, AcDb::kForRead) == Acad::eOk) {
      // The linetype stays empty at first because the record holds only its object id; the name is
      // read from the linetype's own record below. Lineweights are in hundredths of a millimetre,
      // so 0.25 mm reads as 25.
      s = {true, r->isOff(), r->isFrozen(), r->isLocked(), r->colorIndex(), {}, r->lineWeight()};
      AcDbLinetypeTableRecord* lt = nullptr;
      if (acdbOpenObject(lt, r->linetypeObjectId(), AcDb::kForRead) == Acad::eOk) {
        s.linetype = lt->name();
        lt->close();
      }
      r->close();
    }
    table->close();
    return s;
  }
  // Returns an empty name when the current layer's record does not open, so the caller's
  // comparison fails without using a null pointer.
  std::string current() {
    AcDbLayerTableRecord* r = nullptr;
    EXPECT_EQ(acdbOpenObject(r, db()->clayer(), AcDb::kForRead), Acad::eOk);
    std::string name = r ? r->name() : "";
    if (r) r->close();
    return name;
  }
  // Puts a linetype straight into the table, without a file: a 0.5 dash and a 0.25 gap, the gap
  // being negative. It must come before a script that answers L with this name, or the command
  // asks again.
  void addLinetype(const char* name) {
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db()->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setDashes({0.5, -0.25});
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
  }
};

TEST_F(LayerCommand, OptionsChangeTheTable) {
  addLinetype("DASHED");
  struct Case {
    const char* name;
    std::initializer_list<std::string> answers;  // after "-LAYER", before the final Enter
    const char* layer;
    std::function<bool(const LayerState&)> holds;
  };
  // The rows run in order on one drawing: the first makes A and B, and the later ones change them.
  // Colour -3 sets colour 3 and turns the layer off. 0.26 mm is no standard weight and goes to the
  // nearest, 0.25 rather than 0.30. "?" matches any one-character name, and "a,b" finds A and B
  // whatever their case.
  const Case cases[] = {
      {"new makes layers of a comma list", {"_N", "A,B"}, "B",
       [](const LayerState& s) { return s.exists && s.color == 7 && s.linetype == "Continuous"; }},
      {"colour by number", {"_C", "5", "A"}, "A", [](const LayerState& s) { return s.color == 5; }},
      {"colour by name", {"C", "red", "B"}, "B", [](const LayerState& s) { return s.color == 1; }},
      {"negative colour turns off", {"C", "-3", "A"}, "A",
       [](const LayerState& s) { return s.color == 3 && s.off; }},
      {"linetype", {"_L", "DASHED", "A"}, "A", [](const LayerState& s) { return s.linetype == "DASHED"; }},
      {"lineweight in millimetres", {"_LW", "0.25", "A"}, "A",
       [](const LayerState& s) { return s.lineweight == 25; }},
      {"lineweight rounded", {"LW", "0.26", "B"}, "B", [](const LayerState& s) { return s.lineweight == 25; }},
      {"off", {"_OFF", "A"}, "A", [](const LayerState& s) { return s.off; }},
      {"on", {"_ON", "A"}, "A", [](const LayerState& s) { return !s.off; }},
      {"freeze by wildcard", {"_F", "?"}, "B", [](const LayerState& s) { return s.frozen; }},
      {"thaw", {"_T", "A,B"}, "B", [](const LayerState& s) { return !s.frozen; }},
      {"lock", {"_LO", "a,b"}, "A", [](const LayerState& s) { return s.locked; }},
      {"unlock", {"_U", "A"}, "A", [](const LayerState& s) { return !s.locked; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input << "-LAYER";
    for (const std::string& a : c.answers) input << a;
    // The empty answer leaves the option prompt; without it the command would still be waiting
    // when the queue ran out.
    input << "";
    trlvtest::runCommands();
    EXPECT_TRUE(c.holds(state(c.layer)));
  }
}

TEST_F(LayerCommand, MakeCreatesAndSetsCurrentAsTheCatalogueSendsIt) {
  addLinetype("DASHED");
  // The items a catalogue layer is made with: new, linetype, lineweight, colour, off.
  run({"_-LAYER", "_N", "WALLS", "_L", "DASHED", "WALLS", "_LW", "0.35", "WALLS", "_C", "4",
       "WALLS", "_OFF", "WALLS", ""});
  const LayerState s = state("WALLS");
  EXPECT_TRUE(s.exists);
  EXPECT_EQ(s.linetype, "DASHED");
  EXPECT_EQ(s.lineweight, 35);
  EXPECT_EQ(s.color, 4);
  EXPECT_TRUE(s.off);
  // N only makes a layer; the current one stays as it was.
  EXPECT_EQ(current(), "0");
  // PLAN comes from M alone, as nothing made it before. S then makes WALLS current even though it
  // is off.
  run({"-LAYER", "M", "PLAN", "S", "WALLS", ""});
  EXPECT_TRUE(state("PLAN").exists);
  EXPECT_EQ(current(), "WALLS");
}

TEST_F(LayerCommand, UnknownLinetypeAsksAgainAndChangesNothing) {
  // "Continuous" answers the repeated linetype prompt. Without the repeat it would be taken as the
  // list of layers.
  run({"-LAYER", "N", "A", "L", "NOSUCH", "Continuous", "A", ""});
  EXPECT_NE(trlvtest::transcriptText().find("Linetype \"NOSUCH\" is not loaded in this drawing."), std::string::npos);
  EXPECT_EQ(state("A").linetype, "Continuous");
}

TEST_F(LayerCommand, BadValuesAreRefusedWithAMessage) {
  // 300 lies above the highest colour number, 255, and "purple" is not a known colour name, so 2
  // is the third answer to one prompt. Likewise 3 mm is beyond the heaviest lineweight, 2.11 mm,
  // and 0.5 is then stored as 50.
  run({"-LAYER", "N", "A", "C", "300", "purple", "2", "A", "LW", "3", "0.5", "A", ""});
  const std::string& t = trlvtest::transcriptText();
  EXPECT_NE(t.find("Invalid color name or number."), std::string::npos);
  EXPECT_NE(t.find("Invalid lineweight."), std::string::npos);
  EXPECT_EQ(state("A").color, 2);
  EXPECT_EQ(state("A").lineweight, 50);
}

TEST_F(LayerCommand, MissingLayersAreReported) {
  // A miss does not end the command, so three of them fit in one run, and none of the options
  // makes the layer it was given.
  run({"-LAYER", "ON", "NOSUCH", "F", "X*", "S", "NOSUCH", ""});
  const std::string& t = trlvtest::transcriptText();
  EXPECT_NE(t.find("Cannot find layer \"NOSUCH\"."), std::string::npos);
  EXPECT_NE(t.find("No matching layer(s) found."), std::string::npos);
  EXPECT_FALSE(state("NOSUCH").exists);
}

TEST_F(LayerCommand, TheCurrentLayerIsProtected) {
  run({"-LAYER", "F", "0", ""});
  EXPECT_FALSE(state("0").frozen);
  EXPECT_NE(trlvtest::transcriptText().find("It is the CURRENT layer."), std::string::npos);
  // Off asks first; EXPERT 1 turns it off without asking.
  run({"-LAYER", "OFF", "0", "N", ""});
  EXPECT_FALSE(state("0").off);
  // No answer follows the layer's name in the next run because the question is not asked; the
  // empty string ends the command.
  trlvhost::setEditorInt("EXPERT", 1);
  run({"-LAYER", "OFF", "0", ""});
  EXPECT_TRUE(state("0").off);
}

}  // namespace
