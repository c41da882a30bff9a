// The shell's command line: what it accepts and what it refuses.
#include "options.h"

#include <gtest/gtest.h>

namespace {

using trlvhost::shell::parseOptions;
using trlvhost::shell::ShellOptions;

// Calls parseOptions directly, without starting a shell, and checks either the options it filled
// in or the error text it returned. Paths such as out/x.DXF need not exist, because only the form
// of the arguments is judged. The accepted and the refused command lines are tables, so a new rule
// of the parser is covered by adding a row.
TEST(ShellOptions, DefaultsWithoutArguments) {
  const auto parsed = parseOptions({});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.module, "trlv2013");
  EXPECT_FALSE(parsed.options.script || parsed.options.save || parsed.options.drawing ||
               parsed.options.configFolder);
  EXPECT_TRUE(parsed.options.supportFolders.empty());
  EXPECT_FALSE(parsed.options.help);
}

TEST(ShellOptions, AcceptsEveryOptionInBothForms) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    // A lambda without captures converts to this plain function pointer; one that captures
    // anything would not compile in the table.
    bool (*check)(const ShellOptions&);
  };
  // A value may follow as the next argument or after '='. A lone '-' is a value and not an option,
  // the extension may be in capitals, and after '--' even a name with leading dashes is the
  // drawing.
  const Case cases[] = {
      {"module",
       {"--module", "trlvlt2010"},
       [](const ShellOptions& o) { return o.module == "trlvlt2010"; }},
      {"module none", {"--module=none"}, [](const ShellOptions& o) { return o.module == "none"; }},
      {"script from stdin",
       {"--script", "-"},
       [](const ShellOptions& o) { return o.script == "-"; }},
      {"script with =",
       {"--script=a b.scr"},
       [](const ShellOptions& o) { return o.script == "a b.scr"; }},
      {"save",
       {"--save", "out/x.DXF"},
       [](const ShellOptions& o) { return o.save == "out/x.DXF"; }},
      {"support in order",
       {"--support", "a", "--support=b"},
       [](const ShellOptions& o) {
         // Comparing vectors also compares order, so a must come before b.
         return o.supportFolders == std::vector<std::string>{"a", "b"};
       }},
      {"config", {"--config", "/c"}, [](const ShellOptions& o) { return o.configFolder == "/c"; }},
      {"help", {"--help"}, [](const ShellOptions& o) { return o.help; }},
      {"drawing among options",
       {"--module", "trlv2010", "plan.dwg", "--save", "out.dxf"},
       [](const ShellOptions& o) { return o.drawing == "plan.dwg" && o.module == "trlv2010"; }},
      {"drawing after --",
       {"--", "--odd.dxf"},
       [](const ShellOptions& o) { return o.drawing == "--odd.dxf"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = parseOptions(c.args);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(c.check(parsed.options));
  }
}

TEST(ShellOptions, RefusesWhatItCannotRun) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  // An option is not taken as the value of the one before it, hence the error for --save followed
  // by --module. Only the ending of the file name counts: out.dxf.bak and dir.dxf/out are both
  // refused although they contain .dxf.
  const Case cases[] = {
      {"unknown option", {"--frobnicate"}, "unknown option '--frobnicate'"},
      {"single dash option", {"-x"}, "unknown option '-x'"},
      {"value missing at the end", {"--script"}, "option --script needs a value"},
      {"value missing before an option",
       {"--save", "--module", "none"},
       "option --save needs a value"},
      {"empty value", {"--config="}, "option --config needs a value"},
      {"flag with a value", {"--help=yes"}, "option --help takes no value"},
      {"option given twice",
       {"--module", "none", "--module", "trlv2010"},
       "option --module given twice"},
      {"unknown module", {"--module", "trlv2014"}, "unknown module 'trlv2014'"},
      {"two drawings", {"a.dxf", "b.dxf"}, "more than one drawing given: 'a.dxf' and 'b.dxf'"},
      {"drawing of another kind", {"plan.txt"}, "'plan.txt' is neither a .dxf nor a .dwg file"},
      {"save of another kind", {"--save", "out.dxf.bak"}, "--save: 'out.dxf.bak' is neither"},
      {"save without extension", {"--save", "dir.dxf/out"}, "--save: 'dir.dxf/out' is neither"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = parseOptions(c.args);
    // A part of the message is enough, so rows may stop at 'is neither'. A command line accepted
    // by mistake leaves the error empty and fails here too.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

}  // namespace
