// System variables: types, read-only refusals, ranges, notifications, TILEMODE and CVPORT.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "docapi.h"

namespace {

// Reads and writes system variables through acedGetVar and acedSetVar, as a module does, and
// through setSysVarInternal, as the host does. The values are global, so they are reset before and
// after each test. The status tells the refusals apart: RTERROR for an unknown or read-only
// variable, RTREJ for a value of the wrong type or out of range.
class SysVars : public ::testing::Test {
 protected:
  void SetUp() override { trlvhost::resetSysVars(); }
  void TearDown() override {
    trlvhost::resetSysVars();
    trlvhost::resetEditorState();
  }
  static int getInt(const char* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSHORT);
    return rb.resval.rint;
  }
  // The string belongs to the caller, so it is copied and then released with free.
  static std::string getText(const char* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSTR);
    std::string s = rb.resval.rstring;
    std::free(rb.resval.rstring);
    return s;
  }
  static int setInt(const char* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &rb);
  }
};

struct TypeCase {
  const char* name;
  int type;
};

// The odd spelling of CLAYER shows that names are found whatever their case.
TEST_F(SysVars, EachVariableHasItsPlatformType) {
  const TypeCase cases[] = {
      {"CMDECHO", RTSHORT},   {"ELEVATION", RTREAL}, {"MODEMACRO", RTSTR},
      {"VIEWDIR", RT3DPOINT}, {"SNAPBASE", RTPOINT}, {"EXTMIN", RT3DPOINT},
      {"cLaYeR", RTSTR},      {"ANGBASE", RTREAL},   {"ERRNO", RTSHORT},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM);
    EXPECT_EQ(rb.restype, c.type);
    if (rb.restype == RTSTR) std::free(rb.resval.rstring);
  }
}

TEST_F(SysVars, DefaultsAreThePlatformsAndTheHostsRelease) {
  EXPECT_EQ(getInt("CMDECHO"), 1);
  EXPECT_EQ(getInt("LUNITS"), 2);
  EXPECT_EQ(getInt("LUPREC"), 4);
  EXPECT_EQ(getInt("TILEMODE"), 1);
  EXPECT_EQ(getInt("CVPORT"), 2);
  EXPECT_EQ(getText("CLAYER"), "0");
  // atoi and atof stop at the first character that is not part of the number, so only the leading
  // number of the text is compared.
  EXPECT_EQ(std::atoi(getText("VERSION").c_str()), 2014);
  EXPECT_EQ(std::atof(getText("ACADVER").c_str()), 19.1);
}

TEST_F(SysVars, UnknownNamesAreErrors) {
  resbuf rb{};
  EXPECT_EQ(acedGetVar("NOSUCHVAR", &rb), RTERROR);
  EXPECT_EQ(setInt("NOSUCHVAR", 1), RTERROR);
}

// A module's write fails with RTERROR even when the type is right, while setSysVarInternal changes
// the same variables, and acedGetVar then gives the new text.
TEST_F(SysVars, ReadOnlyVariablesRefuseTheModuleButNotTheHost) {
  for (const char* name : {"CMDNAMES", "DWGNAME", "VERSION", "ACADVER", "DIMSTYLE"}) {
    SCOPED_TRACE(name);
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<char*>("X");
    EXPECT_EQ(acedSetVar(name, &rb), RTERROR);
  }
  EXPECT_EQ(setInt("VIEWMODE", 1), RTERROR);
  EXPECT_EQ(getText("DWGNAME"), "Drawing1.dwg");
  EXPECT_EQ(trlvhost::setSysVarInternal("DWGNAME", "house.dwg"), RTNORM);
  EXPECT_EQ(getText("DWGNAME"), "house.dwg");
  EXPECT_EQ(trlvhost::setSysVarInternal("VERSION", "2012 (Tralvo host)"), RTNORM);
  EXPECT_EQ(getText("VERSION"), "2012 (Tralvo host)");
}

TEST_F(SysVars, ErrnoIsWritableSoPickersCanClearIt) {
  EXPECT_EQ(trlvhost::setSysVarInternal("ERRNO", 7), RTNORM);
  EXPECT_EQ(getInt("ERRNO"), 7);
  EXPECT_EQ(setInt("ERRNO", 0), RTNORM);
  EXPECT_EQ(getInt("ERRNO"), 0);
}

TEST_F(SysVars, WrongTypesAndRangesAreRejected) {
  resbuf text{};
  text.restype = RTSTR;
  text.resval.rstring = const_cast<char*>("1");
  EXPECT_EQ(acedSetVar("CMDECHO", &text), RTREJ);
  resbuf real{};
  real.restype = RTREAL;
  real.resval.rreal = 1.0;
  EXPECT_EQ(acedSetVar("CMDECHO", &real), RTREJ);
  EXPECT_EQ(setInt("LUNITS", 6), RTREJ);
  EXPECT_EQ(setInt("LUPREC", -1), RTREJ);
  // The refused 6 left the default in place.
  EXPECT_EQ(getInt("LUNITS"), 2);
  EXPECT_EQ(acedSetVar("CMDECHO", nullptr), RTREJ);
}

// A short is widened for a real variable, so 300 reads back as 300.0. SNAPBASE holds a 2D point:
// it accepts a 3D one but drops the z of 3, and reads back as RTPOINT with z 0.
TEST_F(SysVars, RealsTakeIntegersAndPointsTakeBothKinds) {
  EXPECT_EQ(setInt("ELEVATION", 300), RTNORM);
  resbuf rb{};
  ASSERT_EQ(acedGetVar("ELEVATION", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rreal, 300.0);
  resbuf p{};
  p.restype = RT3DPOINT;
  p.resval.rpoint[0] = 1;
  p.resval.rpoint[1] = 2;
  p.resval.rpoint[2] = 3;
  EXPECT_EQ(acedSetVar("SNAPBASE", &p), RTNORM);
  ASSERT_EQ(acedGetVar("SNAPBASE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTPOINT);
  EXPECT_EQ(rb.resval.rpoint[1], 2.0);
  EXPECT_EQ(rb.resval.rpoint[2], 0.0);
}

// While switched off, the variable answers like a name that does not exist; switching it on brings
// its text back.
TEST_F(SysVars, UnavailableVariablesAreUnknown) {
  trlvhost::setSysVarAvailable("VERSION", false);
  resbuf rb{};
  EXPECT_EQ(acedGetVar("VERSION", &rb), RTERROR);
  trlvhost::setSysVarAvailable("VERSION", true);
  EXPECT_EQ(getText("VERSION").empty(), false);
}

// Leaving model space sets CVPORT to 1, and returning sets it to 2. The value 1 is valid only
// while TILEMODE is 0, so the last write is rejected.
TEST_F(SysVars, TilemodeMovesCvport) {
  EXPECT_EQ(setInt("TILEMODE", 0), RTNORM);
  EXPECT_EQ(getInt("CVPORT"), 1);
  EXPECT_EQ(setInt("CVPORT", 2), RTNORM);  // a viewport of the layout
  EXPECT_EQ(getInt("CVPORT"), 2);
  EXPECT_EQ(setInt("TILEMODE", 1), RTNORM);
  EXPECT_EQ(getInt("CVPORT"), 2);
  EXPECT_EQ(setInt("CVPORT", 1), RTREJ);  // model space has no paper viewport
}

// Keeps the notifications as text in order of arrival, so one comparison checks their names, order
// and number.
class RecordingReactor : public AcEditorReactor {
 public:
  std::vector<std::string> events;
  void sysVarWillChange(const char* name) override { events.push_back(std::string("will ") + name); }
  void sysVarChanged(const char* name, bool ok) override {
    events.push_back(std::string(ok ? "changed " : "failed ") + name);
  }
};

// Only the accepted module write is reported, under the variable's uppercase name although it was
// typed in lowercase. The rejected value, the read-only variable and the host's internal write
// leave no event, and neither does the CVPORT change that follows TILEMODE.
TEST_F(SysVars, SetVarNotifiesBeforeAndAfterOnlyWhenItWrites) {
  RecordingReactor reactor;
  AcEditor* editor = acedEditor;
  ASSERT_NE(editor, nullptr);
  editor->addReactor(&reactor);
  EXPECT_EQ(setInt("tilemode", 0), RTNORM);
  EXPECT_EQ(setInt("LUNITS", 9), RTREJ);
  EXPECT_EQ(setInt("VIEWMODE", 1), RTERROR);
  EXPECT_EQ(trlvhost::setSysVarInternal("ERRNO", 7), RTNORM);
  // The reactor is a local object, so it is detached before it goes out of scope. The write after
  // this restores TILEMODE and must add no event.
  editor->removeReactor(&reactor);
  EXPECT_EQ(setInt("TILEMODE", 1), RTNORM);
  EXPECT_EQ(reactor.events, (std::vector<std::string>{"will TILEMODE", "changed TILEMODE"}));
}

}  // namespace
